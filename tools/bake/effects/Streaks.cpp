#include "bake/effects/Effects.h"
#include "bake/effects/Noise.h"

namespace bake::effects {
namespace {

// A shader of the picture's own proportions: `across` runs from -1 to 1, `down` from 0 to 1.
TextureSource streak(Effect effect, Rgba (*shade)(float across, float down)) {
    effect.origin.y = 0;
    return still(effect, [shade, size = effect.size](Vec point) {
        return shade(2 * point.x / size.x, point.y / size.y);
    });
}

Rgba tracer(float across, float down) {
    const float width = std::sqrt(ramp(0, 0.04F, down)) * (1 - 0.6F * down);
    const float core = smoothRamp(width, 0.45F * width, std::abs(across));
    return fire(0.62F + 0.42F * core - 0.22F * down) * (core * ramp(1, 0.35F, down));
}

// Soft at both ends too, so that the pieces of a streak melt into each other.
Rgba wingtipVapour(float across, float down) {
    return WHITE * (0.75F * smoothRamp(1, 0, std::abs(across)) * smoothRamp(1, 0, std::abs(2 * down - 1)));
}

// A spark of burning fuse, then thin white smoke.
Rgba shellTrace(float across, float down) {
    const float width = std::lerp(0.6F, 1.0F, ramp(0, 0.4F, down));
    const float core = smoothRamp(width, 0.2F * width, std::abs(across));
    const Rgba smoke = WHITE * (0.75F * (1 - down));
    return mix(fire(0.6F + 0.45F * core - down), smoke, smoothRamp(0.1F, 0.4F, down)) *
           (core * smoothRamp(1, 0.6F, down));
}

// Glowing air streams off the warhead's rim and closes behind it.
Rgba warheadWake(float across, float down) {
    const float side = std::abs(across) / (1 - 0.55F * down);
    const float strands = turbulence({3.5F * across / (1 - 0.55F * down), 1.2F * down}, 6);
    const float glow = (0.6F + 0.4F * bell(side - 0.65F, 0.3F) + 0.22F * strands) * (1 - down);
    return fire(0.36F + 0.72F * glow) * (smoothRamp(1, 0.75F, side) * smoothRamp(0, 0.7F, glow));
}

Rgba searchBeam(float across, float down) {
    const float side = std::abs(across) / std::lerp(1.0F, 0.04F, down);
    const float beam = 0.6F * smoothRamp(1, 0.8F, side) + 0.4F * bell(side, 0.45F);
    return rgb(0xD6E6FF) * (0.55F * beam * std::pow(down, 1.1F));
}

} // namespace

Textures streaks() {
    return {
        streak({.name = "machineGunBullet_x3", .folders = {"mc", "battle"}, .size = {3, 50}}, tracer),
        streak({.name = "trail_x1", .folders = {"battle"}, .size = {2, 2}}, wingtipVapour),
        streak({.name = "shellTrace_x3", .folders = {"bomber0", "bomber1", "bomber2"}, .size = {4.67F, 50}},
               shellTrace),
        streak({.name = "fau2HeadStream_x3", .folders = {"bomber2"}, .size = {18, 40}}, warheadWake),
        streak({.name = "searchLight_x15", .folders = {"bomber0", "bomber1"}, .size = {60, 320}}, searchBeam),
    };
}

} // namespace bake::effects
