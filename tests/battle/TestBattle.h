#pragma once

#include "app/Global.h"
#include "app/Root.h"
#include "battle/Game.h"
#include "playtest/Controls.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace qv::test {

// The real game, in the first frame of a day's battle. Unless the values say otherwise it is the newest day.
class TestBattle : public TestGame {
public:
    explicit TestBattle(int day, StoreRecord values = {}, SessionOptions options = {})
        : TestGame(optionsFor(day, std::move(values), std::move(options))) {
        if (scene() != SceneId::Game)
            enter(day);
    }

    void enter(int day) {
        // The final day would go through its launch first.
        if (day == FINAL_DAY)
            global.dayType = DayType::Nuclear;
        Root::instance().toGameInit(day);
        EXPECT_TRUE(stepUntilScene(SceneId::Game));
    }

    Game& battle() const { return sceneNode<Game>(); }

    // All that are in the battle now, in drawing order.
    template <typename T>
    std::vector<T*> all() const {
        return playtest::findAll<T>(sceneNode());
    }

    // As if a hit had taken so much health from the enemies.
    void damage(double health) const { battle().send(MACHINE_GUN_HIT, {.healthLost = health}); }

    const std::vector<ProgressionEvent>& reports() { return platform().analytics.events.entries(); }

private:
    static SessionOptions optionsFor(int day, StoreRecord values, SessionOptions options) {
        values.insert(values.begin(), {"levelLim", std::int64_t{day}});
        options.record = recordWith(values);
        options.prepare = enableAnalytics;
        return options;
    }
};

} // namespace qv::test
