/*
 * Makes a new scene for an id, so that callers need only the id and the Scene type.
 */
#include "scenes/SceneFactory.h"

#include "app/ads/ADS.h"
#include "battle/Game.h"
#include "menus/finalday/Fau2Flight.h"
#include "menus/hangar/Upgrade.h"
#include "menus/map/Days.h"
#include "menus/modes/Pvp.h"
#include "menus/modes/Survival.h"

#include <stdexcept>

namespace qv {

Ref<Scene> makeScene(SceneId id) {
    switch (id) {
    case SceneId::Days: return make<Days>();
    case SceneId::Game: return make<Game>();
    case SceneId::Upgrade: return make<Upgrade>();
    case SceneId::Survival: return make<Survival>();
    case SceneId::Pvp: return make<Pvp>();
    case SceneId::Fau2Flight: return make<Fau2Flight>();
    case SceneId::ADS: return make<ADS>();
    }
    // An id without a case ends here, as running off the end without a return value would be
    // undefined behaviour.
    throw std::logic_error("no such scene");
}

} // namespace qv
