#pragma once

#include "enemies/large/Hull.h"

namespace qv {

// The heavy bomber and the minelayer: a fuselage between two flat wings, which the roll squeezes, each with
// two engine pods.
class PodHull : public Hull {
public:
    static Ref<PodHull> heavyBomber();
    static Ref<PodHull> minelayer();

    struct Wings {
        const char* texture = "";
        double halfSpan = 0;
        double innerPod = 0; // from the fuselage
        double outerPod = 0;
    };

    // Only the far wing: the two above add the rest.
    explicit PodHull(const Wings& wings);

    // Draws a load over the heavy bomber's fuselage, and under its near turrets and wing.
    void hang(const Ref<Node>& load);

    Span wingSpan() const override;
    // In radians; 0 is seen from the side.
    double roll() const { return rollAngle; }

private:
    Ref<Image> addWing();
    void addGuns(std::size_t count);
    double wingRootX() const;
    void placeParts(double exactFrame) override;
    void orderTurrets() override;

    Wings wings;
    Ref<Image> wing0;
    Ref<Image> wing1;
    std::size_t loadIndex = 0;
    double rollAngle = 0;
};

} // namespace qv
