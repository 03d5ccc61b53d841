/*
 * Shows a number as a row of images cut from one strip of digits. The constructor cuts the ten
 * glyphs and makes a fixed stock of holders; setNum attaches as many as the number has digits and
 * detaches the rest, so the count of children is the count of digits.
 */
#include "world/DigitStrip.h"

#include "app/Root.h"

#include <algorithm>
#include <string>

namespace qv {

namespace {

constexpr double LOGICAL_PER_FILE_PIXEL = 0.333;

// An upright slice as a texture of its own. Unlike a clipped image, it does not break the sprite batch.
Texture slice(const Texture& strip, double left, double width) {
    // The strip's content may begin after its left edge, so texture offsets are counted from the
    // content.
    const Rect kept = strip.content.intersected({left, 0, width, strip.height});
    const double uPerPixel = strip.uv.width / strip.content.width;
    Texture glyph = strip;
    glyph.uv.x += (kept.x - strip.content.x) * uPerPixel;
    glyph.uv.width = kept.width * uPerPixel;
    glyph.content.x = kept.x - left;
    glyph.content.width = kept.width;
    glyph.width = width;
    return glyph;
}

} // namespace

DigitStrip::DigitStrip(const DigitFont& font, int maxDigits, Color color) {
    const Texture& strip = Root::assetsLevels->texture(font.texture);
    double left = 0;
    for (std::size_t digit = 0; digit < glyphs.size(); ++digit) {
        glyphs[digit] = slice(strip, left, font.imgWidthArr[digit] * LOGICAL_PER_FILE_PIXEL);
        left += glyphs[digit].width;
    }
    for (int i = 0; i < maxDigits; ++i) {
        holders.push_back(make<Image>(glyphs[0], color));
        // Three digits give 999. With a 32-bit int, maxDigits must not exceed 9.
        largest = largest * 10 + 9;
    }
}

void DigitStrip::setNum(int num) {
    shown = std::clamp(num, 0, largest);
    const std::string digits = std::to_string(shown);
    pen = 0;
    for (std::size_t i = 0; i < holders.size(); ++i) {
        if (i >= digits.size()) {
            holders[i]->removeFromParent();
            continue;
        }
        const Texture& glyph = glyphs.at(digits[i] - '0');
        holders[i]->setTexture(glyph);
        holders[i]->x = pen;
        addChild(holders[i]);
        // Widths differ by digit: 10 in COUNTER_DIGITS takes (17 + 30) * 0.333, about 15.7.
        pen += glyph.width;
    }
}

void DigitStrip::setColor(Color color) {
    for (const Ref<Image>& holder : holders)
        holder->setColor(color);
}

} // namespace qv
