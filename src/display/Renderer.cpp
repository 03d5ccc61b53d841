/*
 * Turns the node tree into draw calls, each parent before its children. drawFrame walks the tree,
 * nodes hand their quads back through drawQuad, and these gather in a batch, already in global
 * coordinates, until the page, blending or scissor changes or the batch is full. A node with
 * buffers of its own uses drawOwnBatch, which flushes first to keep the order. Programs are made
 * on first use and belong to one context generation.
 */
#include "display/Renderer.h"

#include <algorithm>

namespace qv {
namespace {

constexpr std::size_t BATCH_QUADS = 512;
constexpr std::size_t BATCH_VERTICES = BATCH_QUADS * QuadBuffers::VERTICES_PER_QUAD;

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
    vColor = aColor * uColor;
    vTexCoord = aTexCoord;
})";

// Medium precision cannot address single pixels of a large page.
constexpr std::string_view TEXTURED_STAGE = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D uTexture;
varying vec4 vColor;
varying vec2 vTexCoord;
void main() {
    gl_FragColor = texture2D(uTexture, vTexCoord) * vColor;
})";

constexpr std::string_view FLAT_STAGE = R"(
precision mediump float;
varying vec4 vColor;
void main() {
    gl_FragColor = vColor;
})";

constexpr ProgramSource FLAT_PROGRAM{"flat", VERTEX_STAGE, FLAT_STAGE};

// A Scissor holds edges but a Rect holds a size, so an outer scissor from 10 to 60 is compared as
// a width of 50 and the result is turned back into edges.
Scissor narrowed(const std::optional<Scissor>& outer, const Rect& clip) {
    const Rect box = outer ? clip.intersected({outer->left, outer->top, outer->right - outer->left,
                                               outer->bottom - outer->top})
                           : clip;
    return {box.x, box.y, box.right(), box.bottom()};
}

// With premultiplied colours, a pixel that covers nothing is simply added. So added and ordinary quads
// share one blend function, and one batch.
Vertex vertex(Point position, Point uv, Tint tint, const DrawState& state) {
    const double alpha = tint.alpha * state.alpha;
    const auto channel = [&](unsigned shift) {
        // Red 0xFF at an alpha of 0.5 gives 255 * 0.5 / 255 = 0.5, the premultiplied value.
        return static_cast<float>((tint.color >> shift & 0xFFU) * alpha / 255);
    };
    return {.x = static_cast<float>(position.x),
            .y = static_cast<float>(position.y),
            .r = channel(16),
            .g = channel(8),
            .b = channel(0),
            .a = state.blendMode == BlendMode::Add ? 0 : static_cast<float>(alpha),
            .u = static_cast<float>(uv.x),
            .v = static_cast<float>(uv.y)};
}

} // namespace

const ProgramSource Renderer::IMAGE_PROGRAM{"image", VERTEX_STAGE, TEXTURED_STAGE};

Renderer::Renderer(Gpu& gpu) : gpu(gpu), generation(gpu.generation()), batchBuffers(gpu, BATCH_QUADS) {
    batch.reserve(BATCH_VERTICES);
}

Renderer::~Renderer() {
    if (generation == gpu.generation())
        for (const auto& [name, id] : programs)
            gpu.destroy(id);
}

void Renderer::drawFrame(const Node& top, ScreenSize logicalSize) {
    // The exchange stores the new generation while comparing the old. After a change the ids are
    // dropped without being destroyed, since they belong to the lost context, and program() makes
    // them again.
    if (std::exchange(generation, gpu.generation()) != gpu.generation())
        programs.clear();
    screen = {0, 0, static_cast<double>(logicalSize.width), static_cast<double>(logicalSize.height)};
    gpu.beginFrame(logicalSize.width, logicalSize.height);
    drawNode(top, {});
    flush();
}

