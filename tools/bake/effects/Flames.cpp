#include "bake/effects/Effects.h"
#include "bake/effects/Noise.h"

namespace bake::effects {
namespace {

// A flame of the given intensity: none at 0, a thin orange skin, and white from 1.
Rgba flame(float intensity) {
    return fire(0.48F + 0.52F * intensity) * smoothRamp(0, 0.22F, intensity);
}

// Eddies that stream along a flame, and are back where they began after one loop.
float eddies(Vec point, float phase, std::uint32_t seed) {
    return turbulence({point.x, point.y - phase * NOISE_PERIOD}, seed);
}

// The intensity of a pointed leaf of fire that grows from the origin to `tip`.
float petal(Vec point, Vec tip, float halfWidth) {
    const float along = point.dot(tip) / tip.dot(tip);
    if (along <= 0 || along >= 1)
        return 0;
    const float width = halfWidth * std::pow(std::sin(PI * std::pow(along, 0.6F)), 1.3F);
    const float across = (point - tip * along).length() / std::max(width, 1e-3F);
    return saturate(1 - across * across) * (1.35F - 0.8F * along);
}

// One shot: it leaps from the muzzle with a jet to each side, then tears loose and dies.
Shader muzzleFlame(Vec room, float phase) {
    const float length = room.y * std::lerp(0.72F, 1.0F, ramp(0, 0.2F, phase)) * (1 - 0.55F * phase * phase);
    const float body = room.x * (0.72F - 0.45F * phase);
    const Vec side = Vec{room.x * 1.1F, -room.y * 0.28F} * ramp(0.9F, 0.1F, phase);
    return [=](Vec point) {
        const float lick = eddies({point.x * 0.35F, point.y * -0.16F}, phase, 21) * ramp(0, -room.y, point.y);
        const float main = petal({point.x + 1.3F * lick, point.y}, {0, -length}, body);
        const float sides = petal({std::abs(point.x), point.y}, side, 0.9F);
        return flame(std::max(main, sides) * (1.1F - 0.45F * phase));
    };
}

struct Jet {
    Vec room;       // half the width, and the length
    float diamonds; // shock diamonds along the whole length
    float pulse;    // how much the length varies in a loop
};

// A plume that hangs from the origin, with a train of shock diamonds in its core.
Shader jet(const Jet& shape, float phase) {
    const float length = shape.room.y * (1 - shape.pulse * (0.5F - 0.5F * std::cos(2 * PI * phase)));
    return [=](Vec point) {
        const float along = saturate(point.y / length);
        const float lick = eddies({1.2F * point.x / shape.room.x, along * shape.diamonds}, phase, 33) * along;
        const float width = std::lerp(0.62F, 1.04F, smoothRamp(0, 0.2F, along)) * (1 - along * along) + 1e-3F;
        const float across = std::abs(point.x / shape.room.x + 0.14F * lick) / width;
        const float sheath = saturate(1 - across * across) * (0.95F - 0.8F * along + 0.25F * lick) *
                             (1 - along * along * along);
        const float beat = std::abs(std::cos(PI * along * shape.diamonds));
        const float core =
            smoothRamp(0.25F, -0.1F, across - (0.15F + 0.4F * beat)) * ramp(0.85F, 0.3F, along);
        return over(WHITE * core, flame(sheath));
    };
}

// Gas that leaves a hole as a thin, hot jet and tears into ragged flames as it slows.
Shader gasFlame(float phase) {
    static constexpr Vec ROOM = {6.4F, 59};
    return [phase](Vec point) {
        const float along = saturate(-point.y / ROOM.y);
        const Vec flow{point.x * 0.3F, 9 * std::pow(along, 0.75F)};
        const float across = point.x / ROOM.x + 0.3F * along * eddies(flow, phase, 41);
        const float width = 0.14F + 0.72F * std::sin(PI * 0.8F * along);
        const float fuel = (1 - across * across / (width * width)) * (1.3F - along);
        const float intensity = fuel - 0.32F * along + 0.5F * along * eddies(flow, phase, 42);
        return fire(0.34F + 0.62F * intensity) *
               (smoothRamp(0, 0.1F, intensity) * ramp(1, 0.9F, along) * inside(std::abs(point.x) - ROOM.x));
    };
}

Textures gun(const char* name, const char* emptyName, const std::vector<std::string>& folders, Vec size) {
    constexpr float MUZZLE_MARGIN = 1;
    const Vec room{size.x / 2, size.y - MUZZLE_MARGIN};
    return {animation({.name = name, .folders = folders, .size = size, .origin = room, .frames = 5},
                      [room](float phase) { return muzzleFlame(room, phase); }),
            still({.name = emptyName, .folders = folders, .size = size}, [](Vec) { return Rgba{}; })};
}

TextureSource exhaust(Effect effect, float diamonds, float pulse) {
    effect.origin.y = 0;
    const Jet shape{.room = {effect.size.x / 2, effect.size.y}, .diamonds = diamonds, .pulse = pulse};
    return animation(effect, [shape](float phase) { return jet(shape, phase); });
}

} // namespace

Textures flames() {
    Textures result = {
        exhaust({.name = "jetStream_", .folders = {"mc", "battle"}, .size = {4.67F, 26}, .frames = 6}, 5,
                0.16F),
        exhaust({.name = "jetStreamBottom_", .folders = {"cruiserockets"}, .size = {4, 26}, .frames = 6}, 3,
                0.4F),
        exhaust({.name = "fau2JetStream_x3", .folders = {"mc", "bomber2"}, .size = {14, 110}}, 7, 0),
        animation({.name = "zeppelin0Stream_",
                   .folders = {"zeppelin_fighter4"},
                   .size = {13.33F, 60},
                   .origin = {6.67F, 60},
                   .frames = 12},
                  gasFlame),
    };
    for (const Textures& pair :
         {gun("machineGunFire_", "machineGunFireEmpty_x3", {"mc", "battle"}, {10, 34}),
          gun("bomberMachineGunFire_", "bomberMachineGunFireEmpty_x3", {"battle"}, {9, 30})})
        result.insert(result.end(), pair.begin(), pair.end());
    return result;
}

} // namespace bake::effects
