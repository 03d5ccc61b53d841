/*
 * Shows the splash and its loading progress. The three bars hang on one parent node, so init
 * stretches them together through that node's scaleX, from 0 for nothing to 1 for full length.
 */
#include "app/Intro.h"

#include "display/Image.h"

#include <algorithm>

namespace qv {

namespace {

constexpr auto PICTURE = "assets/introPic00_x3.jpg";
constexpr double PICTURE_SCALE = 0.33;
constexpr Point PICTURE_CENTRE{0, -20};

constexpr double LINE_LEFT = -131;
constexpr double LINE_LENGTH = 266;
constexpr double LINE_HEIGHT = 3.5;
constexpr double LINE_TOPS[] = {140, 148, 156};

} // namespace

Intro::Intro() {
    try {
        addCentred<Image>(PICTURE_CENTRE, loadPicture(PICTURE))->setScale(PICTURE_SCALE);
    } catch (const AssetError&) {
        // init may still be called after this: lines exists, it just has no parent.
        return; // the game loads just as well behind a black screen
    }
    for (const double top : LINE_TOPS)
        lines->add<Quad>(LINE_LENGTH, LINE_HEIGHT)->y = top;
    lines->x = LINE_LEFT;
    lines->scaleX = 0;
    addChild(lines);
}

void Intro::init(double loadRatio) {
    lines->scaleX = std::max(lines->scaleX, loadRatio);
}

} // namespace qv
