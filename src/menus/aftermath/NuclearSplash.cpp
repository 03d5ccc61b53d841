/*
 * Shows the cloud from very close and pulls back by easing the scale of the whole node from 30
 * towards 1. The underside leads: billow eases it, and followBottom then copies its place and
 * scale to the cap and its place, lowered, to the stem. The ring joins late, while particles and
 * low clouds animate themselves. Resting heights are read once, at construction, so a later change
 * of banner moves nothing here.
 */
#include "menus/aftermath/NuclearSplash.h"

#include "app/Global.h"
#include "display/Approach.h"
#include "menus/aftermath/NuclearSplashCloud.h"
#include "menus/aftermath/NuclearSplashParticle.h"
#include "menus/common/GameImage.h"
#include "menus/common/Scenery.h"

namespace qv {

namespace {

struct Look {
    std::string_view cap;
    Color underside = WHITE;
};

constexpr Look RED{.cap = "mushroomTopRed_x3", .underside = 0x9F0816};
constexpr Look BLUE{.cap = "mushroomTopBlue_x3", .underside = 0x00459D};

constexpr double START_SCALE = 30;
constexpr double RING_SHOWS_BELOW_SCALE = 1.4;
constexpr double CAP_ROOT_Y = 145;   // in its picture
constexpr double CAP_RISE = 46;      // px
constexpr double STEM_FOOT_Y = 450;  // px below the cap's root
constexpr double SHADE_HEIGHT = 300; // px
constexpr int PARTICLE_COUNT = 170;
constexpr int PARTICLE_SPACING = 3; // px

// From the middle of the screen's lower edge.
constexpr CloudXYEntry LOW_CLOUDS[] = {
    {0.31, {-62, -34}}, {0.37, {60, -38}},  {0.37, {-180, -27}}, {0.51, {53, -35}},  {0.47, {-105, -32}},
    {0.45, {190, -38}}, {0.48, {121, -36}}, {0.57, {-192, -34}}, {0.54, {206, -39}}, {0.54, {-75, -39}},
    {0.54, {-27, -32}}, {0.81, {-63, -48}}, {0.71, {109, -42}},
};

struct RestingHeights {
    double cap = 0;
    double ring = 0;
    double ringWithBanner = 0;
};

// By whether the screen is long, then by whether the update is complete.
constexpr RestingHeights RESTING_HEIGHTS[2][2] = {
    {{.cap = -20, .ring = 127, .ringWithBanner = 96}, {.cap = -60, .ring = 70, .ringWithBanner = 50}},
    {{.cap = -60, .ring = 80, .ringWithBanner = 125}, {.cap = -60, .ring = 105, .ringWithBanner = 85}},
};

// The two conditions serve as indices 0 and 1: a long screen with the update complete gives a cap
// at -60 and a ring at 105, or 85 with the banner.
const RestingHeights& restingHeights() {
    return RESTING_HEIGHTS[global.screenRatio == ScreenRatio::Long][global.isUpdateComplete];
}

} // namespace

NuclearSplash::NuclearSplash(Palette palette)
    : bottomYSt(restingHeights().cap),
      ringY(global.bannerState == BannerState::Shown ? restingHeights().ringWithBanner
                                                     : restingHeights().ring) {
    touchable = false;
    const Look& look = palette == Palette::AceCombat ? RED : BLUE;

    bottom = addBothHalves(*this, "mushroomHalfBottom_x3", look.underside);
    bottom->centrePivot();
    // Starts below its resting place, as y grows downwards: at 26 for a cap that rests at -20.
    bottom->y = bottomYSt + CAP_RISE;
    bottom->setScale(0.8);

    particles = add<Node>();
    // Runs from 510 px, the stem's full height, down to 3, so the stem is filled from the start.
    for (int i = PARTICLE_COUNT; i > 0; --i)
        particles->add<NuclearSplashParticle>(i * PARTICLE_SPACING);

    const double shadeBottom = global.halfStageHeight + 1;
    addBand(*this, shadeBottom - SHADE_HEIGHT, shadeBottom, CLEAR, SOLID_BLACK);

    top = addCentred<GameImage>({}, look.cap);
    // Pivoting on the root keeps the cap joined to the underside at every scale.
    top->pivotY = CAP_ROOT_Y;
    followBottom();

    ring = addBothHalves(*this, "mushroomHalfRing_x3");
    ring->centrePivot();
    // Above its resting place, so the ring sinks 20 px as it appears.
    ring->y = ringY - 20;
    ring->setScale(0.7);
    ring->alpha = 0;

    addClouds(palette);
    setScale(START_SCALE);
    startFrames<&NuclearSplash::billow>();
}

void NuclearSplash::addClouds(Palette palette) {
    const Ref<Node> clouds = add<Node>();
    clouds->y = global.halfStageHeight;
    int variant = 0;
    for (const CloudXYEntry& entry : LOW_CLOUDS) {
        variant = (variant + 1) % LevelCloud::VARIANTS;
        clouds->add<NuclearSplashCloud>(entry, Tables::colorsOf(palette).clouds, variant);
    }
}

void NuclearSplash::billow() {
    approachScale(*this, 1, 0.11);
    approach(bottom->y, bottomYSt, 0.007);
    approachScale(*bottom, 1, 0.02);
    // Comes after the underside has moved, or cap and stem would lag a frame behind it.
    followBottom();
    if (scaleX < RING_SHOWS_BELOW_SCALE) {
        approach(ring->y, ringY, 0.005);
        approachScale(*ring, 1, 0.005);
        approach(ring->alpha, 1, 0.05);
    }
}

void NuclearSplash::followBottom() {
    top->y = bottom->y;
    top->setScale(bottom->scaleX);
    particles->y = bottom->y + STEM_FOOT_Y;
}

} // namespace qv
