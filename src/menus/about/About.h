#pragma once

#include "menus/about/AboutCircle.h"
#include "menus/about/AboutPlane.h"
#include "menus/about/AboutTxtCover.h"

#include <span>

namespace qv {

// The last page: a dot that bursts into a fountain of rings and emblems between two blocks of text.
class About : public Node {
public:
    About();

    // Collapses back into the dot, for good.
    void toDot();

private:
    // Emblems that leave together, evenly spread around the centre.
    struct Burst {
        int count = 0;
        int countAtStart = 0; // of those out when the page opens, each of the in-between directions holds two
        double firstHeading = 0;
        double headingStep = 0;
        int firstFrame = 0;
        std::size_t planeID = 0; // the emblem that it shows next
    };

    Ref<AboutTxtCover> addCovers(std::span<const double> linesOutward);
    void launch(const Burst& burst, int count, double startDistance);

    void animate();
    void emitRing();
    void emitEmblems();
    void startCoverWaves();
    void easeOpenness(double open);

    std::vector<Texture> emblems;
    std::array<Burst, 3> bursts{{
        {.count = 4,
         .countAtStart = 4,
         .firstHeading = 0,
         .headingStep = 1.57075,
         .firstFrame = 31,
         .planeID = 0},
        {.count = 4,
         .countAtStart = 4,
         .firstHeading = 0.78537,
         .headingStep = 1.57075,
         .firstFrame = 15,
         .planeID = 6},
        {.count = 8,
         .countAtStart = 16,
         .firstHeading = 0.39268,
         .headingStep = 0.78537,
         .firstFrame = 8,
         .planeID = 12},
    }};
    Pool<AboutCircle> circlesArr;
    Pool<AboutPlane> planesArr;

    Ref<Node> circles;
    Ref<Node> centerCircle; // the dot
    Ref<Node> startCircle;  // the ring in which it bursts
    Ref<Node> planes;
    Ref<Node> txts;
    std::array<Ref<AboutTxtCover>, 2> innermostCovers;

    int frCnt = 0;
    bool isMoved = false; // collapsed
};

} // namespace qv
