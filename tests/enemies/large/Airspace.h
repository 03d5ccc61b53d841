#pragma once

#include "app/Global.h"
#include "app/Root.h"
#include "enemies/large/Airliner.h"
#include "enemies/large/EnemyBomber.h"
#include "enemies/large/EnemyBomber2.h"
#include "enemies/large/EnemyBomber3.h"
#include "enemies/large/EnemyBombersCtrl.h"
#include "ordnance/Range.h"
#include "player/Rocket.h"

#include <gtest/gtest.h>

namespace qv::test {

inline constexpr double LEVEL = 1.57;

// Days whose pictures include each aircraft.
inline constexpr int TWIN_DAY = 3;
inline constexpr int MINE_DAY = 20;
inline constexpr int FOUR_ENGINE_DAY = 25;
inline constexpr int AIRLINER_DAY = 31;
inline constexpr int HEAVY_DAY = 68;

// Keeps every record of one event, with the frame in which it came.
template <typename Payload>
class Log : public Node {
public:
    Log(const Event<Payload>& event, const int& frameCounter) : now(&frameCounter) {
        subscribe<&Log::note>(event);
    }

    std::vector<Payload> records;
    std::vector<int> frames;

private:
    void note(const Payload& payload) {
        records.push_back(payload);
        frames.push_back(*now);
    }

    const int* now;
};

// The range, with the two calls that the large aircraft make on the battle.
class Host : public Range {
public:
    void gameOver(BattleResult res, double) override { results.push_back(res); }
    void delBomber(const Node& bomber) override {
        if (group)
            group->delBomber(bomber);
    }

    std::vector<BattleResult> results;
    Ref<EnemyBombersCtrl> group;
};

// An empty battle on a screen of 360 by 640.
class Airspace {
public:
    explicit Airspace(int day) : game(startEmptyGame({{"levelLim", day}})), host(make<Host>()) {
        host->moveTo(game.sceneNode().position());
        Root::instance().addChild(host);
        global.ENEMIES_SAVED_DATA_ARR.assign(3, {});
    }

    template <typename T, typename... Args>
    Ref<T> launch(Point at, double rotation, const Args&... args) {
        Ref<T> aircraft = make<T>(args...);
        aircraft->moveTo(at);
        aircraft->rotation = rotation;
        host->addChild(aircraft);
        return aircraft;
    }

    Ref<EnemyBomber> launchTwin(Point at, double rotation = LEVEL) {
        return launch<EnemyBomber>(at, rotation, EnemyKind::Bomber0, 1, 1, 1.0);
    }

    template <typename Payload>
    Log<Payload>& log(const Event<Payload>& event) {
        return *host->add<Log<Payload>>(event, frame);
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            game.step();
        }
    }

    // Keeps the aircraft in place, on one heading.
    void stepHolding(Node& aircraft, double rotation, int frames) {
        const Point place = aircraft.position();
        for (int i = 0; i < frames; ++i) {
            aircraft.moveTo(place);
            aircraft.rotation = rotation;
            step();
        }
    }

    // These fly across the target's axis, some way ahead of its centre, and tell whether they were taken.
    bool shoot(const Node& target, double ahead = 0, const Event<ProjectileData>& event = MC_BULLET_MOVED) {
        return cross(make<MachineGunBullet>(), event, target, ahead, 1);
    }
    bool fireRocket(const Node& target) { return cross(make<Rocket>(), ROCKET_MOVED, target, 5, 10); }

    // The number of bullets it took.
    int shootDown(const Node& target, const Event<ProjectileData>& event = MC_BULLET_MOVED) {
        int hits = 0;
        while (hits < 1000 && shoot(target, 0, event))
            ++hits;
        return hits;
    }

    int timesPlayed(std::string_view sound) { return game.platform().audio.timesStarted(sound); }

    TestGame game;
    Ref<Host> host;
    int frame = 0;

private:
    bool cross(const Ref<Node>& projectile, const Event<ProjectileData>& event, const Node& target,
               double ahead, int damage) {
        const Heading heading(target.rotation);
        const Point aim = target.position() + heading.ahead(ahead);
        const auto misses = make<Log<ProjectileData>>(event, frame); // the last to hear of it
        host->addChild(projectile);
        projectile->send(event, {aim + heading.right(20), aim + heading.right(-150), 0.5, damage});
        projectile->dispose();
        return misses->records.empty();
    }
};

template <typename T>
std::vector<T*> findAll(const Node& root) {
    std::vector<T*> found;
    for (const Ref<Node>& child : root.children()) {
        if (auto* match = dynamic_cast<T*>(child.get()))
            found.push_back(match);
        std::ranges::copy(findAll<T>(*child), std::back_inserter(found));
    }
    return found;
}

// The least and the greatest gap between consecutive frames.
inline std::pair<int, int> gapRange(const std::vector<int>& frames) {
    std::vector<int> gaps;
    for (std::size_t i = 1; i < frames.size(); ++i)
        gaps.push_back(frames[i] - frames[i - 1]);
    return {std::ranges::min(gaps), std::ranges::max(gaps)};
}

// One of the three kinds that fly in a group.
inline Ref<GroupBomber> launchKind(Airspace& sky, EnemyKind kind, Point at, double kHealth = 1) {
    if (kind == EnemyKind::HeavyBomber)
        return sky.launch<EnemyBomber2>(at, LEVEL, 1, false, kHealth, 1);
    return sky.launch<EnemyBomber>(at, LEVEL, kind, 1, 1, kHealth);
}

} // namespace qv::test
