#pragma once

#include "display/Quad.h"
#include "menus/map/Drifter.h"

#include <array>

namespace qv {

// One cloud of a layer. A larger cloud is nearer, so it is also denser and faster.
struct CloudXYEntry {
    double size = 0;
    Point centre;
};

// The band of clouds just above the middle of a page.
inline constexpr std::array<CloudXYEntry, 13> CLOUDS_XY_ARR{{
    {0.35, {-94, -44}},
    {0.36, {20, -39}},
    {0.37, {236, -44}},
    {0.38, {-176, -44}},
    {0.44, {192, -31}},
    {0.46, {-21, -38}},
    {0.48, {-208, -26}},
    {0.51, {353, -32}},
    {0.63, {226, -40}},
    {0.48, {110, -28}},
    {0.57, {-115, -36}},
    {0.54, {295, -33}},
    {0.81, {-9, -51}},
}};

// A cloud that drifts out of one side of the screen and in at the other.
class LevelCloud : public Drifter {
public:
    static constexpr int VARIANTS = 3;

    LevelCloud(const CloudXYEntry& entry, Color color, double kAlpha, int typeID, double dX);

private:
    void drift();

    int cloudHalfWidth = 0;
};

// Centred.
Ref<Node> makeCloudPicture(double size, Color color, int typeID);

// Adds the whole band, which drifts by dX for a cloud of size 1.
void addLevelClouds(Node& layer, Color color, double dX);

} // namespace qv
