#pragma once

#include "enemies/large/GroupBomber.h"
#include "enemies/large/LeadProgram.h"

#include <optional>
#include <vector>

namespace qv {

// Makes the day's bombers dive and climb together, holds them once all have left the screen, and meanwhile
// tells their escorts where they are. It disposes of itself after the last of them.
class EnemyBombersCtrl : public Node {
public:
    explicit EnemyBombersCtrl(bool isBomber2);

    void addBomber(const Ref<GroupBomber>& bomber);
    void delBomber(const Node& bomber);

private:
    void onFrame();
    void reportCentre(Point centre);

    std::vector<Ref<GroupBomber>> bombersArr;
    double dRectXY; // how far every bomber must be beyond an edge for the group to be held
    LeadProgram leadProgram;
    EdgeFreeze freeze;
    std::optional<double> oldCenterX; // of the last report
};

} // namespace qv
