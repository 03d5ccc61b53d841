/*
 * Runs the page from one frame counter. The constructor fills the pools, builds the layers at
 * scale 0 and sends out the first emblems; after that animate emits rings, emblems and cover waves
 * on fixed frames and eases the layers towards open or collapsed. Emission doesn't wait for the
 * opening, so the fountain is already flowing when it comes into view.
 */
#include "menus/about/About.h"

#include "display/Approach.h"
#include "menus/common/MenuImage.h"

#include <ranges>
#include <string>

namespace qv {

namespace {

// Frames, the first being 1.
constexpr int OPENING_FRAME = 29;
constexpr int FIRST_RING = 6;
constexpr int RING_PERIOD = 5;
constexpr int BURST_PERIOD = 30;
constexpr int FIRST_WAVE = 31;
constexpr int WAVE_PERIOD = 116;

// No more than 9 rings and 56 emblems are ever out.
constexpr int RING_POOL_SIZE = 10;
constexpr int EMBLEM_POOL_SIZE = 82;
constexpr int EMBLEM_KINDS = 14;
constexpr double HEAD_START = 40; // px, of the emblems that are out when the page opens

constexpr double FAST = 0.3;
constexpr double SLOW = 0.1;

constexpr double UPPER_TEXT_Y = -245;
constexpr double LOWER_TEXT_Y = 246;
constexpr double UPPER_LINES[] = {-211, -221, -235, -245, -255, -265, -279};
constexpr double LOWER_LINES[] = {212, 222, 232, 242, 252, 262, 272, 282};

// With first 6 and period 5 this holds at 6, 11, 16. The lower bound is needed because -5 % 5 is
// 0, which would make frame 1 due as well.
bool isDue(int frame, int first, int period) {
    return frame >= first && (frame - first) % period == 0;
}

void approachShown(Node& node, double shown, double k) {
    approachScale(node, shown, k);
    approach(node.alpha, shown, k);
}

} // namespace

About::About() {
    touchable = false;
    for (int i = 0; i < EMBLEM_KINDS; ++i)
        emblems.push_back(Root::assetsLevels->texture("aboutObj" + std::to_string(i) + "_x3"));
    circlesArr.fill(RING_POOL_SIZE);
    planesArr.fill(EMBLEM_POOL_SIZE, emblems.front());

    circles = add<Node>();
    centerCircle = addCentred<MenuImage>({}, "aboutObj14_x3");
    startCircle = addCentred<MenuImage>({}, AboutCircle::TEXTURE, AboutCircle::RED);
    planes = add<Node>();
    // Runs before txts is added, so the text keeps its scale and is hidden by alpha alone.
    for (const Ref<Node>& part : children())
        part->setScale(0);

    txts = add<Node>();
    txts->alpha = 0;
    txts->addCentred<MenuImage>({0, UPPER_TEXT_Y}, "aboutTxt0_x3");
    txts->addCentred<MenuImage>({0, LOWER_TEXT_Y}, "aboutTxt1_x3");
    innermostCovers = {addCovers(UPPER_LINES), addCovers(LOWER_LINES)};

    for (const Burst& burst : bursts)
        launch(burst, burst.countAtStart, HEAD_START);
    startFrames<&About::animate>();
}

// Builds the row from its outer end, since a cover needs its successor when it is made. For
// UPPER_LINES that is -279 first and -211 last, and the innermost is returned.
Ref<AboutTxtCover> About::addCovers(std::span<const double> linesOutward) {
    Ref<AboutTxtCover> cover;
    for (auto lineY = linesOutward.rbegin(); lineY != linesOutward.rend(); ++lineY)
        cover = addCentred<AboutTxtCover>({0, *lineY}, cover);
    return cover;
}

// With 16 emblems and a step of 0.78537, the ninth has gone full circle and shares the heading of
// the first.
void About::launch(const Burst& burst, int count, double startDistance) {
    for (int k = 0; k < count; ++k) {
        const Ref<AboutPlane> plane = planesArr.take();
        plane->init(emblems[burst.planeID], burst.firstHeading + k * burst.headingStep, startDistance);
        planes->addChild(plane);
    }
}

void About::toDot() {
    isMoved = true;
    std::ranges::for_each(innermostCovers, &AboutTxtCover::stopEF);
    Root::sounds->stopEventSound(EventSoundEnd::About);
}

void About::animate() {
    ++frCnt;
    emitRing();
    emitEmblems();
    startCoverWaves();
    // Tested first, so a page collapsed before the opening frame neither bursts nor plays its
    // sound.
    if (isMoved) {
        easeOpenness(0);
    } else if (frCnt >= OPENING_FRAME) {
        easeOpenness(1);
        if (frCnt == OPENING_FRAME)
            Root::sounds->playEventSound(EventSound::About);
    } else {
        approachShown(*centerCircle, 1, SLOW); // the dot grows; all else waits
    }
}

void About::emitRing() {
    if (!isDue(frCnt, FIRST_RING, RING_PERIOD))
        return;
    const Ref<AboutCircle> ring = circlesArr.take();
    ring->init();
    circles->addChild(ring);
}

void About::emitEmblems() {
    for (Burst& burst : bursts) {
        if (!isDue(frCnt, burst.firstFrame, BURST_PERIOD))
            continue;
        launch(burst, burst.count, 0);
        // The opening launch leaves planeID alone, so 12 is shown again at frame 8, then 13, then
        // 0.
        burst.planeID = (burst.planeID + 1) % emblems.size();
    }
}

void About::startCoverWaves() {
    if (isDue(frCnt, FIRST_WAVE, WAVE_PERIOD))
        std::ranges::for_each(innermostCovers, &AboutTxtCover::init);
}

// At open 1 the start ring swells to 4 and fades out while the dot vanishes; at 0 all of it runs
// backwards.
void About::easeOpenness(double open) {
    approachShown(*planes, open, FAST);
    approachScale(*circles, open, FAST);
    approachScale(*startCircle, 4 * open, FAST);
    approach(startCircle->alpha, 1 - open, FAST);
    approach(txts->alpha, open, FAST);
    approachShown(*centerCircle, 1 - open, SLOW);
}

} // namespace qv
