/*
 * Draws quads as indexed triangles from one vertex and one index buffer. The index pattern is the
 * same for every batch, so it is uploaded once per creation, while each draw uploads its vertices
 * and completes the call.
 */
#include "display/QuadBuffers.h"

#include <vector>

namespace qv {
namespace {

// The two triangles share the edge from top right to bottom left; quad 1 gets 4, 5, 6, 5, 7, 6.
constexpr std::array<std::size_t, 6> QUAD_INDICES{0, 1, 2, 1, 3, 2};

} // namespace

QuadBuffers::~QuadBuffers() {
    if (!isCreated())
        return;
    gpu.destroy(vertexBuffer);
    gpu.destroy(indexBuffer);
}

void QuadBuffers::create() {
    std::vector<Index> indices;
    indices.reserve(capacity * QUAD_INDICES.size());
    for (std::size_t quad = 0; quad < capacity; ++quad)
        for (const std::size_t corner : QUAD_INDICES)
            indices.push_back(static_cast<Index>(quad * VERTICES_PER_QUAD + corner));

    generation = gpu.generation();
    vertexBuffer = gpu.createBuffer(BufferKind::Vertices, capacity * VERTICES_PER_QUAD * sizeof(Vertex));
    indexBuffer = gpu.createBuffer(BufferKind::Indices, indices.size() * sizeof(Index));
    gpu.upload(indexBuffer, std::as_bytes(std::span(indices)));
}

void QuadBuffers::draw(std::span<const Vertex> vertices, DrawCall call) {
    if (!isCreated())
        create();
    gpu.upload(vertexBuffer, std::as_bytes(vertices));
    call.vertices = vertexBuffer;
    call.indices = indexBuffer;
    // Two quads are 8 vertices and so 12 indices.
    call.indexCount = static_cast<int>(vertices.size() / VERTICES_PER_QUAD * QUAD_INDICES.size());
    gpu.draw(call);
}

} // namespace qv
