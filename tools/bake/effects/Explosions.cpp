#include "bake/effects/Billows.h"
#include "bake/effects/Effects.h"
#include "bake/effects/Noise.h"

namespace bake::effects {
namespace {

// Spreads any number of directions evenly round a circle.
constexpr float GOLDEN_ANGLE = 2.39996F;

// A radius just below 0 brings a stroke to a needle point.
constexpr float POINTED = -0.2F;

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

// The glow about a flash. Once the fireball starts to burn through, it has cooled to smoke: a fading glow
// would show in the holes as a pale haze.
Rgba halo(Vec point, float radius, float strength, float cooling = 0) {
    const float nearness = ramp(radius, 0, point.length());
    return fire(0.5F + 0.55F * nearness - cooling) * saturate(strength * nearness * nearness);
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
            {.from = {}, .to = heading(angle) * length, .fromRadius = spray.radius, .toRadius = POINTED});
    }
    return spikes;
}

// Sparks that shoot out, slow down and are caught up by their own tails.
Strokes sparks(const Spray& spray, float age) {
    Dice dice(spray.seed);
    Strokes result;
    for (int i = 0; i < spray.count; ++i) {
        const Vec direction = heading(i * GOLDEN_ANGLE + dice.between(0, 0.6F));
        const Vec path = direction * (spray.reach * dice.between(0.7F, 1));
        const float t = age / dice.between(0.7F, 1.1F);
        if (t >= 1)
            continue;
        const Vec tail = path * easeOut(t - 0.15F, 2.6F);
        const Vec tip = path * easeOut(t + 0.15F, 2.6F);
        const Vec belly = tail * 0.25F + tip * 0.75F;
        const float radius = spray.radius * (1 - t * t);
        result.insert(result.end(), {{belly, tail, radius, POINTED}, {belly, tip, radius, POINTED}});
    }
    return result;
}

struct Fireball {
    float heat;  // at its heart, when it is born
    float reach; // of the outermost lobes' centres
    std::uint32_t seed;
};

// Lobes on a dome, large and hot in the middle and quick to cool at the rim, with smaller ones budding on
// them. The middle holds out longest, so that the ball opens into a ring and not round a single hole.
Billows fireballCloud(const Fireball& ball, float age) {
    constexpr int LOBES = 19;
    constexpr int BUDS = 4;
    Dice dice(ball.seed);
    Billows cloud{.grain = 6,
                  .roughness = 0.8F + 1.1F * age,
                  .relief = 0.3F,
                  .drift = {6 * age, 4 * age},
                  .seed = ball.seed};
    const float growth = std::lerp(0.36F, 1.0F, easeOut(age * 1.1F, 3.4F));
    for (int i = 0; i < LOBES; ++i) {
        const float out = std::sqrt((i + 0.2F) / LOBES);
        const float angle = i * GOLDEN_ANGLE + dice.between(-0.2F, 0.2F);
        const float decay = ramp(0.5F - 0.08F * out, 1.03F, age + dice.between(-0.04F, 0.08F));
        const float distance = ball.reach * (out * dice.between(0.72F, 1.08F) + 0.4F * decay * (1 - out));
        const Billow lobe{.centre = heading(angle) * (distance * growth),
                          .radius = std::lerp(14.5F, 8.5F, out) * dice.between(0.85F, 1.15F) * growth *
                                    (1 - 0.5F * decay),
                          .height = growth * 9 * (1 - out * out),
                          .heat = ball.heat - 0.3F * age - 0.42F * decay - (0.32F + 0.25F * age) * out * out +
                                  dice.between(-0.09F, 0.09F),
                          .inward = heading(angle + PI + dice.between(-0.7F, 0.7F)),
                          .decay = decay * decay};
        cloud.lobes.push_back(lobe);
        for (int bud = 0; bud < BUDS; ++bud) {
            Billow& small = cloud.lobes.emplace_back(lobe);
            small.centre = lobe.centre +
                           heading(angle + dice.between(-1.7F, 1.7F)) * (lobe.radius * (0.7F + 0.6F * decay));
            small.radius *= dice.between(0.35F, 0.55F);
            small.height += 0.3F * lobe.radius;
            small.heat -= dice.between(0, 0.1F);
        }
    }
    return cloud;
}

Shader fireball(const Fireball& ball, float age) {
    const Billows cloud = fireballCloud(ball, age);
    const Strokes flash = age < 0.2F
                              ? star({.count = 14, .reach = 31 + 66 * age, .radius = 4.5F, .seed = ball.seed})
                              : Strokes{};
    const Strokes embers =
        sparks({.count = 26, .reach = 39.5F, .radius = 0.9F, .seed = ball.seed}, 0.1F + 0.8F * age);
    return [=](Vec point) {
        Rgba colour = halo(point, std::min(40.0F, 28 + 80 * age), 3.2F * ramp(0.8F, 0.1F, age),
                           0.9F * smoothRamp(0.5F, 0.65F, age));
        colour = over(glowing(flash, point, 0.75F), colour);
        colour = over(glowing(embers, point, 0.9F - 0.3F * age), colour);
        return over(burning(cloud, point, 0.8F), colour);
    };
}

