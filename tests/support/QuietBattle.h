#pragma once

#include "world/BattleHost.h"

namespace qv::test {

// A battle scene that does nothing when it is called. A test overrides what it wants to see.
class QuietBattle : public Node, public BattleHost {
public:
    void gameOver(BattleResult, double) override {}
    void gameOver0(BattleResult) override {}
    int getTimeOnLevel() const override { return 0; }
    void decCurrentEnemyHealth(bool) override {}
    void launchZeppelinFighter(int, double, Point) override {}
    void nuclearsIncDec(int) override {}
    void setXFighter0() override {}
    void delBomber(const Node&) override {}
    void flyMinesApart(Node*) override {}
    void toggleIsEndOfCloudsShuffle() override {}
};

} // namespace qv::test
