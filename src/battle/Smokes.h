#pragma once

#include "display/Node.h"
#include "display/QuadBuffers.h"
#include "display/Texture.h"
#include "world/Events.h"

#include <vector>

namespace qv {

struct SmokeParticle {
    int cnt = 1;           // frames lived
    int tweenDuration = 0; // the nominal life, in frames
    double incScale = 0;
    double incRot = 0;
    Point centre; // in the batch's frame
    double rotation = 0;
    double scale = 0;
    Point drift;

    void step();
    double opacity() const;
};

// Every puff of smoke in the battle. They are plain records, drawn together in one call.
class Smokes : public Node, private Animation {
public:
    explicit Smokes(int smokesNumMax);

    // Dropped if the batch is full.
    void addParticle(const SmokeData& data);

    const std::vector<SmokeParticle>& particles() const { return particlesInUseArr; }

private:
    void advance() override;
    void appendQuad(const SmokeParticle& particle);
    void draw(Renderer& renderer, const DrawState& state) const override;

    Texture texture;
    std::size_t smokesNumMax;
    std::vector<SmokeParticle> particlesInUseArr; // oldest first
    std::vector<Vertex> vertexData;
    mutable QuadBuffers buffers;
};

} // namespace qv
