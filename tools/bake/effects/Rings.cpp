/*
 * Draws health rings, hit flashes and shock waves, all from a point's distance to the centre. A
 * ring is a faint track with a bright band that shrinks as health is lost. The small ring has both
 * in every frame, while large rings get a still track and a separate animated segment. The table
 * of large rings drives both of their textures, and rings() collects everything.
 */
#include "bake/effects/Effects.h"
#include "bake/effects/Paint.h"

#include <array>

namespace bake::effects {
namespace {

constexpr float SMALL_RING = 68;
constexpr int SMALL_RING_STEPS = 50;
constexpr float RING_INSET = 2.5F; // from the picture's edge to the middle of the band
constexpr float BAND_WIDTH = 3;
constexpr float TRACK_WIDTH = 1;
constexpr float TRACK_OPACITY = 0.6F;

// The game builds a large ring from copies of one segment, which starts at the top and runs to the left.
struct LargeRing {
    const char* track;
    const char* segment;
    const char* folder;
    // The diameter of the whole ring's picture, not of a segment's.
    float size;
    // Use 2 or 4: the segment's picture is the left half for 2, and otherwise the top left
    // quarter.
    int segments;
    int steps; // in each segment
};

constexpr std::array<LargeRing, 5> LARGE_RINGS = {{
    // track, segment, folder, size, segments, steps
    {"healthCircleBomber0_x3", "healthCircleBomber0_", "bomber0", 116, 2, 25},
    {"healthCircleBomber1_x3", "healthCircleBomber1_", "bomber1", 160, 4, 13},
    {"healthCircleBomber2_x3", "healthCircleBomber2_", "airliner", 140, 2, 25},
    {"healthCircleBomber3_x3", "healthCircleBomber3_", "bomber2", 220, 2, 25},
    {"healthCircleBomber4_x3", "healthCircleBomber4_", "bomber3", 196, 2, 25},
}};

// The band's middle lies RING_INSET inside the edge. At size 68 that is a radius of 31.5, so a
// band 3 wide runs from 30 to 33 and stays clear of the edge at 34.
float onRing(Vec point, float size, float width) {
    return inside(std::abs(point.length() - (size / 2 - RING_INSET)) - width / 2);
}

Rgba track(Vec point, float size) {
    return WHITE * (TRACK_OPACITY * onRing(point, size, TRACK_WIDTH));
}

// Health is lost anticlockwise from the top; `lost` is a share of the whole circle.
Rgba band(Vec point, float size, float lost) {
    // Swapping the usual arguments of atan2 puts the break at the top: turn is 0 just left of it,
    // 0.25 at the left, 0.5 at the bottom and nearly 1 just right of the top.
    const float turn = 0.5F + std::atan2(point.x, point.y) / (2 * PI);
    return turn >= lost ? WHITE * onRing(point, size, BAND_WIDTH) : Rgba{};
}

TextureSource smallRing() {
    // One frame more than there are steps, so that both the full and the empty ring are included.
    constexpr int FRAMES = SMALL_RING_STEPS + 1;
    TextureSource ring =
        animation({.name = "healthCircle_",
                   .folders = {"mc", "battle"},
                   .size = {SMALL_RING, SMALL_RING},
                   .frames = FRAMES},
                  [](float phase) -> Shader {
                      // Recovers the frame number from the phase, rounding away float error. Frame
                      // 25 gives 25 / 50, half the ring, and frame 50 gives 1.
                      const float lost = std::round(phase * FRAMES) / SMALL_RING_STEPS;
                      return [lost](Vec point) {
                          return over(band(point, SMALL_RING, lost), track(point, SMALL_RING));
                      };
                  });
    ring.firstNumber = 1;
    ring.digits = 4;
    return ring;
}

TextureSource largeTrack(const LargeRing& ring) {
    return still({.name = ring.track, .folders = {ring.folder}, .size = {ring.size, ring.size}},
                 [ring](Vec point) { return track(point, ring.size); });
}

TextureSource largeSegment(const LargeRing& ring) {
    const float radius = ring.size / 2;
    return animation({.name = ring.segment,
                      .folders = {ring.folder},
                      .size = {radius, ring.segments == 2 ? ring.size : radius},
                      .origin = {radius, radius},
                      .frames = ring.steps},
                     [ring](float phase) -> Shader {
                         // The phase stays below 1, so no frame is empty. With 4 segments of 13
                         // steps the last frame has lost 12/52 of the circle, just short of the
                         // quarter.
                         return [=](Vec point) { return band(point, ring.size, phase / ring.segments); };
                     });
}

// An even 0.22 out to 12.6 from the centre, rising to 0.45 at the rim, which follows the middle of
// the small ring's band.
Rgba hitFlash(Vec point) {
    constexpr float RADIUS = SMALL_RING / 2 - RING_INSET;
    const float distance = point.length();
    return WHITE *
           (inside(distance - RADIUS) * std::lerp(0.22F, 0.45F, smoothRamp(0.4F * RADIUS, RADIUS, distance)));
}

// Solid out to 13.6 and gone at 34, the picture's edge, so no outline shows.
Rgba softFlash(Vec point) {
    return WHITE * smoothRamp(SMALL_RING / 2, SMALL_RING / 5, point.length());
}

// A sharp front, with a haze of the given colour fading behind it.
Shader shockWave(float radius, float frontWidth, Rgba haze) {
    return [=](Vec point) {
        // Positive inside the circle, and 0 on its edge.
        const float behind = radius - point.length();
        const Rgba front = WHITE * inside(std::abs(behind - frontWidth / 2) - frontWidth / 2);
        // The ramp stays at 1 outside the circle, so inside() has to cut the haze off there.
        // Cubing makes it drop quickly: halfway through its depth an eighth is left.
        return over(front, haze * (inside(-behind) * std::pow(ramp(0.45F * radius, 0, behind), 3.0F)));
    };
}

} // namespace

Textures rings() {
    Textures result = {
        smallRing(),
        still({.name = "healthCircleFlash_x3", .folders = {"mc", "battle"}, .size = {SMALL_RING, SMALL_RING}},
              hitFlash),
        still({.name = "healthCircleBomberFlash_x3", .folders = {"battle"}, .size = {SMALL_RING, SMALL_RING}},
              softFlash),
        still({.name = "explosionCircleTop_x1", .folders = {"mc", "battle"}, .size = {56, 56}},
              shockWave(27.3F, 0.9F, rgb(0xFFF6DC) * 0.6F)),
        still({.name = "explosionCircleBottom_x1", .folders = {"battle"}, .size = {56, 56}},
              shockWave(27.3F, 0.7F, rgb(0xFFDC96) * 0.55F)),
        still({.name = "boosterExplosionCircle_x1", .folders = {"battle"}, .size = {24, 24}},
              shockWave(11.4F, 1, WHITE * 0.45F)),
    };
    for (const LargeRing& ring : LARGE_RINGS)
        result.insert(result.end(), {largeTrack(ring), largeSegment(ring)});
    return result;
}

} // namespace bake::effects
