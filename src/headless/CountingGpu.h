#pragma once

#include "platform/Gpu.h"

#include <unordered_map>

namespace qv {

// Keeps count of what a GPU is given and throws std::logic_error on a draw call with an id that is not
// alive. It passes everything on to a real GPU if it has one; otherwise nothing is drawn.
class CountingGpu final : public Gpu {
public:
    int frames() const { return framesBegun; }
    int drawCalls() const { return drawCallsInFrame; } // of the latest frame
    std::size_t textureBytes() const;

    // Voids every id. A real GPU's context must be replaced along with it.
    void loseContext();
    // To the game this is a lost context, so it brings all it needs to the real GPU.
    void attach(Gpu& realGpu);

    int generation() const override { return contextsLost; }
    TextureId createTexture(const Bitmap& bitmap) override;
    BufferId createBuffer(BufferKind kind, std::size_t bytes) override;
    ProgramId createProgram(std::string_view vertexStage, std::string_view fragmentStage) override;
    void destroy(TextureId texture) override { release(textures, texture); }
    void destroy(BufferId buffer) override { release(buffers, buffer); }
    void destroy(ProgramId program) override { release(programs, program); }
    void upload(BufferId buffer, std::span<const std::byte> bytes) override;
    void beginFrame(int logicalWidth, int logicalHeight) override;
    void draw(const DrawCall& call) override;

private:
    template <typename Id>
    using Sizes = std::unordered_map<Id, std::size_t>; // in bytes

    template <typename Id>
    void release(Sizes<Id>& alive, Id id) {
        alive.erase(id);
        if (real != nullptr)
            real->destroy(id);
    }

    Gpu* real = nullptr;
    Sizes<TextureId> textures;
    Sizes<BufferId> buffers;
    Sizes<ProgramId> programs;
    std::uint32_t lastId = 0;
    int contextsLost = 0;
    int framesBegun = 0;
    int drawCallsInFrame = 0;
};

} // namespace qv
