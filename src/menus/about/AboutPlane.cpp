/*
 * Moves an emblem outwards along a straight line: the node is turned to the heading and the image
 * inside it climbs its own y axis, so no trigonometry is needed.
 */
#include "menus/about/AboutPlane.h"

#include "display/Approach.h"
namespace qv {

namespace {

constexpr double SPEED = 2;              // px a frame
constexpr double GROWING_DISTANCE = 100; // px

} // namespace

AboutPlane::AboutPlane(const Texture& emblem) : image(addCentred<Image>({}, emblem)) {}

void AboutPlane::init(const Texture& emblem, double heading, double startDistance) {
    rotation = heading;
    image->setTexture(emblem);
    image->setScale(0);
    image->y = -startDistance;
    decSc = 0.01;
    startFrames<&AboutPlane::fly>();
}

void AboutPlane::fly() {
    // From the centre this holds for 51 frames, y going from 0 to -100 by 2.
    if (image->y >= -GROWING_DISTANCE) {
        approachScale(*image, 2.5, 0.03);
    } else {
        image->setScale(image->scaleX - decSc);
        decSc *= 1.1;
        if (image->scaleX <= 0)
            removeFromParent();
    }
    image->y -= SPEED;
}

} // namespace qv
