/*
 * Keeps a capped set of smoke puffs and draws them in a single batch. addParticle stores a puff,
 * advance ages the set once per clock tick and rebuilds the vertices, and draw just submits what
 * advance left. The whole node shifts with MC_MOVED, so puffs are kept in its own coordinates.
 */
#include "battle/Smokes.h"

#include "app/Root.h"
#include "display/Renderer.h"
#include "display/Stage.h"
#include "world/Heading.h"

namespace qv {
namespace {

constexpr double TEXTURE_ZOOM = 3; // the puff is stored small
constexpr double SPIN = 0.05;      // radians a frame
constexpr double DRIFT_DECAY = 0.8;
constexpr double FAINTEST = 0.005;

// A vertex carries only an opacity; the colour is the texture's own.
constexpr std::string_view VERTEX_STAGE = R"(
uniform mat4 uMatrix;
uniform vec4 uColor;
attribute vec2 aPosition;
attribute vec4 aColor;
attribute vec2 aTexCoord;
varying vec4 vColor;
varying vec2 vTexCoord;
void main() {
    gl_Position = uMatrix * vec4(aPosition, 0.0, 1.0);
    vColor = uColor * aColor.a;
    vTexCoord = aTexCoord;
})";

} // namespace

void SmokeParticle::step() {
    if (drift.x != 0) {
        centre = centre + drift;
        // The steps shrink by a fifth each time, so a puff travels about five times its first
        // drift in all.
        drift = drift * DRIFT_DECAY;
    }
    scale += incScale;
    rotation += incRot;
}

double SmokeParticle::opacity() const {
    // The cube makes the fade fast at first: halfway through, the opacity is 0.125. It drops below
    // FAINTEST with about a sixth of the time left, at count 85 of 102.
    const double left = 1 - static_cast<double>(cnt) / tweenDuration;
    return left * left * left;
}

Smokes::Smokes(int smokesNumMax)
    : Animation(this), texture(Root::assetsGame->texture("smoke_x1")), smokesNumMax(smokesNumMax),
      buffers(platform().gpu, smokesNumMax) {
    particlesInUseArr.reserve(smokesNumMax);
    vertexData.reserve(smokesNumMax * QuadBuffers::VERTICES_PER_QUAD);
    subscribe<&Node::moveBy>(MC_MOVED);
    stage().clock().add(*this);
}

void Smokes::addParticle(const SmokeData& data) {
    // The GPU buffers are sized for this many quads, so a new puff is dropped when the set is
    // full.
    if (particlesInUseArr.size() == smokesNumMax)
        return;
    // One random number sets the offset, the starting angle and the direction of spin: 0.9 gives a
    // jitter of 2, an angle of 2.5 and a positive spin. The lifetime runs from 102 frames at shade
    // 0 down to 24 at shade 1.
    const double jitter = 5 * data.rnd - 2.5;
    particlesInUseArr.push_back({.tweenDuration = whole(102 - 78 * data.shade),
                                 .incScale = data.growth,
                                 .incRot = jitter > 0 ? SPIN : -SPIN,
                                 .centre = data.point - position() + Point{jitter, jitter},
                                 .rotation = 1.25 * jitter,
                                 .scale = data.scale + 0.2 * data.shade,
                                 .drift = data.drift});
}

void Smokes::advance() {
    // Faded puffs go before the vertices are built, so none reaches the end of its duration and
    // the opacity stays positive.
    std::erase_if(particlesInUseArr,
                  [](const SmokeParticle& particle) { return particle.opacity() < FAINTEST; });
    vertexData.clear();
    for (SmokeParticle& particle : particlesInUseArr) {
        particle.step();
        appendQuad(particle);
        // Counted after the quad is made, so a new puff is first drawn at full opacity.
        ++particle.cnt;
    }
}

void Smokes::appendQuad(const SmokeParticle& particle) {
    const int halfWidth = whole(TEXTURE_ZOOM * texture.width * particle.scale) / 2;
    const int halfHeight = whole(TEXTURE_ZOOM * texture.height * particle.scale) / 2;
    const Heading heading(particle.rotation);
    const auto opacity = static_cast<float>(particle.opacity());

    // The picture is trimmed, so its pixels fill only a part of the puff.
    const std::array<Point, 4> corners = texture.content.corners();
    const std::array<Point, 4> uvs = texture.uv.corners();
    // Maps texture pixels to offsets from the centre of the puff: with a width of 32 and a half
    // width of 24, a corner at 8 lands at -12. The offset is turned before the centre is added, so
    // the puff spins in place.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point local{(2 * corners[i].x / texture.width - 1) * halfWidth,
                          (2 * corners[i].y / texture.height - 1) * halfHeight};
        const Point corner = particle.centre + heading.turn(local);
        vertexData.push_back({.x = static_cast<float>(corner.x),
                              .y = static_cast<float>(corner.y),
                              .a = opacity,
                              .u = static_cast<float>(uvs[i].x),
                              .v = static_cast<float>(uvs[i].y)});
    }
}

void Smokes::draw(Renderer& renderer, const DrawState& state) const {
    if (vertexData.empty())
        return;
    const ProgramSource program{"smoke", VERTEX_STAGE, Renderer::IMAGE_PROGRAM.fragmentStage};
    renderer.drawOwnBatch(state, buffers, vertexData, program, *texture.page);
}

} // namespace qv
