/*
 * Builds one engine from its picture and a propeller set 15 units aft of the centre.
 */
#include "enemies/zeppelin/ZeppelinEngine.h"

#include "app/Root.h"
#include "player/Propeller.h"

namespace qv {

ZeppelinEngine::ZeppelinEngine() {
    addCentred<Image>({}, Root::assetsGame->texture("zeppelin0Engine_x3"));
    addCentred<Propeller>({-15, 0}, Propeller::Style::Fighter)->scaleY = 1.1;
}

} // namespace qv
