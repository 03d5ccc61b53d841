#pragma once

#include "app/Campaign.h"
#include "display/Node.h"

namespace qv {

// What a day looks like when a nuclear bomb reached its ground: the view falls back from a mushroom cloud.
class NuclearSplash : public Node {
public:
    explicit NuclearSplash(Palette palette);

private:
    void addClouds(Palette palette);
    void billow();
    void followBottom();

    double bottomYSt; // where the cap comes to rest
    double ringY;     // where the ring does
    Ref<Node> bottom;
    Ref<Node> particles;
    Ref<Node> top;
    Ref<Node> ring;
};

} // namespace qv
