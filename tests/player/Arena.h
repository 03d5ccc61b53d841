#pragma once

#include "app/Global.h"
#include "player/MC.h"
#include "player/MachineGunBullet.h"
#include "support/QuietBattle.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace qv::test {

// Stands in for the battle scene.
class Arena : public QuietBattle {
public:
    void gameOver(BattleResult res, double) override {
        results.push_back(res);
        send(GAME_OVER, res);
    }
    void flyMinesApart(Node* mine) override { scatteredBy.push_back(mine); }

    std::vector<BattleResult> results;
    std::vector<Node*> scatteredBy;
};

// Every delivery of one event on the bus, and the frame it came in.
template <typename Payload>
class Heard : public Node {
public:
    Heard(const Event<Payload>& event, const int& clock) : clock(clock) { subscribe<&Heard::note>(event); }

    std::vector<Payload> payloads;
    std::vector<int> frames;

private:
    void note(const Payload& payload) {
        payloads.push_back(payload);
        frames.push_back(clock);
    }

    const int& clock;
};

MATCHER_P3(IsNearPoint, x, y, tolerance, "") {
    *result_listener << "is (" << arg.x << ", " << arg.y << ")";
    return std::abs(arg.x - x) <= tolerance && std::abs(arg.y - y) <= tolerance;
}

inline auto isAt(double x, double y, double tolerance = 0.01) {
    return IsNearPoint(x, y, tolerance);
}

inline FiredData shotFrom(Point muzzle, double heading, Side owner = Side::Enemy) {
    return {.owner = owner,
            .heading = heading,
            .muzzle = muzzle,
            .sin = std::sin(heading),
            .cos = std::cos(heading)};
}

// An empty arena on a screen of 360 by 640, with the pictures of a bomber day.
class ArenaTest : public testing::Test {
protected:
    void run(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            game.step();
        }
    }

    // For tests without the aircraft, which would move the world.
    void runScrolling(int frames, Point shift = {}) {
        for (int i = 0; i < frames; ++i) {
            run();
            arena->send(MC_MOVED, shift);
        }
    }

    template <typename Payload>
    Heard<Payload>& hear(const Event<Payload>& event) {
        return *arena->add<Heard<Payload>>(event, frame);
    }

    // Frames are counted from here.
    MC& takeOff(const MC::Options& options = {}) {
        if (mc)
            mc->dispose();
        frame = 0;
        mc = arena->add<MC>(options);
        return *mc;
    }

    void steer(double heading) {
        mc->setCtrl(true);
        mc->rot0 = heading;
    }

    template <typename T, typename Payload>
    Ref<T> start(Pool<T>& pool, const Payload& payload) {
        const Ref<T> object = pool.takeOrMake();
        object->init(payload);
        arena->addChild(object);
        return object;
    }

    // An enemy bullet that starts just past the point, flying up. True if something took it.
    bool shootThrough(Point point) {
        const Ref<MachineGunBullet> bullet = arena->add<MachineGunBullet>();
        bullet->init(shotFrom(point + Point{0, 50}, 0));
        const bool isTaken = !bullet->visible;
        bullet->dispose();
        return isTaken;
    }

    int timesPlayed(std::string_view sound) { return game.platform().audio.timesStarted(sound); }

    TestGame game = startEmptyGame({{"levelLim", 9}}, {.prepare = enableAnalytics});
    Ref<Arena> arena = game.sceneNode().add<Arena>();
    Ref<MC> mc;
    int frame = 0;
};

} // namespace qv::test
