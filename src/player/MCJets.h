#pragma once

#include "player/JetPod.h"
#include "world/Events.h"
#include "world/Roll.h"

namespace qv {

// The player's one or two jet boosters, which burn from the start of the battle and are then dropped.
class MCJets {
public:
    // Hangs them on the aircraft, around its body.
    MCJets(Node& aircraft, const Node& body, int jetsNum, int jetCntLim);

    // One frame of burning. False once they have been dropped.
    bool burn(int rollFrame);
    // The flames go out, and a battle that did not end in a disaster does not wait long for the drop.
    void onGameOver(BattleResult result);
    void removeFromAircraft();

private:
    struct WingJet {
        RollTable xArr;
        Ref<Image> engine;
        Ref<JetStream> stream;
    };

    void addWingJet(RollTable xArr);
    void follow(int rollFrame);
    void drop();

    Node& aircraft;
    const Node& body;
    Ref<JetPod> pod;               // a single booster
    std::vector<WingJet> wingJets; // or a pair, the left one first
    int jetCnt = 0;
    int jetCntLim;
    bool isWarningDue = true;
    bool isGameOver = false;
};

} // namespace qv
