#pragma once

#include "desktop/graphics/Viewport.h"
#include "platform/Gpu.h"

#include <unordered_map>

namespace qv {

// Draws with whichever OpenGL ES 2 context is current.
class GlGpu final : public Gpu {
public:
    void setViewport(Viewport area) { viewport = area; }
    // A new context has taken the place of a lost one.
    void contextReplaced();
    // What has been drawn into the viewport, opaque.
    Bitmap readPixels() const;

    int generation() const override { return contextsLost; }
    TextureId createTexture(const Bitmap& bitmap) override;
    BufferId createBuffer(BufferKind kind, std::size_t bytes) override;
    ProgramId createProgram(std::string_view vertexStage, std::string_view fragmentStage) override;
    void destroy(TextureId texture) override;
    void destroy(BufferId buffer) override;
    void destroy(ProgramId program) override;
    void upload(BufferId buffer, std::span<const std::byte> bytes) override;
    void beginFrame(int logicalWidth, int logicalHeight) override;
    void draw(const DrawCall& call) override;

private:
    struct Uniforms {
        int matrix = -1;
        int color = -1;
    };

    void applyScissor(const std::optional<Scissor>& scissor) const;

    Viewport viewport;
    ScreenSize logical;
    int contextsLost = 0;
    std::unordered_map<BufferId, BufferKind> bufferKinds;
    std::unordered_map<ProgramId, Uniforms> uniforms;
};

} // namespace qv
