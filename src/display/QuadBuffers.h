#pragma once

#include "platform/Gpu.h"

#include <cstddef>
#include <span>

namespace qv {

// GPU buffers for a fixed number of quads, made on first use and again after a lost context.
class QuadBuffers {
public:
    // A quad's vertices are its top left, top right, bottom left and bottom right.
    static constexpr std::size_t VERTICES_PER_QUAD = 4;

    QuadBuffers(Gpu& gpu, std::size_t quadCapacity) : gpu(gpu), capacity(quadCapacity) {}
    QuadBuffers(const QuadBuffers&) = delete;
    QuadBuffers& operator=(const QuadBuffers&) = delete;
    ~QuadBuffers();

    // Uploads the vertices and draws them in one call, which is given complete but for its buffers.
    void draw(std::span<const Vertex> vertices, DrawCall call);

private:
    bool isCreated() const { return vertexBuffer != BufferId::None && generation == gpu.generation(); }
    void create();

    Gpu& gpu;
    std::size_t capacity;
    int generation = 0;
    BufferId vertexBuffer{};
    BufferId indexBuffer{};
};

} // namespace qv
