#include "player/Arena.h"
#include "player/MachineGunTrunk.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Turrets : public ArenaTest {
protected:
    // On a host whose nose points right.
    void mountTurret(int id, Point place, int interval = 5) {
        if (host)
            host->dispose();
        host = arena->add<Node>();
        host->rotation = PI / 2;
        turret = host->add<MachineGunTrunk>(id, TurretMount(id).facesForward ? 0 : 3.1415, interval);
        turret->setX(45);
        host->moveTo(place - Heading(host->rotation).turn(turret->position()));
        shots.frames.clear();
    }

    Ref<Node> host;
    Ref<MachineGunTrunk> turret;
    Heard<FiredData>& shots = hear(MACHINE_GUN_FIRED);
};

TEST_F(Turrets, FireAtThePlayerAtTheirIntervalUntilTheBattleIsOver) {
    mountTurret(3, {100, 10}, 2);
    run(16);
    EXPECT_THAT(shots.frames, ElementsAre(5, 10, 15));
    run(100);
    const FiredData shot = shots.payloads.back();
    EXPECT_THAT(shot.muzzle + Heading(shot.heading).ahead(std::hypot(100, 10)), isAt(0, 0, 0.5));

    shots.frames.clear();
    arena->gameOver(BattleResult::AircraftLost, 0);
    host->y -= 20;
    run(100);
    EXPECT_THAT(shots.frames, IsEmpty());
    EXPECT_NEAR(turret->rotation, 3.04, 0.01) << "it still aims, and went through the tail";

    turret->stopEnterFrame();
    run(10);
    EXPECT_EQ(turret->rotation, 3.1415);
}

TEST_F(Turrets, RestAtTheirLimitsAndFireOnlyNearTheTargetAndInRange) {
    struct Case {
        int id;
        Point place;
        double rotation;
        bool fires;
    };
    for (const Case& row : {Case{9, {100, 70}, -2.795, true},  // just outside the arc
                            {9, {10, -100}, 2.792, false},     // abeam
                            {9, {235, 0}, PI, false},          // too far beyond the edge
                            {5, {100, -30}, -3.136, true},     // both limits left of the tail
                            {8, {100, 30}, 3.124, true},       // both right of it
                            {7, {-100, -50}, 0.464, true},     // inside a front arc
                            {7, {100, -50}, 1.199, false},     // behind it
                            {6, {-100, 200}, -1.005, true}}) { // just left of one
        SCOPED_TRACE(testing::Message() << row.id << " at " << row.place.x << ", " << row.place.y);
        mountTurret(row.id, row.place);
        run(150);
        shots.frames.clear();
        run(5);
        EXPECT_NEAR(wrapAngle(turret->rotation - row.rotation), 0, 0.005);
        EXPECT_EQ(!shots.frames.empty(), row.fires);
    }
}

TEST_F(Turrets, KeepTheirLastTargetExactlyAtTheCentre) {
    mountTurret(7, {-100, -50});
    run(5);
    host->moveTo({});
    turret->moveTo({});
    run(150);
    EXPECT_NEAR(turret->rotation, 0.464, 0.005);
    EXPECT_NEAR(shots.payloads.back().heading, PI / 2 + 0.464, 0.005);
}

TEST(TurretMounts, LimitsMoveSmoothlyAndPassTheTailAtTheirSeams) {
    for (int id = 0; id < 10; ++id) {
        const TurretMount mount(id);
        for (int frame = 1; frame < 120; ++frame) {
            EXPECT_NEAR(wrapAngle(mount.leftLimitAt(frame) - mount.leftLimitAt(frame - 1)), 0, 0.02);
            EXPECT_NEAR(wrapAngle(mount.rightLimitAt(frame) - mount.rightLimitAt(frame - 1)), 0, 0.02);
            EXPECT_NEAR(mount.placeAt(frame).x, mount.placeAt(frame - 1).x, 0.4);
        }
    }
    EXPECT_NEAR(TurretMount(2).rightLimitAt(33), -3.141, 1e-9);
    EXPECT_NEAR(TurretMount(2).rightLimitAt(34), 3.141, 1e-9);
    EXPECT_NEAR(TurretMount(8).leftLimitAt(45), 3.124, 1e-9);
    EXPECT_EQ(TurretMount(7).placeAt(22), (Point{11.9, -73}));
    EXPECT_EQ(TurretMount(0).placeAt(59).x, 6.3) << "the two-seater's gun swings furthest right";
    EXPECT_EQ(TurretMount(0).placeAt(60).x, 6.25);
}

} // namespace
} // namespace qv::test
