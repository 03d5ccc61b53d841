#pragma once

#include "display/Quad.h"
#include "display/QuadBuffers.h"
#include "display/Texture.h"

#include <map>
#include <string_view>
#include <vector>

namespace qv {

// What a node inherits from its ancestors, with its own share applied.
struct DrawState {
    Matrix matrix; // to global coordinates
    double alpha = 1;
    BlendMode blendMode = BlendMode::Normal;
    std::optional<Scissor> scissor;
};

// The texts are constants; the name identifies the program.
struct ProgramSource {
    std::string_view name;
    std::string_view vertexStage;
    std::string_view fragmentStage;
};

// Walks the display list and gathers neighbouring quads of one page into one draw call.
class Renderer {
public:
    // The stages for tinted, textured quads.
    static const ProgramSource IMAGE_PROGRAM;

    explicit Renderer(Gpu& gpu);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    void drawFrame(const Node& top, ScreenSize logicalSize);

    // The texture may be null.
    void drawQuad(const DrawState& state, const Rect& area, const CornerTints& tints, const Texture* texture);

    // For a node with buffers and a program of its own. It keeps its place in the drawing order and is
    // blended normally; the vertices are in the node's coordinates.
    void drawOwnBatch(const DrawState& state, QuadBuffers& buffers, std::span<const Vertex> quads,
                      const ProgramSource& source, TexturePage& page);

private:
    // Quads that agree in all of this share a draw call.
    struct BatchKey {
        TexturePage* page = nullptr;
        bool blended = true;
        std::optional<Scissor> scissor;

        bool operator==(const BatchKey&) const = default;
    };

    void drawNode(const Node& node, const DrawState& inherited);
    void flush();
    ProgramId program(const ProgramSource& source);
    std::array<float, 16> project(const Matrix& matrix) const;

    Gpu& gpu;
    int generation;
    std::map<std::string_view, ProgramId> programs;
    Rect screen;
    QuadBuffers batchBuffers;
    BatchKey batchKey;
    std::vector<Vertex> batch;
};

} // namespace qv
