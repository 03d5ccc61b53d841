/*
 * Draws one carousel card and turns presses on it into calls on Upgrade, which must be its
 * ancestor. The card asks Upgrade which model is on show instead of keeping its own flag, so it
 * stops accepting presses as soon as a scroll towards it begins. A tap and a long enough pull both
 * end in onReleased, and isPulledIn tells them apart.
 */
#include "menus/hangar/UpgradeMC.h"

#include "menus/common/MenuImage.h"
#include "menus/common/Pose.h"
#include "menus/hangar/Upgrade.h"

#include <string>

namespace qv {

namespace {

constexpr Point TOUCH_AREA_AT{0, -30};
constexpr double TOUCH_AREA_HEIGHT = 180;
constexpr double FILL_OVERLAP = 0.1; // px; hides the seam between the halves
constexpr double ARROW_X = 45;

constexpr Pose NAME_AT_REST{{0, -94}, 1};
constexpr Pose NAME_PRESSED{{0, -110}, 1.2};
constexpr double EASING = 0.3; // of the way a frame

constexpr double PULLED_SCROLL_TIME = 0.4; // seconds

// The textures hold an aircraft's left half.
void addBothHalves(Node& to, const std::string& texture, Color tint, double overlap) {
    for (const double side : {1, -1}) {
        const Ref<Image> half = to.add<MenuImage>(texture, tint);
        // The pivot lies on the cut edge, so a scaleX of -1 mirrors the half about the aircraft's
        // middle. Each half then moves 0.1 px across the centre when filled.
        half->setPivot({half->width(), half->height() / 2});
        half->scaleX = side;
        half->x = side * overlap;
    }
}

} // namespace

UpgradeMC::UpgradeMC(int model) : id(model) {
    const Color light = lightColorOf(id);
    // As wide as the distance between cards, so neighbouring touch areas meet without overlapping.
    addCentred<Quad>(TOUCH_AREA_AT, global.halfStageWidth, TOUCH_AREA_HEIGHT)->alpha = 0;

    body = add<Node>();
    fill = body->add<Node>();
    fill->alpha = 0;
    // The locked model has no filled picture, so its fill node stays empty.
    if (id != LOCKED_MODEL)
        addBothHalves(*fill, "UI_mc" + std::to_string(id) + "Filled_x3", darkColorOf(id), FILL_OVERLAP);
    addBothHalves(*body, "UI_mc" + std::to_string(id) + "_x3", light, 0);

    // Name textures count from 1 while models count from 0: model 0 uses UI_QV1_x3.
    nameLabel = addCentred<MenuImage>(NAME_AT_REST.at, "UI_QV" + std::to_string(id + 1) + "_x3", light);
    arrows = {addCentred<MenuImage>({-ARROW_X, nameLabel->y}, "UI_arrow_x3", light),
              addCentred<MenuImage>({ARROW_X, nameLabel->y}, "UI_arrow_x3", light)};
    arrows[1]->scaleX = -1;

    startFrames<&UpgradeMC::easeParts>();
}

bool UpgradeMC::isOnShow() const {
    return ancestor<Upgrade>()->currentMCID() == id;
}

void UpgradeMC::onPressed() {
    // Clears the result of an earlier pull, which would otherwise give a tap the shorter scroll.
    isPulledIn = false;
    Root::sounds->playANESound(Effect::ButtonPressed);
}

void UpgradeMC::onDragged(const Touch& touch) {
    // Both positions are made whole before subtracting, so the steps of a drag add up without
    // rounding drift.
    isPulledIn = ancestor<Upgrade>()->dragMCs(whole(touch.position.x) - whole(touch.previous.x), id);
    // Ends the press once the pull is long enough, without waiting for the finger to lift.
    if (isPulledIn)
        onEnded();
}

void UpgradeMC::onReleased() {
    for (const Ref<Node>& arrow : arrows)
        arrow->y = NAME_AT_REST.at.y;
    Root::sounds->playANESound(Effect::ButtonReleased);
    ancestor<Upgrade>()->toAnotherMC(id, isPulledIn ? PULLED_SCROLL_TIME : Upgrade::SCROLL_TIME);
}

void UpgradeMC::easeParts() {
    const Pose& name = isPressed() ? NAME_PRESSED : NAME_AT_REST;
    easeToward(*body, {.at = {}, .scale = name.scale}, EASING);
    easeToward(*nameLabel, name, EASING);
    approach(fill->alpha, fillAlpha, EASING);
    for (const Ref<Node>& arrow : arrows) {
        approach(arrow->y, name.at.y, EASING);
        // Arrows mark a card that can be chosen, and fade while it is pressed or on show.
        approach(arrow->alpha, isPressed() || isOnShow() ? 0 : 1, EASING);
    }
}

} // namespace qv
