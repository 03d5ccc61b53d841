/*
 * Sets a looping clip spinning from a chosen frame, with textures picked by style; the player's
 * style also listens for the event that stops it.
 */
#include "player/Propeller.h"

#include "world/AssetSet.h"
#include "world/Events.h"

namespace qv {

Propeller::Propeller(Style style, int fr)
    : MovieClip(assetsOf(style == Style::Player ? AssetSet::Levels : AssetSet::Game)
                    .textures(style == Style::Bomber ? "bomberPropeller_" : "propeller_")) {
    centrePivot();
    setFrame(fr);
    play();
    if (style == Style::Player)
        listen<&MovieClip::stop>(*this, STOP_MOVING);
}

} // namespace qv
