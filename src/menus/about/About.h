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
    // clang-format off
    std::array<Burst, 3> bursts{{
    //   count  at start  first heading  heading step  first frame  emblem
        {4,     4,        0,             1.57075,      31,          0},
        {4,     4,        0.78537,       1.57075,      15,          6},
        {8,     16,       0.39268,       0.78537,      8,           12},
    }};
    // clang-format on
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
