#pragma once

#include "app/Probes.h"
#include "display/Image.h"
#include "menus/map/Days.h"
#include "scenes/SceneFactory.h"

namespace qv::test {

// Every T in the subtree, in drawing order.
template <typename T>
std::vector<T*> nodesIn(Node& top) {
    std::vector<T*> found;
    if (auto* match = dynamic_cast<T*>(&top))
        found.push_back(match);
    for (const Ref<Node>& child : top.children())
        std::ranges::copy(nodesIn<T>(*child), std::back_inserter(found));
    return found;
}

template <typename T>
T& onlyIn(Node& top) {
    const std::vector<T*> found = nodesIn<T>(top);
    EXPECT_EQ(found.size(), 1U);
    return *found.at(0);
}

inline std::vector<Image*> picturesIn(Node& top, std::string_view name,
                                      const AssetManager& assets = *Root::assetsLevels) {
    const Texture& texture = assets.texture(name);
    std::vector<Image*> found = nodesIn<Image>(top);
    std::erase_if(found, [&](const Image* image) {
        return image->texture().page != texture.page || image->texture().uv.centre() != texture.uv.centre();
    });
    return found;
}

// Where the controls are on the normal screen of 360 x 640.
namespace spot {
inline constexpr Point PREVIOUS_DAY{20, 124};
inline constexpr Point NEXT_DAY{340, 124};
inline constexpr Point FIGHT{180, 483};
inline constexpr Point LEFT_MODE{20, 600};
inline constexpr Point RIGHT_MODE{340, 600};
inline constexpr Point HANGAR{75, 40};
} // namespace spot

// The game on its level map, with the controls faded in. The battle and the hangar are empty scenes.
class MapGame : public TestGame {
public:
    static constexpr int OPENING_FRAMES = 62;
    static constexpr int WIPE_FRAMES = 30;

    explicit MapGame(int levelLim, int moneyTotal = 0)
        : MapGame(levelLim, moneyTotal, std::make_shared<Log>()) {}

    Days& map() const { return sceneNode<Days>(); }
    Day& page() const { return *map().currentDay; }
    Money& counter() const { return *sceneNode<MoneyHost>().money; }
    // Since the map was last opened by the test.
    const std::vector<SceneId>& scenesBuilt() const { return *log; }

    // Opens the map anew and lets so many frames pass.
    void openOn(int level, int frames = OPENING_FRAMES) {
        global.level = level;
        root().showScene(SceneId::Days);
        log->clear();
        platform().audio.forgetStarted();
        step(frames);
    }

    void turnPage(Point button) {
        tap(button);
        step(WIPE_FRAMES);
    }

private:
    using Log = std::vector<SceneId>;

    static SessionOptions optionsFor(int levelLim, int moneyTotal, const std::shared_ptr<Log>& built) {
        return {.record = recordWith({{"levelLim", levelLim}, {"moneyTotal", moneyTotal}}),
                .scenes = [built](SceneId id) {
                    built->push_back(id);
                    return id == SceneId::Game || id == SceneId::Upgrade ? make<Scene>() : makeScene(id);
                }};
    }

    MapGame(int levelLim, int moneyTotal, const std::shared_ptr<Log>& built)
        : TestGame(optionsFor(levelLim, moneyTotal, built)), log(built) {
        openOn(global.level);
    }

    std::shared_ptr<Log> log;
};

} // namespace qv::test