// A burning fragment flies up from the origin and sheds lobes, which swell, cool and break up behind it.
constexpr float TONGUE_LENGTH = 69;
constexpr float TONGUE_FLIGHT = 0.62F; // the age at which it comes to rest
constexpr float TONGUE_BRAKING = 2.8F;

Vec fragmentAt(float age) {
    const float progress = easeOut(age / TONGUE_FLIGHT, TONGUE_BRAKING);
    return {6 * progress * progress, -TONGUE_LENGTH * progress};
}

Billows tongueCloud(float age) {
    constexpr int LOBES = 96;
    Dice dice(7);
    Billows cloud{.grain = 3.5F,
                  .roughness = 0.7F + 0.5F * age,
                  .softness = 0.5F + 0.6F * age,
                  .relief = 0.34F,
                  .drift = {0, 8 * age},
                  .seed = 7};
    for (int i = 0; i < LOBES; ++i) {
        const float along = std::pow((i + 0.5F) / LOBES, 0.8F);
        const float birth = TONGUE_FLIGHT * (1 - std::pow(1 - along, 1 / TONGUE_BRAKING));
        const float t = (age - birth) / (dice.between(0.75F, 1) * std::min(0.85F + 0.3F * along, 1 - birth));
        const float width = std::lerp(6.2F, 1.2F, along) * std::lerp(0.5F, 1.0F, smoothRamp(0, 0.2F, along));
        const Vec scatter{dice.between(-1, 1), dice.between(-1, 0.2F)};
        const float radius = width * dice.between(0.5F, 1) * (1 - 0.3F * std::abs(scatter.x));
        const Billow lobe{.centre = fragmentAt(birth) + scatter * ((width + 1.5F * t) * easeOut(t, 3)),
                          .radius =
                              radius * std::lerp(0.3F, 1.0F, easeOut(t * 2.5F, 2)) * (1 - 0.6F * t * t * t),
                          .height = dice.between(0, 2) + 2 * (1 - std::abs(scatter.x)),
                          .heat = 0.96F + 0.22F * along -
                                  (1.1F + 0.9F * scatter.x * scatter.x) * t * dice.between(0.8F, 1.2F),
                          .inward = heading(PI + 1.2F * scatter.x),
                          .decay = std::pow(ramp(0.4F, 1, t), 1.6F)};
        if (t > 0 && t < 1)
            cloud.lobes.push_back(lobe);
    }
    return cloud;
}

Shader tongue(float phase) {
    const float age = 0.05F + 0.76F * phase;
    const Billows cloud = tongueCloud(age);
    const float life = ramp(0.9F, 0.4F, age);
    Strokes fragments{{fragmentAt(age - 0.06F), fragmentAt(age), POINTED, 1.1F * life + POINTED}};
    for (const Vec path : {Vec{-12, -50}, Vec{13, -40}, Vec{-6, -66}})
        fragments.push_back(
            {path * easeOut(age - 0.06F, 3.5F), path * easeOut(age, 3.5F), POINTED, 0.75F * life + POINTED});
    return [=](Vec point) {
        return over(glowing(fragments, point, 0.8F), burning(cloud, point, 0.75F * ramp(1.2F, 0.4F, age)));
    };
}

Shader hitSpark(float size, std::uint32_t seed, float age) {
    const float flare = std::lerp(0.75F, 1.0F, ramp(0, 0.125F, age)) * ramp(0.75F, 0.2F, age);
    const Strokes flash =
        flare > 0 ? star({.count = 12, .reach = size * flare, .radius = 2.2F * flare, .seed = seed})
                  : Strokes{};
    const Strokes flying = sparks({.count = 11, .reach = size, .radius = 0.8F, .seed = seed}, 0.72F * age);
    return [=](Vec point) {
        return over(over(glowing(flash, point, 0.72F), glowing(flying, point, 0.9F - 0.3F * age)),
                    halo(point, size, 1.8F * flare));
    };
}

} // namespace

Textures explosions() {
    return {
        animation({.name = "explosionTopLevel_", .folders = {"mc", "battle"}, .size = {82, 80}, .frames = 8},
                  [](float age) { return fireball({.heat = 1.14F, .reach = 26, .seed = 3}, age); }),
        animation({.name = "explosionBottomLevel_", .folders = {"battle"}, .size = {82, 80}, .frames = 8},
                  [](float age) { return fireball({.heat = 1.08F, .reach = 25, .seed = 12}, age); }),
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
