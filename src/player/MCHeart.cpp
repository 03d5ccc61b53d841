#include "player/MCHeart.h"

#include "app/Root.h"
#include "display/Image.h"

namespace qv {

MCHeart::MCHeart() {
    icon->addCentred<Image>({}, Root::assetsLevels->texture("boosterHealthSmall_x3"));
}

void MCHeart::init(const HeartData& point) {
    launch(point, 0);
    icon->setScale(0);
    icon->alpha = 0;
    startFrames<&MCHeart::grow>();
}

void MCHeart::grow() {
    approach(icon->scaleX, 1, 0.5);
    icon->scaleY = icon->scaleX;
    approach(icon->alpha, 1, 0.3);
}

} // namespace qv
