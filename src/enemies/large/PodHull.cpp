/*
 * Assembles the heavy bomber and the minelayer from roll clips and two flat wings, and derives
 * everything that is not a clip from one roll angle. The factories add pieces from the far side to
 * the near one, as that order sets what covers what. placeParts sets the angle from the flight or
 * stall frame, then squeezes the wings by its sine and shifts their root by its cosine. wingSpan
 * later reads the same angle.
 */
#include "enemies/large/PodHull.h"

#include "app/Root.h"
#include "enemies/large/Bomber2Engine.h"
#include "player/MachineGunTrunk.h"

namespace qv {
namespace {

constexpr int LEVEL_FRAME = 45;
constexpr double ROLL_PER_FRAME = 0.013574; // radians
constexpr double FULL_BANK_ROLL = 0.61084;  // where the stall clip takes over
constexpr double ROLL_PER_STALL_FRAME = 0.042177;
constexpr int STALL_FRAMES = 118;
constexpr int UPSIDE_DOWN_FRAME = 60;

constexpr double WING_Y = -44;
constexpr double WING_DROP = 9; // below the long axis
constexpr double INNER_POD_Y = -38;
constexpr double OUTER_POD_Y = -33;
constexpr double SHORTEST_SPAN = 11; // edge-on, the wing is still as thick as the fuselage

constexpr int GUN_INTERVAL = 5; // frames

struct Gun {
    Hull::Mount mount;
    double levelX;
};

// Two on the back, two on the belly, one in the tail.
constexpr std::array<Gun, 5> GUNS{{
    {.mount = {5, Hull::FACING_AFT}, .levelX = -10.3},
    {.mount = {6, 0}, .levelX = -10.4},
    {.mount = {7, 0}, .levelX = 12.5},
    {.mount = {8, Hull::FACING_AFT}, .levelX = 12.5},
    {.mount = {9, Hull::FACING_AFT}, .levelX = 1.75},
}};

// Starts at 0.611 radians, where the flight clip ends, and climbs to about 3.10 at frame 59. From
// frame 60 it counts from the other side, about -3.06, up to -0.653 at frame 117.
double stallRoll(int frame) {
    return frame < UPSIDE_DOWN_FRAME ? FULL_BANK_ROLL + ROLL_PER_STALL_FRAME * frame
                                     : -FULL_BANK_ROLL - ROLL_PER_STALL_FRAME * (STALL_FRAMES - frame);
}

// Keeps the sign and widens short spans: -4 becomes -11, and 0 becomes 11.
double atLeastShortest(double span) {
    return span < 0 ? std::min(span, -SHORTEST_SPAN) : std::max(span, SHORTEST_SPAN);
}

} // namespace

Ref<PodHull> PodHull::heavyBomber() {
    Ref<PodHull> hull =
        make<PodHull>(Wings{.texture = "bomber2Wing_x3", .halfSpan = 116, .innerPod = 35, .outerPod = 70});
    hull->addGuns(2);
    hull->addSection("bomber2", 0);
    hull->addSection("bomber2Tail", 73);
    // Noted between the fuselage and the near turrets, so that hang can slip a load in there
    // later.
    hull->loadIndex = hull->children().size();
    hull->addGuns(3);
    hull->wing1 = hull->addWing();
    return hull;
}

Ref<PodHull> PodHull::minelayer() {
    Ref<PodHull> hull =
        make<PodHull>(Wings{.texture = "bomber3Wing_x3", .halfSpan = 104, .innerPod = 30, .outerPod = 60});
    hull->addSection("bomber3", 0);
    hull->addSection("bomber3Tail", 75);
    hull->addSection("bomber3Ramp", 35);
    hull->wing1 = hull->addWing();
    return hull;
}

// The wings member is declared before wing0, and must stay so, because addWing reads it.
PodHull::PodHull(const Wings& hullWings) : wings(hullWings), wing0(addWing()) {}

void PodHull::hang(const Ref<Node>& load) {
    addChildAt(load, loadIndex);
}

Ref<Image> PodHull::addWing() {
    Ref<Image> wing = add<Image>(Root::assetsGame->texture(wings.texture));
    wing->y = WING_Y;
    addEngine(make<Bomber2Engine>(), INNER_POD_Y);
    addEngine(make<Bomber2Engine>(), OUTER_POD_Y);
    return wing;
}

void PodHull::addGuns(std::size_t count) {
    // Continues where the last call stopped, since the turret count is the index: first guns 0 and
    // 1, then 2 to 4. A sixth would make at() throw.
    for (std::size_t i = 0; i < count; ++i)
        addTurret(GUNS.at(turrets.size()).mount, GUN_INTERVAL);
}

double PodHull::wingRootX() const {
    return whole(WING_DROP * std::cos(rollAngle));
}

Hull::Span PodHull::wingSpan() const {
    const double reach = wings.halfSpan * std::sin(rollAngle);
    const double left = atLeastShortest(wingRootX() - reach);
    const double right = atLeastShortest(wingRootX() + reach);
    // Near level both sides are clamped to the same 11, so the left is negated to give -11 and 11.
    // In a bank to the other side the sine is negative and the two ends trade signs.
    return {left == right ? -left : left, right};
}

void PodHull::placeParts(double exactFrame) {
    // Must come first, as wingRootX reads the new angle.
    rollAngle = shown.isStall ? stallRoll(shown.frame) : (exactFrame - LEVEL_FRAME) * ROLL_PER_FRAME;
    const double squeeze = std::sin(rollAngle);
    const double root = wingRootX();

    wing0->x = wing1->x = root;
    wing0->scaleX = -squeeze;
    wing1->scaleX = squeeze;
    // Same order as the engines were added: inner then outer pod, far wing before near. At full
    // bank the sine is 0.574, which puts the last pod 40 px from the root.
    const std::array pods{-wings.innerPod, -wings.outerPod, wings.innerPod, wings.outerPod};
    for (std::size_t i = 0; i < pods.size(); ++i)
        engines()[i]->x = root + pods[i] * squeeze;

    if (shown.isStall)
        for (std::size_t i = 0; i < turrets.size(); ++i)
            turrets[i]->x = GUNS[i].levelX * std::cos(rollAngle);
}

// The bank turns either the back or the belly toward the viewer.
void PodHull::orderTurrets() {
    // The minelayer has no turrets to order.
    if (turrets.empty())
        return;
    // Below the level frame the back pair goes under the belly pair, above it the other way round;
    // the tail turret is left alone.
    const bool isBackHidden = shown.frame < LEVEL_FRAME;
    drawUnder(*turrets[0], *turrets[2], isBackHidden);
    drawUnder(*turrets[1], *turrets[3], isBackHidden);
}

} // namespace qv
