/*
 * Keeps account of GPU resources and draw calls, and rejects uses of resources it does not know.
 * It works alone with ids of its own, or passes the calls on to an attached GPU and records the
 * ids that one returns. Uploads and draws are checked against these records first, so a faulty
 * call throws before it is passed on.
 */
#include "headless/CountingGpu.h"

namespace qv {

namespace {

constexpr std::size_t BYTES_PER_PIXEL = 4;

void require(bool condition, const char* fault) {
    if (!condition)
        throw std::logic_error(fault);
}

} // namespace

std::size_t CountingGpu::textureBytes() const {
    std::size_t total = 0;
    for (const auto& [texture, bytes] : textures)
        total += bytes;
    return total;
}

void CountingGpu::loseContext() {
    ++contextsLost;
    textures.clear();
    buffers.clear();
    programs.clear();
}

void CountingGpu::attach(Gpu& realGpu) {
    // Ids handed out before mean nothing to the new GPU, so they are forgotten, which also counts
    // as a lost context.
    loseContext();
    real = &realGpu;
}

TextureId CountingGpu::createTexture(const Bitmap& bitmap) {
    const TextureId texture = real != nullptr ? real->createTexture(bitmap) : TextureId{++lastId};
    // A bitmap of 256 by 128 counts as 131072 bytes.
    textures[texture] = BYTES_PER_PIXEL * bitmap.width * bitmap.height;
    return texture;
}

BufferId CountingGpu::createBuffer(BufferKind kind, std::size_t bytes) {
    const BufferId buffer = real != nullptr ? real->createBuffer(kind, bytes) : BufferId{++lastId};
    buffers[buffer] = bytes;
    return buffer;
}

ProgramId CountingGpu::createProgram(std::string_view vertexStage, std::string_view fragmentStage) {
    const ProgramId program =
        real != nullptr ? real->createProgram(vertexStage, fragmentStage) : ProgramId{++lastId};
    programs[program] = vertexStage.size() + fragmentStage.size();
    return program;
}

void CountingGpu::upload(BufferId buffer, std::span<const std::byte> bytes) {
    require(buffers.contains(buffer), "upload to a buffer that is gone");
    // The lookup would insert a missing buffer, so the check above has to come first.
    require(bytes.size() <= buffers[buffer], "upload of more than the buffer holds");
    if (real != nullptr)
        real->upload(buffer, bytes);
}

void CountingGpu::beginFrame(int logicalWidth, int logicalHeight) {
    ++framesBegun;
    drawCallsInFrame = 0;
    if (real != nullptr)
        real->beginFrame(logicalWidth, logicalHeight);
}

void CountingGpu::draw(const DrawCall& call) {
    require(programs.contains(call.program), "draw call with a program that is gone");
    require(buffers.contains(call.vertices) && buffers.contains(call.indices),
            "draw call with a buffer that is gone");
    require(call.texture == TextureId::None || textures.contains(call.texture),
            "draw call with a texture that is gone");
    // Counts only calls that passed the checks, and beginFrame() starts again from 0.
    ++drawCallsInFrame;
    if (real != nullptr)
        real->draw(call);
}

} // namespace qv
