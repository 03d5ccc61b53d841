#include "bake/effects/Billows.h"
#include "bake/effects/Effects.h"
#include "bake/effects/Noise.h"

namespace bake::effects {
namespace {

// Spreads any number of directions evenly round a circle.
constexpr float GOLDEN_ANGLE = 2.39996F;

using Strokes = std::vector<Stroke>;

// Fire is solid; the smoke it leaves lets the sky through.
Rgba burning(const Billows& cloud, Vec point, float smokeOpacity) {
    const auto [heat, coverage] = cloud.at(point);
    return fire(heat) * (coverage * std::lerp(smokeOpacity, 1.0F, smoothRamp(0.12F, 0.36F, heat)));
}

// White-hot along the middle of each stroke, and of the given heat at its edge.
Rgba glowing(const Strokes& strokes, Vec point, float edgeHeat) {
    float distance = 1;
    for (const Stroke& stroke : strokes)
        distance = std::min(distance, stroke.distance(point));
    return fire(edgeHeat - 0.35F * distance) * inside(distance);
}

Rgba halo(Vec point, float radius, float strength) {
    const float nearness = ramp(radius, 0, point.length());
    return fire(0.6F + 0.4F * nearness) * saturate(strength * nearness * nearness);
}

struct Spray {
    int count;
    float reach;
    float radius; // of each ray, where it is widest
    std::uint32_t seed;
};

// The spikes of the first flash.
Strokes star(const Spray& spray) {
    Dice dice(spray.seed);
    Strokes spikes;
    for (int i = 0; i < spray.count; ++i) {
        const float angle = 2 * PI * (i + dice.between(-0.25F, 0.25F)) / spray.count;
        const float length = spray.reach * (i % 2 == 0 ? dice.between(0.8F, 1) : dice.between(0.45F, 0.65F));
        spikes.push_back(
            {.from = {}, .to = heading(angle) * length, .fromRadius = spray.radius, .toRadius = -0.1F});
    }
    return spikes;
}

// Sparks that shoot out, slow down and are caught up by their own tails.
Strokes sparks(const Spray& spray, float age) {
    Dice dice(spray.seed);
    Strokes result;
    for (int i = 0; i < spray.count; ++i) {
        const Vec path =
            heading(i * GOLDEN_ANGLE + dice.between(0, 0.6F)) * (spray.reach * dice.between(0.65F, 1));
        const float t = age / dice.between(0.7F, 1.1F);
        if (t < 1)
            result.push_back({.from = path * easeOut(t - 0.2F, 2.4F),
                              .to = path * easeOut(t + 0.12F, 2.4F),
                              .fromRadius = -0.1F,
                              .toRadius = spray.radius * (1 - t * t)});
    }
    return result;
}

struct Fireball {
    float heat;  // at its heart, when it is born
    float reach; // of the outermost lobes' centres
    std::uint32_t seed;
};

// Lobes on a dome: large and hot in the middle, small and quick to cool at the rim.
Billows fireballCloud(const Fireball& ball, float age) {
    constexpr int LOBES = 54;
    Dice dice(ball.seed);
    Billows cloud{.grain = 9, .roughness = 0.6F + 1.5F * age, .drift = {6 * age, 4 * age}, .seed = ball.seed};
    const float growth = std::lerp(0.3F, 1.0F, easeOut(age * 1.1F, 3));
    for (int i = 0; i < LOBES; ++i) {
        const float out = std::sqrt((i + 0.3F) / LOBES);
        const Vec direction = heading(i * GOLDEN_ANGLE + dice.between(-0.3F, 0.3F));
        const float distance = ball.reach * out * dice.between(0.8F, 1.05F);
        const float radius = std::lerp(13.0F, 6.0F, out) * dice.between(0.7F, 1.25F);
        const float decay = ramp(0.4F + 0.1F * out, 1.02F, age + dice.between(-0.05F, 0.07F));
        cloud.lobes.push_back(
            {.centre = direction * (distance * (growth + 0.12F * decay * (1 - out))),
             .radius = radius * growth * (1 - 0.45F * decay * decay),
             .height = growth * 10 * (1 - out * out) + dice.between(-1.5F, 1.5F),
             .heat = ball.heat - 0.75F * age - (0.3F + 0.35F * age) * out * out + dice.between(-0.06F, 0.06F),
             .inward = direction * -1,
             .decay = decay});
    }
    return cloud;
}

Shader fireball(const Fireball& ball, float age) {
    const Billows cloud = fireballCloud(ball, age);
    const Strokes flash =
        age < 0.2F ? star({.count = 12, .reach = 30 + 70 * age, .radius = 5, .seed = ball.seed}) : Strokes{};
    const Strokes embers = sparks({.count = 22, .reach = 39, .radius = 0.75F, .seed = ball.seed}, age * 0.9F);
    return [=](Vec point) {
        Rgba colour = halo(point, std::min(40.0F, 28 + 80 * age), 3.2F * ramp(0.8F, 0.1F, age));
        colour = over(glowing(flash, point, 0.8F), colour);
        colour = over(burning(cloud, point, 0.8F) * ramp(1.25F, 0.7F, age), colour);
        return over(glowing(embers, point, 0.95F - 0.35F * age), colour);
    };
}

// A burning fragment flies up from the origin and sheds lobes, which swell, cool and break up behind it.
constexpr float TONGUE_LENGTH = 68;
constexpr float TONGUE_FLIGHT = 0.75F; // the share of the clip for which the fragment flies

Vec fragmentAt(float age) {
    const float progress = easeOut(age / TONGUE_FLIGHT, 2.6F);
    return {3.5F * progress * progress, -TONGUE_LENGTH * progress};
}

Billows tongueCloud(float age) {
    constexpr int LOBES = 64;
    Dice dice(7);
    Billows cloud{
        .grain = 5, .roughness = 0.4F + 0.9F * age, .softness = 0.5F, .drift = {0, 10 * age}, .seed = 7};
    for (int i = 0; i < LOBES; ++i) {
        const float along = (i + 0.5F) / LOBES;
        const float birth = TONGUE_FLIGHT * (1 - std::pow(1 - along * 0.99F, 1 / 2.6F));
        const float t = (age - birth) / (dice.between(0.8F, 1) * std::min(0.62F + 0.3F * along, 1 - birth));
        const float width = std::lerp(5.2F, 1.3F, along) * std::lerp(0.6F, 1.0F, smoothRamp(0, 0.25F, along));
        const Vec scatter = Vec{dice.between(-1, 1), dice.between(-0.9F, 0.3F)} * width;
        const float radius = width * dice.between(0.55F, 1.15F);
        const Billow lobe{.centre = fragmentAt(birth) + scatter * (0.9F * easeOut(t, 2)),
                          .radius =
                              radius * std::lerp(0.3F, 1.0F, easeOut(t * 2.2F, 2)) * (1 - 0.5F * t * t * t),
                          .height = dice.between(0, 2),
                          .heat = 1.08F - 1.2F * t + dice.between(-0.08F, 0.08F),
                          .inward = heading(PI + 0.9F * scatter.x / width),
                          .decay = ramp(0.4F, 1, t)};
        if (t > 0 && t < 1)
            cloud.lobes.push_back(lobe);
    }
    return cloud;
}

Shader tongue(float phase) {
    const float age = phase + 0.03F;
    const Billows cloud = tongueCloud(age);
    const float life = ramp(0.9F, 0.3F, age);
    Strokes fragments{{fragmentAt(age - 0.06F), fragmentAt(age), 0.3F * life, 1.1F * life - 0.2F}};
    for (const Vec path : {Vec{-11, -46}, Vec{12, -38}, Vec{-6, -60}})
        fragments.push_back(
            {path * easeOut(age - 0.05F, 3.5F), path * easeOut(age, 3.5F), -0.1F, 0.65F * life - 0.2F});
    return [=](Vec point) { return over(glowing(fragments, point, 0.85F), burning(cloud, point, 0.55F)); };
}

Shader hitSpark(float size, std::uint32_t seed, float age) {
    const float flare = std::lerp(0.75F, 1.0F, ramp(0, 0.125F, age)) * ramp(0.65F, 0.15F, age);
    const Strokes flash =
        flare > 0 ? star({.count = 8, .reach = size * flare, .radius = 2.6F * flare, .seed = seed})
                  : Strokes{};
    const Strokes flying = sparks({.count = 9, .reach = size - 0.5F, .radius = 0.75F, .seed = seed}, age);
    return [=](Vec point) {
        return over(over(glowing(flash, point, 0.72F), glowing(flying, point, 0.9F - 0.3F * age)),
                    halo(point, size, 1.8F * flare));
    };
}

} // namespace

Textures explosions() {
    return {
        animation({.name = "explosionTopLevel_", .folders = {"mc", "battle"}, .size = {82, 80}, .frames = 8},
                  [](float age) { return fireball({.heat = 1.25F, .reach = 29, .seed = 3}, age); }),
        animation({.name = "explosionBottomLevel_", .folders = {"battle"}, .size = {82, 80}, .frames = 8},
                  [](float age) { return fireball({.heat = 1.15F, .reach = 27, .seed = 12}, age); }),
        animation({.name = "explosionTrace_",
                   .folders = {"battle"},
                   .size = {28, 80},
                   .origin = {14, 75},
                   .frames = 24},
                  tongue),
        animation({.name = "machineGunFlash_", .folders = {"mc", "battle"}, .size = {24, 24}, .frames = 8},
                  [](float age) { return hitSpark(11.5F, 5, age); }),
        animation({.name = "bomberMachineGunFlash_", .folders = {"battle"}, .size = {26, 26}, .frames = 8},
                  [](float age) { return hitSpark(12.5F, 9, age); }),
    };
}

} // namespace bake::effects
