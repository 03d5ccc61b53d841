#pragma once

#include "platform/Files.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace qv {

enum class TextureId : std::uint32_t { None };
enum class BufferId : std::uint32_t { None };
enum class ProgramId : std::uint32_t { None };

enum class BufferKind { Vertices, Indices };

// The one vertex layout. Programs read it as aPosition, aColor (premultiplied) and aTexCoord.
struct Vertex {
    float x = 0, y = 0;
    float r = 0, g = 0, b = 0, a = 0;
    float u = 0, v = 0;
};

using Index = std::uint16_t;

// In logical pixels from the top left of the screen.
struct Scissor {
    double left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Scissor&) const = default;
};

// Indexed triangles, from the start of both buffers.
struct DrawCall {
    ProgramId program{};
    TextureId texture{}; // uTexture: bilinear, clamped, no mipmaps; v = 0 is the bitmap's first row
    BufferId vertices{};
    BufferId indices{};
    int indexCount = 0;
    std::array<float, 16> matrix{};         // uMatrix, column by column
    std::array<float, 4> color{1, 1, 1, 1}; // uColor
    bool blended = true;                    // premultiplied "over"; otherwise the pixels are replaced
    std::optional<Scissor> scissor;
};

class Gpu {
public:
    virtual ~Gpu() = default;

    // Rises when the context has been lost and made anew. Ids from before are then void: neither use
    // nor destroy them.
    virtual int generation() const = 0;

    virtual TextureId createTexture(const Bitmap& bitmap) = 0;
    virtual BufferId createBuffer(BufferKind kind, std::size_t bytes) = 0;
    // GLSL ES 1.00.
    virtual ProgramId createProgram(std::string_view vertexStage, std::string_view fragmentStage) = 0;

    virtual void destroy(TextureId texture) = 0;
    virtual void destroy(BufferId buffer) = 0;
    virtual void destroy(ProgramId program) = 0;

    // Fills the start of the buffer; what lay beyond is undefined afterwards.
    virtual void upload(BufferId buffer, std::span<const std::byte> bytes) = 0;

    // Clears to black. Clip space then covers a screen of this logical size.
    virtual void beginFrame(int logicalWidth, int logicalHeight) = 0;
    virtual void draw(const DrawCall& call) = 0;
};

} // namespace qv
