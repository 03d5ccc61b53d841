#include "bake/effects/Billows.h"
#include "bake/effects/Effects.h"
#include "bake/effects/Noise.h"

namespace bake::effects {
namespace {

using Palette = Rgba (*)(float heat);

constexpr float ZOOM = 2; // pixels to a unit of the model

// An arch of lobes over the point where the stem enters the cap.
struct Tier {
    int lobes;
    Vec centre;
    Vec reach;  // half the arch's width, and its height
    float span; // to either side of straight up, in radians
    float radius;
    float height;
    float heat;
};

// From the cool crown at the back to the rim that rolls in under the fireball.
constexpr Tier TIERS[] = {
    {.lobes = 1, .centre{0, -30}, .reach{0, 0}, .span = 0, .radius = 26, .height = -20, .heat = 0.35F},
    {.lobes = 11, .centre{0, -22}, .reach{44, 30}, .span = 1.6F, .radius = 12, .height = 0, .heat = 0.42F},
    {.lobes = 9, .centre{0, -17}, .reach{40, 22}, .span = 1.5F, .radius = 12, .height = 4, .heat = 0.5F},
    {.lobes = 9, .centre{0, -7}, .reach{46, 18}, .span = 1.45F, .radius = 11, .height = 8, .heat = 0.59F},
    {.lobes = 8, .centre{0, 1}, .reach{38, 13}, .span = 1.4F, .radius = 9, .height = 12, .heat = 0.73F},
    {.lobes = 6, .centre{0, 5}, .reach{23, 7}, .span = 1.3F, .radius = 7, .height = 15, .heat = 0.88F},
    {.lobes = 3, .centre{0, 9}, .reach{7, 3}, .span = 1.2F, .radius = 6, .height = 16, .heat = 0.95F},
};

// The same fire, as it looks under a blue sky.
Rgba coldFire(float heat) {
    const Rgba dim = mix(rgb(0x04102E), rgb(0x1257B8), ramp(0, 0.35F, heat));
    const Rgba bright = mix(dim, rgb(0x5DB6F7), ramp(0.35F, 0.62F, heat));
    return mix(bright, WHITE, ramp(0.62F, 0.98F, heat));
}

Billows capBillows() {
    Dice dice(11);
    Billows cap{.grain = 7, .roughness = 1.1F, .softness = 0.35F, .relief = 0.16F, .seed = 11};
    for (const Tier& tier : TIERS) {
        for (int i = 0; i < tier.lobes; ++i) {
            const float along =
                tier.lobes > 1 ? (2 * i + dice.between(-0.4F, 0.4F)) / (tier.lobes - 1) - 1 : 0;
            const Vec out = heading(along * tier.span);
            const Vec centre = tier.centre + Vec{out.x * tier.reach.x, out.y * tier.reach.y};
            const Vec toRoot = Vec{0, 24} - centre;
            cap.lobes.push_back({.centre = centre,
                                 .radius = tier.radius * dice.between(0.85F, 1.15F),
                                 .height = tier.height + dice.between(-1, 1),
                                 .heat = tier.heat - 0.04F * along * along,
                                 .inward = toRoot * (1 / toRoot.length())});
        }
    }
    return cap;
}

TextureSource cap(const char* name, Palette palette) {
    return still({.name = name, .folders = {"bomber2"}, .size = {250, 200}, .origin = {125, 145}},
                 [palette, billows = capBillows()](Vec point) {
                     const auto [heat, coverage] = billows.at(point * (1 / ZOOM));
                     const float glow = bell(point.x, 50) * bell(point.y - 8, 19);
                     return over(palette(heat) * coverage, palette(0.75F) * (0.7F * glow));
                 });
}

} // namespace

Textures mushrooms() {
    return {cap("mushroomTopRed_x3", fire), cap("mushroomTopBlue_x3", coldFire)};
}

} // namespace bake::effects