void Renderer::drawNode(const Node& node, const DrawState& inherited) {
    // Returning here leaves out the children too, as they would inherit the zero alpha or scale.
    if (!node.visible || node.alpha == 0 || node.scaleX == 0 || node.scaleY == 0)
        return;
    DrawState state = inherited;
    state.matrix = inherited.matrix * node.transform();
    state.alpha *= node.alpha;
    if (node.blendMode != BlendMode::Inherit)
        state.blendMode = node.blendMode;
    // The clip lies in the node's own coordinates, so it needs the matrix with the node's
    // transform applied. It holds for the node and its whole subtree and can only shrink the
    // inherited one.
    if (node.clipRect)
        state.scissor = narrowed(inherited.scissor, state.matrix.apply(*node.clipRect));

    node.draw(*this, state);
    for (const Ref<Node>& child : node.children())
        drawNode(*child, state);
}

void Renderer::drawQuad(const DrawState& state, const Rect& area, const CornerTints& tints,
                        const Texture* texture) {
    // Quads off the screen are dropped before the keys are compared, so they never split a batch.
    const Rect seen = state.matrix.apply(area).intersected(screen);
    if (seen.width <= 0 || seen.height <= 0)
        return;

    // Normal and Add give the same key, because the vertex alpha alone tells them apart; only None
    // needs a batch without blending.
    const BatchKey key{texture ? texture->page.get() : nullptr, state.blendMode != BlendMode::None,
                       state.scissor};
    if (key != batchKey || batch.size() == BATCH_VERTICES) {
        // The gathered quads must go out under the old key, before it is replaced.
        flush();
        batchKey = key;
    }
    const std::array<Point, 4> corners = area.corners();
    const std::array<Point, 4> uvs = (texture ? texture->uv : Rect{}).corners();
    for (std::size_t i = 0; i < corners.size(); ++i)
        batch.push_back(vertex(state.matrix.apply(corners[i]), uvs[i], tints[i], state));
}

void Renderer::drawOwnBatch(const DrawState& state, QuadBuffers& buffers, std::span<const Vertex> quads,
                            const ProgramSource& source, TexturePage& page) {
    // Quads gathered so far come earlier in the drawing order, so they have to be drawn first.
    flush();
    buffers.draw(quads, {.program = program(source),
                         .texture = page.id(),
                         .matrix = project(state.matrix),
                         .scissor = state.scissor});
}

void Renderer::flush() {
    if (batch.empty())
        return;
    // The vertices were moved to global coordinates when they were added, hence the identity
    // matrix.
    batchBuffers.draw(batch, {.program = program(batchKey.page ? IMAGE_PROGRAM : FLAT_PROGRAM),
                              .texture = batchKey.page ? batchKey.page->id() : TextureId::None,
                              .matrix = project({}),
                              .blended = batchKey.blended,
                              .scissor = batchKey.scissor});
    batch.clear();
}

ProgramId Renderer::program(const ProgramSource& source) {
    // An unknown name gets an empty entry, which is filled below. Two sources with one name would
    // share a program, and the map keeps only a view of the name, so its text must outlive the
    // renderer.
    ProgramId& id = programs[source.name];
    if (id == ProgramId::None)
        id = gpu.createProgram(source.vertexStage, source.fragmentStage);
    return id;
}

std::array<float, 16> Renderer::project(const Matrix& matrix) const {
    // Maps x from 0..width to -1..1 and y from 0..height to 1..-1, as the y axis points down here
    // and up in clip space. With a width of 200, x = 50 becomes 2 / 200 * 50 - 1 = -0.5.
    const Matrix m = Matrix{2 / screen.width, 0, 0, -2 / screen.height, -1, 1} * matrix;
    const auto f = [](double value) { return static_cast<float>(value); };
    // Written column by column, the order in which GL reads a matrix.
    return {f(m.a), f(m.b), 0, 0, f(m.c), f(m.d), 0, 0, 0, 0, 1, 0, f(m.tx), f(m.ty), 0, 1};
}

} // namespace qv
