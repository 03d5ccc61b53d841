/*
 * Draws the generated effects straight from their catalogue entries, without baking them, and
 * judges them by simple sums over pixels. Exact pictures are not compared. The tests hold only to
 * properties that must survive a change of look: blasts fade and keep off the border, loops join
 * up, and health rings empty evenly.
 */
#include "bake/effects/Effects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

TextureSource effect(const std::string& name) {
    Catalogue catalogue;
    addEffects(catalogue);
    const auto& all = catalogue.textures;
    // An unknown name makes the index equal to the size, so at() throws instead of reading past
    // the end. The entry is returned by value, as the catalogue ends with this function.
    return all.at(std::ranges::find(all, name, &TextureSource::name) - all.begin());
}

float ink(const Picture& picture) {
    float sum = 0;
    for (const Rgba& colour : picture.pixels)
        sum += colour.a;
    return sum;
}

// Adds the changes in alpha and in green, so a change of shade within an unchanged outline counts
// too. Both pictures must have the same size.
float difference(const Picture& one, const Picture& other) {
    float sum = 0;
    for (std::size_t i = 0; i < one.pixels.size(); ++i)
        sum += std::abs(one.pixels[i].a - other.pixels[i].a) + std::abs(one.pixels[i].g - other.pixels[i].g);
    return sum;
}

float strongestOnBorder(const Picture& picture) {
    float strongest = 0;
    for (int x = 0; x < picture.width; ++x)
        strongest = std::max({strongest, picture.at(x, 0).a, picture.at(x, picture.height - 1).a});
    for (int y = 0; y < picture.height; ++y)
        strongest = std::max({strongest, picture.at(0, y).a, picture.at(picture.width - 1, y).a});
    return strongest;
}

TEST(Effects, BlastsStayInsideTheirPicturesAndBurnOut) {
    for (const char* name : {"explosionTopLevel_", "explosionBottomLevel_", "explosionTrace_",
                             "machineGunFlash_", "bomberMachineGunFlash_"}) {
        const TextureSource blast = effect(name);
        std::vector<float> inks;
        for (int frame = 0; frame < blast.frames; ++frame) {
            const Picture picture = blast.draw(frame);
            // A blast reaching the border would show a straight cut edge, so only a faint trace of
            // it is allowed there.
            EXPECT_LT(strongestOnBorder(picture), 0.1F) << name << frame;
            inks.push_back(ink(picture));
        }
        // The last frame may keep less than a quarter of the fullest frame's cover, or the effect
        // would vanish abruptly.
        EXPECT_LT(inks.back(), 0.25F * std::ranges::max(inks)) << name;
    }
}

TEST(Effects, LoopsCloseWithoutAJump) {
    for (const char* name : {"jetStream_", "jetStreamBottom_", "zeppelin0Stream_", "pigeon_", "pilot_"}) {
        const TextureSource loop = effect(name);
        float largestStep = 0;
        for (int frame = 1; frame < loop.frames; ++frame)
            largestStep = std::max(largestStep, difference(loop.draw(frame - 1), loop.draw(frame)));
        // The step from last frame to first is measured against the loop's own largest step, so
        // fast and slow loops need no limits of their own. If the largest is 50, the closing step
        // must stay below 60.
        EXPECT_LT(difference(loop.draw(loop.frames - 1), loop.draw(0)), 1.2F * largestStep) << name;
    }
}

TEST(Effects, RingSegmentsEmptyEvenlyFromTheTopAndLieOnTheirTracks) {
    for (const std::string ring : {"healthCircleBomber0_", "healthCircleBomber1_"}) {
        const TextureSource segment = effect(ring);
        const Picture full = segment.draw(0);
        const Picture worn = segment.draw(10);
        // Each frame has to take away an equal share of the ring: with 100 frames, frame 10 would
        // keep 0.9 of the cover.
        EXPECT_NEAR(ink(worn) / ink(full), 1 - 10.0 / segment.frames, 0.01) << ring;

        const Picture track = effect(ring + "x3").draw(0);
        const int top = 7;
        // The same coordinates are used in the segment and the track, so the two must line up from
        // their top left corner. At this spot by the top the track shows, the full segment covers
        // it, and the worn one is already empty, which fixes the end where emptying begins.
        EXPECT_GT(track.at(full.width - 1, top).a, 0.5F) << ring;
        EXPECT_EQ(full.at(full.width - 1, top).a, 1) << ring;
        EXPECT_EQ(worn.at(full.width - 1, top).a, 0) << ring;
    }
}

} // namespace
} // namespace bake
