#pragma once

#include "app/EnemyEntry.h"
#include "display/MovieClip.h"
#include "world/Roll.h"

namespace qv {

class JetPod;
class MachineGunTrunk;

// What a fighter is drawn from. The parts are the fighter's own children, and follow its roll.
class FighterParts {
public:
    FighterParts(Node& fighter, EnemyKind kind, bool hasJetPod);

    void showBank(double bank) const;
    // From now on the jet pod stays on its side of the body.
    void onGameOver() { isGameOver = true; }
    void stopTurret() const;
    // The blast has hidden them.
    void remove();

private:
    struct Jet {
        Ref<Node> stream;
        const RollTable* xArr = nullptr;
        bool (*isNearSide)(int rollFrame) = nullptr;
    };

    void addJets(Node& fighter, EnemyKind kind);
    void addNose(Node& fighter, EnemyKind kind, const std::string& name);

    Ref<MovieClip> body;
    std::vector<Jet> jets;
    // Each of these only on some fighters.
    Ref<JetPod> pod;
    Ref<Node> nose;
    Ref<MovieClip> wing;
    Ref<MachineGunTrunk> turret;
    bool isGameOver = false;
};

} // namespace qv
