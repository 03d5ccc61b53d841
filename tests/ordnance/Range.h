/*
 * Hosts the objects under test in an empty battle and keeps a record of what they do. The fixture
 * starts a game on the chosen day, puts a range into its scene and drives both: the game steps,
 * then the player's movement goes out on the bus. Objects answer with events and with calls to the
 * battle, which the range turns into lists and counters for the tests to read. The records add up
 * over a test unless it clears them.
 */
#pragma once

#include "app/Global.h"
#include "player/MachineGunBullet.h"
#include "player/Rocket.h"
#include "support/QuietBattle.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <map>

namespace qv::test {

// Stands in for the battle scene, and notes what the objects inside it send and ask for.
class Range : public QuietBattle {
public:
    struct FighterLaunch {
        int frame = 0;
        double rotation = 0;
        Point point;
    };

    Range() {
        // An event must be listed here to be counted; for one that is not, times() still answers,
        // with 0.
        countEach<GROUND_REACHED, BOMB_EXPLODED, NUCLEAR_EXPLODED, CRUISE_ROCKET_EXPLODED, FIRED,
                  TARGET_REACHED, RECT_CENTER_MOVED, SHAKE>();
        listen<&Range::note<&Range::bursts, Point>>(*this, EXPLOSION);
        listen<&Range::note<&Range::contacts, Point>>(*this, PARACHUTE_BOMB_MOVED);
        listen<&Range::note<&Range::arrows, ArrowData>>(*this, OUT_OF_BOUNDS);
        listen<&Range::note<&Range::launches, LaunchedData>>(*this, LAUNCHED);
        listen<&Range::note<&Range::crates, BoosterData>>(*this, BOOSTER_DROPPED);
        listen<&Range::note<&Range::shots, FiredData>>(*this, MACHINE_GUN_FIRED);
        listen<&Range::note<&Range::hits, HitData>>(*this, MACHINE_GUN_HIT);
        listen<&Range::note<&Range::puffs, SmokeData>>(*this, SMOKE_EMITTED);
        listen<&Range::note<&Range::trails, TrailData>>(*this, TRAIL_EMITTED);
    }

    // Counts are kept by the address of the event object, so pass the event itself and not a copy.
    // The lookup adds a zero entry for an event that has not been heard.
    int times(const EventName& event) { return counts[&event]; }

    // Each tells whether the projectile was taken.
    bool fireBullet(Point muzzle, Point tip) {
        // Headings start at straight up, and y grows downwards: a bullet from {70, 0} to {70,
        // -210} has heading atan2(0, 210) = 0, and one that flies to the right has a positive
        // heading.
        const double heading = std::atan2(tip.x - muzzle.x, muzzle.y - tip.y);
        return isTaken(*add<MachineGunBullet>(), MC_BULLET_MOVED, {tip, muzzle, heading, 1});
    }
    bool fireRocket(Point tip, double heading = 0) {
        const Ref<Rocket> rocket = add<Rocket>();
        // Both ends of the path are the tip, so the rocket is tested at one point and not along a
        // line.
        const bool taken = isTaken(*rocket, ROCKET_MOVED, {tip, tip, heading, 20});
        // A rocket that was taken must leave the stage, and one that missed must stay.
        EXPECT_EQ(rocket->isOnStage(), !taken);
        return taken;
    }

    void gameOver0(BattleResult) override { ++wins; }
    void decCurrentEnemyHealth(bool isZeppelin) override { ++(isZeppelin ? zeppelinsDown : fightersDown); }
    void launchZeppelinFighter(int frame, double heading, Point point) override {
        fighterLaunches.push_back({frame, heading, point});
    }
    void nuclearsIncDec(int cnt) override { nuclears += cnt; }
    void setXFighter0() override { ++fighterHolds; }

    std::vector<Point> bursts;
    std::vector<Point> contacts;
    std::vector<ArrowData> arrows;
    std::vector<LaunchedData> launches;
    std::vector<BoosterData> crates;
    std::vector<FiredData> shots;
    std::vector<HitData> hits;
    std::vector<SmokeData> puffs;
    std::vector<TrailData> trails;
    std::vector<FighterLaunch> fighterLaunches;
    int zeppelinsDown = 0;
    int fightersDown = 0;
    int wins = 0;
    int nuclears = 0;
    int fighterHolds = 0;

private:
    template <const auto&... events>
    void countEach() {
        (listen<&Range::count<&events>>(*this, events), ...);
    }
    template <auto event>
    void count() {
        ++counts[event];
    }
    template <auto list, typename Payload>
    void note(const Payload& payload) {
        (this->*list).push_back(payload);
    }

    // The range is the last target to hear of the projectile.
    bool isTaken(Node& projectile, const Event<ProjectileData>& event, const ProjectileData& flight) {
        hasMissed = false;
        // Subscribing for this one flight puts the range behind targets that joined earlier. A
        // target that takes the projectile claims the delivery and it goes no further, so hearing
        // of it here means a miss. The subscription must end afterwards, or later targets would
        // come behind the range.
        subscribe<&Range::onMiss>(event);
        projectile.send(event, flight);
        unsubscribe(event);
        return !hasMissed;
    }
    void onMiss() { hasMissed = true; }

    std::map<const EventName*, int> counts;
    bool hasMissed = false;
};

// An empty range on a screen of 360 by 640, with the pictures of one day.
template <int DAY>
class RangeTest : public testing::Test {
protected:
    // In each frame the objects fly, and then the player moves the world.
    void run(int frames, Point shift = {}) {
        for (int i = 0; i < frames; ++i) {
            // The step comes first, so objects have already flown when the shift reaches them.
            game.step();
            range->send(MC_MOVED, shift);
        }
    }

    // The number of frames it took, or -1.
    int runUntil(const std::function<bool()>& isReached, Point shift = {}) {
        for (int frame = 0; frame < 5000; ++frame) {
            // Asked before each frame, so a condition that already holds gives 0, and one with
            // side effects can prepare the frame that follows.
            if (isReached())
                return frame;
            run(1, shift);
        }
        return -1;
    }

    template <typename T, typename Payload>
    Ref<T> start(Pool<T>& pool, const Payload& payload) {
        Ref<T> object = pool.take();
        // The object gets its payload before it joins the stage, so it does not appear there with
        // the state of its last flight.
        object->init(payload);
        range->addChild(object);
        return object;
    }

    bool shootAt(const Node& target) {
        // The path runs from lower left through the target's position and ends 10 pixels beyond
        // it.
        return range->fireBullet(target.position() + Point{-60, 80}, target.position() + Point{6, -8});
    }

    int timesPlayed(std::string_view sound) { return game.platform().audio.timesStarted(sound); }

    TestGame game = startEmptyGame({{"levelLim", DAY}});
    // Must stay below the game, whose scene it is added to; members are built in this order and
    // released in reverse.
    Ref<Range> range = game.sceneNode().add<Range>();
};

} // namespace qv::test
