#pragma once

#include "app/Campaign.h"
#include "display/Image.h"
#include "world/Events.h"

#include <vector>

namespace qv {

// A cloud drifts against the player's flight, the faster the larger it is, and wraps around the screen.
class Cloud : public Image {
public:
    struct Look {
        Color color = WHITE;
        double kAlpha = 1;
        int typeID = 0;
        int textureScale = 1;
    };

    Cloud(double size, Point start, const Look& look);

    void addOnGameMovedListener();
    void toggleIsEndOfShuffle() { isEndOfShuffle = true; }

private:
    void followWorld(const MCMovedData& shift);
    void drift(const Point& shift) { moveBy(shift * kSpeed); }

    double kSpeed;
    int cloudHalfWidth = 0;
    int cloudHalfHeight = 0;
    bool isEndOfShuffle = false;
};

// The battle's clouds, in eight layers of depth.
class Clouds : public Node {
public:
    explicit Clouds(Palette colorID);

    // From now on the clouds also follow the pan at the end of a battle.
    void addOnGameMovedListener();
    // From now on a cloud that leaves over the top edge stays out.
    void toggleIsEndOfShuffle();

private:
    std::vector<Ref<Cloud>> clouds;
};

} // namespace qv
