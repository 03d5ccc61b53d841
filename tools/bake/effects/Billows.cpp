#include "bake/effects/Billows.h"

#include "bake/effects/Noise.h"

namespace bake::effects {
namespace {

// Heat added to a lobe's own.
constexpr float INWARD_HEAT = 0.13F;
constexpr float EDDY_HEAT = 0.1F;

// How sharply a nearer lobe hides a farther one, per pixel of height.
constexpr float CREASE = 2.2F;

// Distance from the hole that eats its way through the lobe.
float clearOfHole(const Billow& lobe, Vec offset) {
    const Vec hole = lobe.inward * (lobe.radius * 2.2F * (1 - lobe.decay) * (1 - lobe.decay));
    return (offset - hole).length() - lobe.radius * 1.05F;
}

} // namespace

Billows::Sample Billows::at(Vec point) const {
    const Vec eddyPoint = (point + drift) * (1 / grain);
    const Vec push{turbulence(eddyPoint, seed), turbulence(eddyPoint, seed + 1)};
    point = point + push * roughness;

    float clear = 1;
    float heat = 0;
    float weights = 0;
    for (const Billow& lobe : lobes) {
        const Vec offset = point - lobe.centre;
        if (offset.dot(offset) >= lobe.radius * lobe.radius)
            continue;
        float depth = lobe.radius - offset.length();
        if (lobe.decay > 0)
            depth = std::min(depth, clearOfHole(lobe, offset));
        const float coverage = smoothRamp(0, softness, depth);
        const Vec normal = offset * (1 / lobe.radius);
        const float dome = std::sqrt(saturate(1 - normal.dot(normal)));
        const float weight = coverage * std::exp(CREASE * (lobe.height + lobe.radius * dome));

        clear *= 1 - coverage;
        heat += weight * (lobe.heat + relief * (dome - 0.7F) + INWARD_HEAT * normal.dot(lobe.inward));
        weights += weight;
    }
    if (weights <= 0)
        return {};
    return {.heat = heat / weights + EDDY_HEAT * (push.x - push.y), .coverage = 1 - clear};
}

} // namespace bake::effects
