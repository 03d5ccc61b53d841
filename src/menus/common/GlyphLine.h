#pragma once

#include "menus/common/MenuImage.h"

#include <string>

namespace qv {

// Words and large digits set side by side, from the origin to the right and centred on the x axis.
class GlyphLine : public Node {
public:
    void append(std::string_view texture) {
        const Ref<Node> image = add<MenuImage>(texture);
        image->moveTo({pen, -image->height() / 2});
        pen += image->width();
    }

    void appendNumber(int number) {
        for (const char digit : std::to_string(number))
            append(std::string("UI_dayN") + digit + "_x3");
    }

    void skip(double gap) { pen += gap; }
    // Once the line is complete.
    void centreOnParent() { x = -width() / 2; }

private:
    double pen = 0;
};

} // namespace qv
