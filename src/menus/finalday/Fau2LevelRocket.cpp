/*
 * Stands still with its flame hidden until start(), then climbs ever faster while the flame grows
 * longer. The flame's length is set here directly, without its flicker().
 */
#include "menus/finalday/Fau2LevelRocket.h"

#include "menus/common/MenuImage.h"
#include "menus/finalday/Fau2JetStream.h"

namespace qv {

namespace {

constexpr Point FINS{0, 40};
constexpr double NOZZLE_Y = 57;
constexpr double FAST_CLIMB = 2; // px a frame, from which it gains speed more slowly
constexpr int ROLL_FRAME = 141;

} // namespace

Fau2LevelRocket::Fau2LevelRocket() {
    addCentred<MenuImage>({}, "fau2LevelHeadAndBody_x3");
    wingsImg0 = addCentred<MenuImage>(FINS, "fau2LevelWings_x3");
    wingsImg1 = addCentred<MenuImage>(FINS, "fau2LevelWings_x3");
    wingsImg1->scaleX = 0;
    jetStream = add<Fau2JetStream>(AssetSet::Levels, NOZZLE_Y);
    jetStream->scaleX = 0.8;
    jetStream->scaleY = 0.5;
    jetStream->visible = false;
}

void Fau2LevelRocket::start() {
    jetStream->visible = true;
    startFrames<&Fau2LevelRocket::climb>();
}

void Fau2LevelRocket::climb() {
    y -= decY;
    // The climb passes 2 px a frame after 152 frames, and from then on gains 1% a frame instead of
    // 2%.
    decY *= decY <= FAST_CLIMB ? 1.02 : 1.01;
    if (++frCnt >= ROLL_FRAME) {
        // Narrowing one pair of fins while the other widens from nothing makes the flat picture
        // seem to roll.
        wingsImg0->scaleX *= 0.995;
        approach(wingsImg1->scaleX, 1.05, 0.02);
    }
    jetStream->y += 0.01;
    jetStream->scaleY += 0.005;
}

} // namespace qv
