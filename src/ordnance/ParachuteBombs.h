#pragma once

#include "ordnance/ParachuteBomb.h"

#include <vector>

namespace qv {

// The mine field: a lattice whose rows and columns are moved ahead of the player, until he has climbed to
// the minelayer. It then sends TARGET_REACHED, and takes in the mines that the minelayer drops.
class ParachuteBombs : public Node {
public:
    // The higher the id, the closer the mines hang.
    explicit ParachuteBombs(int id);

    // Scatters the field for good. The mine that went off, if any, is left with its bare canopy.
    void flyApart(const Node* parachuteBombExploded);

private:
    void buildLattice();
    void addMine(ParachuteBomb::Origin origin, Point point);
    void onMineDropped(Point point);
    void onWorldMoved(Point shift);
    // How far from the player the outermost row or column lies.
    double reachToward(Point direction) const;
    // Whether one more would still lie within the limit.
    bool hasRoomToward(Point direction, double limit) const;
    // The rearmost row or column becomes the foremost.
    void moveLineToward(Point direction);
    void bomberReached();

    double deltaXY; // the lattice's step
    std::vector<Ref<ParachuteBomb>> parachuteBombsArr;
    double distToBomber = 0; // the player's net climb
};

} // namespace qv
