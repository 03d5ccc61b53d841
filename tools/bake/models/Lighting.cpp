/*
 * Works out the light at a point of skin and the colour a material takes in it. The constructor
 * derives fixed directions from the sun and the viewer, at() weighs a normal against them, and
 * on() applies the outcome to a paint. Since the light knows nothing of the paint, one
 * Illumination can serve several materials.
 */
#include "bake/models/Lighting.h"

namespace bake::models {

namespace {

constexpr Vec3 SUN_COLOUR{0.53F, 0.48F, 0.38F};
constexpr Vec3 SKY_COLOUR{0.5F, 0.54F, 0.63F};
constexpr Vec3 BOUNCE_COLOUR{0.19F, 0.19F, 0.2F};
constexpr Vec3 GLINT_COLOUR{1, 0.97F, 0.9F};
constexpr Vec3 SHEEN_COLOUR{0.15F, 0.17F, 0.22F};
constexpr Vec3 MIRRORED_SKY{0.24F, 0.36F, 0.42F};
constexpr float LIGHT_IN_SHADOW = 0.25F; // the share of the sun that a cast shadow keeps
constexpr float LIGHT_IN_CORNERS = 0.4F; // the share of the sky that a closed corner keeps
constexpr float GLINT_STRENGTH = 0.7F;

// value ^ (2 ^ squarings)
float sharpened(float value, int squarings) {
    for (int i = 0; i < squarings; ++i)
        value *= value;
    return value;
}

} // namespace

// A glow of 1 replaces the diffuse light with plain white, so the paint shows its own colour even
// in shade. The sum can exceed 1; Exposure::lit clamps it.
Vec3 Illumination::on(const Material& material) const {
    return material.colour * mix(diffuse, {1, 1, 1}, material.glow) + glint * material.gloss +
           mirrored * material.glass;
}

// The later directions are built from the earlier members, so the order of declaration matters.
// Taking away the sun's share along the view leaves `skyward` at right angles to it, provided
// `viewer` has length 1.
Lighting::Lighting(Vec3 towardSun, Vec3 towardViewer)
    : sun(towardSun), viewer(towardViewer), halfway(unit(sun + viewer)),
      skyward(unit(sun - viewer * dot(sun, viewer))), bounce(unit(viewer * 0.5F - skyward)) {}

Illumination Lighting::at(Vec3 normal, float sunlit, float openness) const {
    const float sunshine =
        smoothStep(-0.25F, 1.1F, dot(normal, sun)) * std::lerp(LIGHT_IN_SHADOW, 1.F, sunlit);
    const float skylight = std::lerp(LIGHT_IN_CORNERS, 1.F, openness);
    const float aligned = std::max(dot(normal, halfway), 0.F);
    const float facing = std::abs(dot(normal, viewer));
    const Vec3 ambient = SKY_COLOUR + BOUNCE_COLOUR * std::max(dot(normal, bounce), 0.F);
    // Three squarings give the 8th power and seven the 128th: an alignment of 0.95 still yields
    // 0.66 of the broad sheen but only about 0.001 of the tight glint.
    const float sheen = sharpened(aligned, 3) * sunlit + sharpened(1 - facing, 1) * openness;
    return {.diffuse = SUN_COLOUR * sunshine + ambient * skylight,
            .glint = GLINT_COLOUR * (GLINT_STRENGTH * sharpened(aligned, 7) * sunlit) + SHEEN_COLOUR * sheen,
            .mirrored = MIRRORED_SKY * smoothStep(0.05F, 0.6F, dot(normal, skyward)) +
                        GLINT_COLOUR * (smoothStep(0.975F, 0.995F, aligned) * 0.45F * sunlit),
            .facing = facing};
}

} // namespace bake::models
