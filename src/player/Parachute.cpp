/*
 * Draws a canopy with its cords from mirrored halves, and opens it from a folded state one frame
 * at a time. The top leads the opening, and the other parts copy its height and width. The caller
 * also sets the view, which tilts the underside by height on the screen.
 */
#include "player/Parachute.h"

#include "app/Root.h"

namespace qv {
namespace {

constexpr double OVERLAP = -0.1; // hides the seam between two halves
constexpr double FULL_VIEW_Y = 320;

// The right half as it is drawn, and its mirror image.
std::array<Ref<Image>, 2> addHalves(Node& part, std::string_view texture, Point rightAt) {
    const Ref<Image> left = part.add<Image>(Root::assetsGame->texture(texture));
    left->moveTo({-rightAt.x, rightAt.y});
    left->scaleX = -1;
    const Ref<Image> right = part.add<Image>(left->texture());
    right->moveTo(rightAt);
    return {left, right};
}

} // namespace

Parachute::Parachute() : sling(add<Node>()), top(add<Node>()), bottom(add<Node>()) {
    addHalves(*sling, "parachuteHalfSling_x3", {2.8, 0});
    addHalves(*top, "parachuteHalfTop_x3", {OVERLAP, -25.9});
    bottomHalves = addHalves(*bottom, "parachuteHalfBottom_x3", {OVERLAP, 0});
    // The pivot is centred once the halves are in place, so that viewAt squashes the part about
    // its middle.
    bottom->centrePivot();
}

void Parachute::fold() {
    top->y = bottom->y = 55;
    top->scaleX = bottom->scaleX = 0;
    sling->y = 63;
    sling->setScale(0);
    sling->visible = true;
}

void Parachute::unfold() {
    // Once the top has arrived the canopy counts as open, and further calls change nothing.
    if (top->y <= 0.1)
        return;
    approach(top->y, 0, 0.1);
    approach(top->scaleX, 1, 0.2);
    approach(sling->scaleY, 1, 0.1);
    sling->y = bottom->y = top->y;
    sling->scaleX = bottom->scaleX = top->scaleX;
}

void Parachute::viewAt(double screenY) {
    // At 160 from the middle the part is at half height, and at the middle it is flat.
    bottom->scaleY = std::abs(screenY) / FULL_VIEW_Y;
    for (const Ref<Image>& half : bottomHalves)
        half->setColor(screenY < 0 ? BLACK : WHITE);
}

} // namespace qv
