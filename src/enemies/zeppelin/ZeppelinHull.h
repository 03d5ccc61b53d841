#pragma once

#include "display/MovieClip.h"
#include "enemies/zeppelin/ZeppelinFighter.h"

#include <array>
#include <vector>

namespace qv {

// The airship as it is drawn, nose to the right. The envelope looks the same from every side, so the roll
// shows only in what is mounted on it.
class ZeppelinHull : public Node {
public:
    static constexpr std::size_t SPOTS = 10;

    ZeppelinHull();

    // Places everything for a roll in radians, and fills the rings of the parked fighters.
    void showRoll(double roll, double kTimer);

    ZeppelinFighter& fighterAt(int spot) const { return *fightersArr.at(spot); }

private:
    // A part above or below the axis, which the roll draws toward it.
    struct Mount {
        Ref<Node> part;
        double y = 0;
    };

    void addAdapter(Point at);
    void addEnvelope();
    void addTails();
    void addEngines();
    void addFighter(std::size_t spot);

    void rollTails(double roll);
    void rollFighters(double roll, double kTimer);

    std::vector<Mount> adapters;
    std::vector<Mount> engines;
    std::array<Ref<Node>, 2> tails;
    Ref<MovieClip> cabin;
    std::array<Ref<ZeppelinFighter>, SPOTS> fightersArr;
};

} // namespace qv
