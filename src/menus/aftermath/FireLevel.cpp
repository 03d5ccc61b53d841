/*
 * Builds a set of smoke columns chosen for the screen's shape, then two bands of black that share
 * an edge at PALL_Y. The columns animate themselves; nothing here runs after construction.
 */
#include "menus/aftermath/FireLevel.h"

#include "app/Global.h"
#include "menus/aftermath/FireLevelSmokes.h"
#include "menus/common/Scenery.h"

namespace qv {

namespace {

// The far smoke, by palette.
constexpr std::array<Color, 6> COLORS_ARR{0x08243D, 0x3F0902, 0x000000, 0x3E2E09, 0x311230, 0x063636};

enum class Screens { All, Wide, NotWide };

// The table fills these by name, which C++ allows only in the order of declaration.
struct Column {
    bool isFar = false; // near smoke is black
    double startScale = 1;
    double x = 0;
    double alpha = 1;
    Screens screens = Screens::All;
};

// A wide screen gets nine of these, five far and four near; any other gets seven, three far and
// four near.
constexpr Column COLUMNS[] = {
    {.isFar = true, .startScale = 0.51, .x = -130},
    {.isFar = true, .startScale = 0.56, .x = -63},
    {.isFar = true, .startScale = 0.56, .x = 40},
    {.isFar = true, .startScale = 0.48, .x = -240, .screens = Screens::Wide},
    {.isFar = true, .startScale = 0.6, .x = 155, .screens = Screens::Wide},
    {.startScale = 1, .x = -180, .alpha = 0.7},
    {.startScale = 0.58, .x = -18, .alpha = 0.8},
    {.startScale = 0.8, .x = 72, .alpha = 0.7},
    {.startScale = 1.01, .x = 225, .alpha = 0.7, .screens = Screens::Wide},
    {.startScale = 1.01, .x = 165, .alpha = 0.7, .screens = Screens::NotWide},
};

constexpr double PALL_Y = 70; // above it the sky is black

} // namespace

FireLevel::FireLevel(Palette palette) {
    touchable = false;
    const Screens thisScreen = global.screenRatio == ScreenRatio::Wide ? Screens::Wide : Screens::NotWide;
    for (const Column& column : COLUMNS) {
        if (column.screens != Screens::All && column.screens != thisScreen)
            continue;
        // Throws std::out_of_range for a palette beyond the six colours.
        const Color color = column.isFar ? COLORS_ARR.at(static_cast<std::size_t>(palette)) : BLACK;
        const Ref<Node> smokes = add<FireLevelSmokes>(color, column.startScale);
        smokes->x = column.x;
        smokes->alpha = column.alpha;
    }
    addBand(*this, PALL_Y, global.halfStageHeight, SOLID_BLACK, CLEAR);
    // With a half height of 240 this band spans -440 to 70.
    addBand(*this, -global.halfStageHeight - HEADROOM, PALL_Y, SOLID_BLACK, SOLID_BLACK);
}

} // namespace qv
