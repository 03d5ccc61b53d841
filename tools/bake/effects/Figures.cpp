/*
 * Draws a propeller, a flying bird, a walking man and a splinter as shaders, which give a colour
 * for any point. The moving ones take a phase that runs through one loop and return a lambda
 * holding copies of what it needs, since it runs after they have returned. Bird and man are lists
 * of strokes that coverage() merges into silhouettes. Colours are multiplied by their coverage
 * before over() stacks them.
 */
#include "bake/effects/Effects.h"
#include "bake/effects/Paint.h"

namespace bake::effects {
namespace {

// Takes the largest coverage instead of a sum, so overlapping joints never exceed 1. An empty list
// covers nothing.
float coverage(const Strokes& strokes, Vec point) {
    float result = 0;
    for (const Stroke& stroke : strokes)
        result = std::max(result, inside(stroke.distance(point)));
    return result;
}

// Seen edge-on, a blade shortens as it swings toward the viewer. In the first frame one stands upright.
Shader propeller(int blades, float phase) {
    constexpr float RADIUS = 9.7F;
    constexpr Rgba STEEL = rgb(0xC3CCD8);
    constexpr Rgba SHADOW = rgb(0x2C323E);
    return [=](Vec point) {
        const float sweep = 1.3F * std::sqrt(saturate(1 - point.y * point.y / (RADIUS * RADIUS)));
        // The extra 0.01 keeps the ramp's ends apart where sweep is 0, which would otherwise
        // divide by zero.
        Rgba colour = WHITE * (0.3F * smoothRamp(sweep + 0.01F, 0.4F * sweep, std::abs(point.x)) *
                               (phase > 0 ? 1 : 0.4F));
        for (int blade = 0; blade < blades; ++blade) {
            // A loop turns the blades by one blade spacing, not a full circle: two blades over 6
            // frames move 30 degrees a frame and end where they began. Up is negative y, hence the
            // minus.
            const float tip = -RADIUS * std::cos(2 * PI * (blade + phase) / blades);
            const float along = point.y / tip;
            // Skips points beyond the tip or across the hub. With two blades at phase 0.5 both
            // tips are almost at 0, so only the blurred disc remains.
            if (along <= 0 || along >= 1)
                continue;
            const float width = 0.3F + 0.6F * std::sin(PI * std::pow(along, 1.3F));
            const Rgba paint =
                along > 0.82F ? WHITE : mix(SHADOW, STEEL, ramp(-0.6F, 0.5F, point.x * (tip > 0 ? 1 : -1)));
            colour = over(paint * inside(std::abs(point.x) - width), colour);
        }
        return colour;
    };
}

// Seen from below, flying up. The wings are spread on the downstroke and swept back on the upstroke.
Shader pigeon(float phase) {
    const float beat = 2 * PI * phase;
    // Goes from 1 at phase 0 to 0.24 at phase 0.5, which draws the wing tip in from x = 5.6 to
    // about 2.1.
    const float spread = 0.62F + 0.38F * std::cos(beat);
    const float sweep = std::sin(beat);
    const Vec shoulder{0.5F, -0.9F};
    const Vec wrist{0.7F + 2.1F * spread, -1.6F - 0.6F * sweep};
    const Vec tip{1 + 4.6F * spread, -0.2F - 1.9F * sweep};
    const Strokes wing = {{shoulder, wrist, 1, 0.8F},
                          {wrist, tip, 0.8F, 0.15F},
                          {{0.5F, 0.3F}, (wrist + tip) * 0.5F, 0.7F, 0.5F}};
    const Strokes body = {{{0, -3}, {0, -3.9F}, 0.62F, 0.1F},
                          {{0, -1.4F}, {0, -2.9F}, 0.9F, 0.6F},
                          {{0, -0.8F}, {0, 2.2F}, 1, 0.4F},
                          {{0, 1.8F}, {0.6F, 3.9F}, 0.4F, 0.5F}};
    return [=](Vec point) {
        // Only the right half is modelled. Folding x mirrors it, so the body's last, slanting
        // stroke shows on both sides.
        const Vec half{std::abs(point.x), point.y};
        return over(WHITE * coverage(body, half), mix(rgb(0xD5DCE8), WHITE, spread) * coverage(wing, half));
    };
}

// Walks to the right; the origin is on the ground below him.
Shader pilot(float phase) {
    constexpr float THIGH = 2.2F;
    constexpr float SHIN = 2.15F;
    constexpr float ARM = 1.5F;
    // The hip bobs twice a loop, once for each step, and is highest as the legs pass. At phase 0
    // it is 4.63 above the ground, which the nearly straight leg (2.2 + 2.15) and the foot's
    // radius of 0.3 just fill; change these lengths together.
    const Vec hip{-0.1F, -4.5F - 0.13F * std::cos(4 * PI * phase)};
    const Vec neck = hip + Vec{0.25F, -2.8F};
    const Vec head = neck + Vec{0.15F, -1.4F};
    Strokes figure = {{hip, neck + Vec{0, 0.3F}, 0.7F, 0.85F}, {neck, head, 0.35F, 0.35F}};
    for (const float stride : {2 * PI * phase, 2 * PI * phase + PI}) {
        const float swing = 0.46F * std::sin(stride);
        // The knee bends most shortly before the leg passes under the hip on its way forward.
        // While the cosine is negative only 0.1 remains, for the leg that carries the weight.
        const float bend = 0.1F + 0.85F * saturate(std::cos(stride + 0.5F));
        const Vec knee = hip + heading(PI - swing - 0.3F * bend) * THIGH;
        const Vec ankle = knee + heading(PI - swing + 0.7F * bend) * SHIN;
        // The swing has the opposite sign to the leg's, so each arm goes back as its own leg goes
        // forward.
        const Vec elbow = neck + heading(PI + 1.2F * swing) * ARM;
        const Vec hand = elbow + heading(PI + 1.4F * swing - 0.45F) * ARM;
        figure.insert(figure.end(), {{hip, knee, 0.58F, 0.44F},
                                     {knee, ankle, 0.44F, 0.3F},
                                     {ankle, ankle + Vec{0.6F, 0}, 0.3F, 0.22F},
                                     {neck, elbow, 0.42F, 0.34F},
                                     {elbow, hand, 0.34F, 0.27F}});
    }
    const Strokes helmet = {{head, head, 0.95F, 0.95F}};
    return [=](Vec point) {
        const Rgba suit = mix(rgb(0x24406E), rgb(0x0A0E1C), ramp(-4.5F, 0, point.y));
        return over(WHITE * coverage(helmet, point), suit * coverage(figure, point));
    };
}

// A splinter with a dark face and a glinting one, so that it shows against every sky.
Rgba shard(Vec point) {
    float distance = -1;
    // The largest of three distances to straight edges gives a triangle; the circle of 1.4 below
    // trims its corners to fit the picture of 3 by 3.
    for (const auto& [angle, reach] : {std::pair{1.0F, 0.65F}, {2.9F, 1.05F}, {4.9F, 0.7F}})
        distance = std::max(distance, point.dot(heading(angle)) - reach);
    return mix(rgb(0x23252E), rgb(0xFFE2A0), inside(point.dot(heading(4.4F)) + 0.1F)) *
           inside(std::max(distance, point.length() - 1.4F));
}

} // namespace

Textures figures() {
    return {
        animation({.name = "propeller_", .folders = {"mc", "battle"}, .size = {3, 20}, .frames = 6},
                  [](float phase) { return propeller(2, phase); }),
        animation({.name = "bomberPropeller_", .folders = {"battle"}, .size = {3, 20}, .frames = 6},
                  [](float phase) { return propeller(3, phase); }),
        animation({.name = "pigeon_", .folders = {"bomber2"}, .size = {12, 12}, .frames = 20}, pigeon),
        animation({.name = "pilot_", .folders = {"mc"}, .size = {6, 10}, .origin = {3, 10}, .frames = 24},
                  pilot),
        still({.name = "machineGunShard_x1", .folders = {"battle"}, .size = {3, 3}}, shard),
    };
}

} // namespace bake::effects
