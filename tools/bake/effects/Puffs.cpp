#include "bake/effects/Billows.h"
#include "bake/effects/Effects.h"
#include "bake/effects/Noise.h"

namespace bake::effects {
namespace {

struct Puff {
    Rgba crease;
    Rgba crown;
    float softness; // of the outline, as a share of the radius
    std::uint32_t seed;
    float reach = 1; // of its lobes; less leaves it lopsided in its picture, so that it sways as it spins
};

// A ring of lobes round a large one. It is lit from the front, because the game spins its puffs.
TextureSource puff(const Effect& effect, const Puff& look) {
    constexpr int LOBES = 7;
    constexpr float RADIUS = 15; // the cloud is modelled at this size, and scaled to the picture
    Dice dice(look.seed);
    Billows cloud{.lobes = {{.radius = 0.72F * RADIUS}},
                  .roughness = 0.6F,
                  .softness = look.softness * RADIUS,
                  .seed = look.seed};
    for (int i = 0; i < LOBES; ++i) {
        const float radius = RADIUS * dice.between(0.36F, 0.52F);
        const Vec direction = heading(2 * PI * (i + dice.between(-0.15F, 0.15F)) / LOBES);
        cloud.lobes.push_back({.centre = direction * (0.98F * RADIUS - radius),
                               .radius = radius,
                               .height = dice.between(0, 3)});
    }
    const Vec centre{0, (1 - look.reach) * effect.size.x / 2};
    return still(effect, [=, zoom = 2 * RADIUS / (look.reach * effect.size.x)](Vec point) {
        const auto [heat, coverage] = cloud.at((point - centre) * zoom);
        return mix(look.crease, look.crown, ramp(-0.12F, 0.1F, heat)) * coverage;
    });
}

} // namespace

Textures puffs() {
    return {
        puff({.name = "smoke_x1", .folders = {"mc", "battle"}, .size = {10, 10}},
             {.crease = rgb(0x1D1E25), .crown = rgb(0x34363F), .softness = 0.42F, .seed = 2}),
        puff({.name = "fireLevelSmoke_x3", .folders = {"mc"}, .size = {30, 30}},
             {.crease = rgb(0x707070), .crown = WHITE, .softness = 0.42F, .seed = 5, .reach = 0.8F}),
        puff({.name = "mushroomParticle_x3", .folders = {"bomber2"}, .size = {28, 28}},
             {.crease = rgb(0xA89CA4), .crown = WHITE, .softness = 0.1F, .seed = 8}),
    };
}

} // namespace bake::effects
