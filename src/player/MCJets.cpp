#include "player/MCJets.h"

#include "player/DrawingOrder.h"
#include "world/Heading.h"

namespace qv {
namespace {

constexpr double POD_DROP = 10;
constexpr double WING_ENGINE_Y = -12;
constexpr double WING_NOZZLE_Y = 0.2;
constexpr double ENGINE_SOUND_DISTANCE = 70000; // squared; the player's own jets are heard as a far enemy's

// Frames before the drop.
constexpr int WARNING_FRAMES = 20;
constexpr int HASTENED_FRAMES = 50;

// From the aircraft's centre to where the engines come off.
constexpr double RELEASE_DISTANCE = 10.1;
constexpr double RELEASE_ANGLE = 1.3734;

struct Tumble {
    double spin;
    double sideDecay;
    double fallAcceleration;
};
constexpr Tumble POD_TUMBLE{0.02, 0.95, 0.1};
constexpr std::array<Tumble, 2> WING_JET_TUMBLES{{{0.017, 0.9, 0.08}, {0.025, 0.97, 0.13}}};

} // namespace

MCJets::MCJets(Node& aircraft, const Node& body, int jetsNum, int jetCntLim)
    : aircraft(aircraft), body(body), jetCntLim(jetCntLim) {
    if (jetsNum == 1) {
        pod = aircraft.add<JetPod>(AssetSet::Levels, POD_DROP);
    } else {
        addWingJet(RollTable::ofPoint(FULL_ROLL, {-15.6, -5.2},
                                      rowsByEighths({5.25, -7, -15.5, -15.1, -5.4, 7.85, 15.8, 14.3, 5.25})));
        addWingJet(
            RollTable::ofPoint(FULL_ROLL, {15.6, -5.2},
                               rowsByEighths({7.3, 15.75, 14.55, 5, -7.3, -15.65, -14.85, -4.95, 7.3})));
    }
    follow(0);
    Root::sounds->addEnemy(EngineKind::Jet);
}

void MCJets::addWingJet(RollTable xArr) {
    const Texture& texture = Root::assetsLevels->texture("jetEngine_x3");
    const WingJet& jet = wingJets.emplace_back(
        WingJet{std::move(xArr), aircraft.addCentred<Image>({0, WING_ENGINE_Y}, texture),
                aircraft.add<JetStream>(AssetSet::Levels)});
    jet.stream->y = WING_NOZZLE_Y;
    drawOver(*jet.stream, body, false);
    drawOver(*jet.engine, body, false);
}

bool MCJets::burn(int rollFrame) {
    follow(rollFrame);
    Root::sounds->setEnemyJetFighterEngineVolume(ENGINE_SOUND_DISTANCE);
    ++jetCnt;
    if (jetCnt == jetCntLim - WARNING_FRAMES && isWarningDue)
        Root::sounds->playANESound(Effect::JetBurnOut);
    if (jetCnt < jetCntLim)
        return true;
    drop();
    return false;
}

void MCJets::follow(int rollFrame) {
    if (pod) {
        pod->follow(rollFrame);
        if (!isGameOver)
            drawOver(*pod, body, showsBelly(rollFrame));
        return;
    }
    for (const WingJet& jet : wingJets)
        jet.engine->x = jet.stream->x = jet.xArr[rollFrame];
    drawOver(*wingJets.front().stream, body, showsLeftSide(rollFrame));
    drawOver(*wingJets.back().stream, body, !showsLeftSide(rollFrame));
}

void MCJets::drop() {
    removeFromAircraft();
    const Point point =
        aircraft.position() + Heading(aircraft.rotation + RELEASE_ANGLE).ahead(RELEASE_DISTANCE);
    const auto release = [&](const Tumble& tumble) {
        aircraft.send(JET_ENGINE_DROPPED,
                      {aircraft.rotation, point, tumble.spin, tumble.sideDecay, tumble.fallAcceleration});
    };
    if (pod)
        release(POD_TUMBLE);
    else
        std::ranges::for_each(WING_JET_TUMBLES, release);
    Root::sounds->deleteEnemy(EngineKind::Jet);
}

void MCJets::onGameOver(BattleResult result) {
    using enum BattleResult;
    isGameOver = true;
    const bool isDisaster = result == AircraftLost || result == GroundLost || result == Skipped;
    if (!isDisaster && jetCnt < jetCntLim - WARNING_FRAMES) {
        jetCnt = jetCntLim - HASTENED_FRAMES;
        isWarningDue = false;
    }
    if (pod)
        pod->putOut();
    for (const WingJet& jet : wingJets)
        jet.stream->dispose();
}

void MCJets::removeFromAircraft() {
    if (pod)
        pod->dispose();
    for (const WingJet& jet : wingJets) {
        jet.engine->dispose();
        jet.stream->dispose();
    }
}

} // namespace qv
