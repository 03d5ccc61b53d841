#pragma once

#include "display/Image.h"

#include <array>
#include <string_view>
#include <vector>

namespace qv {

// One texture with the digits 0 to 9 side by side.
struct DigitFont {
    std::string_view texture;
    std::array<double, 10> imgWidthArr; // in the file's pixels
};

inline constexpr DigitFont COUNTER_DIGITS{"levelMoneyNs_x3", {30, 17, 28, 26, 27, 28, 28, 28, 26, 28}};
inline constexpr DigitFont PRICE_DIGITS{"levelMoneySmallNs_x3", {20, 12, 18, 18, 19, 19, 20, 19, 18, 20}};
inline constexpr DigitFont DIALOG_DIGITS{"continueBtnNs_x3",
                                         {32.9, 19.5, 30.8, 31.4, 30, 30, 31.1, 30.3, 29.3, 31.7}};

// A figure with its origin at its top left. It is empty until a number is set.
class DigitStrip : public Node {
public:
    DigitStrip(const DigitFont& font, int maxDigits, Color color = WHITE);

    // A number too long for the figure is shown as all nines, a negative one as 0.
    void setNum(int num);
    int num() const { return shown; }
    void setColor(Color color);

    int digitCount() const { return static_cast<int>(children().size()); }
    // Unscaled.
    double figureWidth() const { return pen; }

private:
    std::array<Texture, 10> glyphs;
    std::vector<Ref<Image>> holders;
    int largest = 0;
    int shown = 0;
    double pen = 0;
};

} // namespace qv
