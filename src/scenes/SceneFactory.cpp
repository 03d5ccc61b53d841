#include "scenes/SceneFactory.h"

#include "app/ads/ADS.h"

#include <stdexcept>

namespace qv {

Ref<Scene> makeScene(SceneId id) {
    switch (id) {
    case SceneId::Days: return make<Scene>();
    case SceneId::Game: return make<Scene>();
    case SceneId::Upgrade: return make<Scene>();
    case SceneId::Survival: return make<Scene>();
    case SceneId::Pvp: return make<Scene>();
    case SceneId::Fau2Flight: return make<Scene>();
    case SceneId::ADS: return make<ADS>();
    }
    throw std::logic_error("no such scene");
}

} // namespace qv
