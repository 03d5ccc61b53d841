/*
 * Flies the player through a lattice of parachute mines by moving the world past him: a positive y
 * shift is a climb. The field renews its rows and columns around him, reports the end of the
 * climb, and then takes the mines that a bomber drops. Contact is judged at the load below the
 * parachute and not at the mine's own position, so the tests place mines by their load.
 */
#include "ordnance/ParachuteBombs.h"
#include "ordnance/Range.h"

#include <set>

namespace qv::test {
namespace {

class MineFieldTest : public RangeTest<20> {
protected:
    // The places of the rows or of the columns, to the nearest pixel.
    std::set<int> linesAlong(double Node::*axis) const {
        std::set<int> lines;
        for (const Ref<Node>& mine : field->children())
            lines.insert(roundHalfUp((*mine).*axis));
        return lines;
    }

    void climbToBomber() {
        runUntil([&] { return range->times(TARGET_REACHED) > 0; }, {0, 10});
    }

    Ref<Node> dropMine(Point point) {
        range->send(PARACHUTE_BOMB_DROPPED, point);
        // Relies on the field adding a dropped mine behind the children it already has.
        return field->children().back();
    }

    // Moves the mine so that its load hangs there.
    static void hang(Node& mine, Point load) {
        // Takes the load's point through the transforms of the first child and of the mine, so
        // that a mine that hangs at an angle is still placed exactly.
        mine.moveBy(load - mine.transform().apply(mine.children().front()->transform().apply(Point{0, 67})));
    }

    Ref<ParachuteBombs> field = range->add<ParachuteBombs>(0);
};

TEST_F(MineFieldTest, StartsAboveTheScreenAndIsDenserOnTheLaterDay) {
    EXPECT_EQ(linesAlong(&Node::x), (std::set{-180, -30, 120, 270, 420}));
    EXPECT_EQ(linesAlong(&Node::y), (std::set{-1280, -1130, -980, -830, -680, -530, -380}));
    field = range->add<ParachuteBombs>(2);
    EXPECT_EQ(linesAlong(&Node::x), (std::set{-180, -50, 80, 210, 340}));
}

TEST_F(MineFieldTest, StaysAnEvenLatticeAroundThePlayerWhereverHeFlies) {
    // The four legs climb 1200 + 600 + 0 + 300 = 2100 pixels, short of the 3000 that would end the
    // field.
    for (const Point shift : {Point{6, 4}, {-7, 2}, {0, 0}, {3, 1}}) {
        run(300, shift);
        const std::set<int> columns = linesAlong(&Node::x);
        const std::set<int> rows = linesAlong(&Node::y);
        ASSERT_EQ(columns.size(), 5);
        ASSERT_EQ(rows.size(), 7);
        EXPECT_EQ(*columns.rbegin() - *columns.begin(), 4 * 150);
        EXPECT_EQ(*rows.rbegin() - *rows.begin(), 6 * 150);
        EXPECT_LE(*columns.begin(), -130);
        EXPECT_GE(*columns.rbegin(), 130);
        // The window is 150 pixels high, one row spacing, because the top row may be caught at any
        // stage between two renewals.
        EXPECT_NEAR(*rows.begin(), -395, 75);
    }
    EXPECT_EQ(field->children().size(), 35);
    EXPECT_EQ(range->times(TARGET_REACHED), 0);
}

TEST_F(MineFieldTest, EndsAtTheFirstRenewalAfterANetClimbOfThreeThousand) {
    run(50, {0, -10});
    run(349, {0, 10});
    EXPECT_EQ(range->times(TARGET_REACHED), 0);
    // The net climb is 3490 - 500 = 2990 before this and 3150 after it; 160 pixels are more than
    // one row spacing, so a renewal must fall among them.
    run(16, {0, 10});
    EXPECT_EQ(range->times(TARGET_REACHED), 1);
    EXPECT_FALSE(field->children().empty());
    run(100, {0, 10});
    EXPECT_TRUE(field->children().empty());
    EXPECT_EQ(range->times(TARGET_REACHED), 1);
}

TEST_F(MineFieldTest, ANearMineReportsItsSideThatFacesThePlayer) {
    Node& mine = *field->children().at(12);
    hang(mine, {0, -41});
    range->send(MC_MOVED, {});
    EXPECT_TRUE(range->contacts.empty());
    hang(mine, {18, -24});
    range->send(MC_MOVED, {});
    ASSERT_EQ(range->contacts.size(), 1);
    // The load is 30 pixels away, and the point reported lies on the same line at 23.5 pixels: 18
    // * 23.5 / 30 = 14.1 and 24 * 23.5 / 30 = 18.8.
    EXPECT_LT(distanceSquared(range->contacts[0], {14.1, -18.8}), 0.001);
}

TEST_F(MineFieldTest, ADroppedMineIsHarmlessForThirtyFramesAndGoesOnceOpenAndOffScreen) {
    climbToBomber();
    // Another 1000 pixels of climb empty the field, so the contacts below can come only from the
    // dropped mines.
    run(100, {0, 10});
    range->contacts.clear();
    const Ref<Node> unseen = dropMine({400, 0});
    const Ref<Node> mine = dropMine({});
    const int frames = runUntil([&] {
        hang(*mine, {});
        return !range->contacts.empty();
    });
    EXPECT_EQ(frames, 31);
    run(9);
    EXPECT_TRUE(unseen->isDisposed());
    EXPECT_TRUE(mine->isOnStage());
}

TEST_F(MineFieldTest, FliesApartHarmlesslyAndTheMineThatWentOffFliesFurthest) {
    run(90, {0, 10});
    Node& touched = *field->children().at(12);
    hang(touched, {0, -10});
    range->contacts.clear();
    std::vector<Point> before;
    // Adds the 100 pixels that a mine sinks in 200 frames at 0.5 each, so that only the scattering
    // is measured. The loop below pairs mines by index, so their order must not change.
    for (const Ref<Node>& mine : field->children())
        before.push_back(mine->position() + Point{0, 0.5 * 200});

    field->flyApart(&touched);
    run(200);
    EXPECT_TRUE(range->contacts.empty());
    for (std::size_t i = 0; i < before.size(); ++i) {
        const Node& mine = *field->children()[i];
        const double way = std::sqrt(distanceSquared(mine.position(), before[i]));
        if (&mine == &touched)
            EXPECT_NEAR(way, 22 / 0.09, 0.1);
        else
            EXPECT_NEAR(way, 115, 85.1);
    }
    // 4000 pixels would normally end the field, but a scattered one no longer reports it.
    run(400, {0, 10});
    EXPECT_EQ(range->times(TARGET_REACHED), 0);
}

} // namespace
} // namespace qv::test
