/*
 * Assembles a fighter's picture from child nodes and keeps them in step with its roll. The
 * constructor adds the parts that the kind needs, and showBank then picks their frames, shifts
 * them sideways and puts them before or behind the body. Parts that a kind lacks stay null or out
 * of the list, so each use checks for them, except for the body, which all kinds have.
 */
#include "enemies/fighter/FighterParts.h"

#include "app/Global.h"
#include "enemies/fighter/FighterType.h"
#include "player/DrawingOrder.h"
#include "player/JetPod.h"
#include "player/MachineGunTrunk.h"
#include "player/Propeller.h"

namespace qv {
namespace {

constexpr double POD_DROP = 11;
constexpr Point HIGH_WING{0, -9.75};
constexpr int TURRET_MOUNT = 0;
constexpr double TURRET_REST = 3.1415;

const RollTable jetStream0XArr =
    RollTable::ofPoint(FULL_ROLL, {.w = -15.3, .u = -3.9}, {{0, 4.05}, {30, -15.2}, {60, -3.8}, {90, 15.4}});
const RollTable jetStream1XArr =
    RollTable::ofPoint(FULL_ROLL, {.w = 15.3, .u = -3.9}, {{0, 4.5}, {30, 15.05}, {60, -4.45}, {90, -15.25}});
const RollTable jetStream2XArr =
    RollTable::ofPoint(FULL_ROLL, {.w = 0, .u = -5.2}, {{0, 5.2}, {30, -0.3}, {60, -5.2}, {90, 0.3}});

// The exact opposite of the other stream's test, so at each frame one of Fighter5's two streams is
// over the body and the other under it.
bool showsRightSide(int rollFrame) {
    return !showsLeftSide(rollFrame);
}

// The rear gunner gets a frame quicker every ten days.
int turretInterval() {
    // Days 9 to 18 give 10 frames and day 19 gives 9; day 8 gives 11, since the floor of -0.1 is
    // -1.
    return 10 - whole(std::floor((global.level - 9) / 10.0));
}

} // namespace

FighterParts::FighterParts(Node& fighter, EnemyKind kind, bool hasJetPod) {
    const std::string name = "fighter" + std::to_string(static_cast<int>(kind));
    // The order of these additions is the first drawing order: streams and pod go in before the
    // body, the nose, turret and wing after it.
    addJets(fighter, kind);
    if (hasJetPod)
        pod = fighter.add<JetPod>(AssetSet::Game, POD_DROP);
    body = fighter.addCentred<MovieClip>({0, fighterShapeOf(kind).bodyY},
                                         fullRollFrames(AssetSet::Game, name + "_"));
    if (!fighterTypeOf(kind).isJet())
        addNose(fighter, kind, name);
    if (kind == EnemyKind::Fighter6)
        turret = fighter.add<MachineGunTrunk>(TURRET_MOUNT, TURRET_REST, turretInterval());
    if (kind == EnemyKind::Fighter0)
        wing = fighter.addCentred<MovieClip>(HIGH_WING, fullRollFrames(AssetSet::Game, name + "Wing_"));
    // Needs the body, so it comes last; it puts the parts in place for level flight before the
    // first frame.
    showBank(0);
}

void FighterParts::addJets(Node& fighter, EnemyKind kind) {
    const auto streamAt = [&](double y) { return fighter.addCentred<JetStream>({0, y}, AssetSet::Game); };
    // Each entry joins a stream to its sideways table and to the test for when it is drawn over
    // the body. Other kinds get no streams.
    if (kind == EnemyKind::Fighter5)
        jets = {{streamAt(19.5), &jetStream0XArr, showsLeftSide},
                {streamAt(18), &jetStream1XArr, showsRightSide}};
    else if (kind == EnemyKind::Fighter7)
        jets = {{streamAt(17.5), &jetStream2XArr, showsBelly}};
}

void FighterParts::addNose(Node& fighter, EnemyKind kind, const std::string& name) {
    const FighterShape& shape = fighterShapeOf(kind);
    // Head and propeller share one node, so remove has a single part to dispose of. showBank
    // leaves it alone, as it lies on the roll axis.
    nose = fighter.add<Node>();
    nose->addCentred<Image>({0, shape.headY}, Root::assetsGame->texture(name + "Head_x3"));
    const Ref<Propeller> propeller =
        nose->addCentred<Propeller>({0, shape.propellerY}, Propeller::Style::Fighter);
    propeller->rotation = Propeller::ACROSS_THE_NOSE;
    propeller->scaleY = shape.propellerScaleY;
}

void FighterParts::showBank(double bank) const {
    const int frame = rollFrame(bank);
    body->setFrame(frame);
    if (wing) {
        wing->setFrame(wingRollFrame(bank));
        // The wing and the turret are on the aircraft's back, so the body covers them while the
        // belly shows. The pod hangs below and does the reverse.
        drawOver(*wing, *body, !showsBelly(frame));
    }
    if (turret) {
        turret->setX(frame);
        drawOver(*turret, *body, !showsBelly(frame));
    }
    for (const Jet& jet : jets) {
        jet.stream->x = (*jet.xArr)[frame];
        drawOver(*jet.stream, *body, jet.isNearSide(frame));
    }
    if (pod) {
        // The pod goes on following the roll after the game is over; just its place in the drawing
        // order is frozen.
        pod->follow(frame);
        if (!isGameOver)
            drawOver(*pod, *body, showsBelly(frame));
    }
}

void FighterParts::stopTurret() const {
    if (turret)
        turret->stopEnterFrame();
}

void FighterParts::remove() {
    // The empty refs are skipped, such as the nose of a jet. By now die has stopped fly, so its
    // calls to showBank no longer reach these parts.
    for (Node* part : std::array<Node*, 5>{body.get(), pod.get(), nose.get(), wing.get(), turret.get()})
        if (part)
            part->dispose();
    for (const Jet& jet : jets)
        jet.stream->dispose();
}

} // namespace qv
