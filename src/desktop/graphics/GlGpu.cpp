/*
 * Carries out drawing calls in OpenGL ES 2, with GL's own object names as ids. Creating a buffer
 * or program also records its kind or its uniform locations under that id, for upload and draw to
 * look up later. The viewport must be set before beginFrame, which applies it and sets the state
 * that the frame's draws share; each draw then sets the rest. When the context is replaced, both
 * records are emptied and the generation number rises.
 */
#include "desktop/graphics/GlGpu.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <cmath>
#include <cstddef>

namespace qv {

namespace {

struct Attribute {
    GLuint location;
    const char* name;
    GLint floats;
    std::size_t offset;
};

// The locations are the same in all programs made here, so beginFrame can enable the arrays once
// for the whole frame.
constexpr std::array<Attribute, 3> ATTRIBUTES{{
    {0, "aPosition", 2, offsetof(Vertex, x)},
    {1, "aColor", 4, offsetof(Vertex, r)},
    {2, "aTexCoord", 2, offsetof(Vertex, u)},
}};

constexpr std::size_t CHANNELS = 4;
constexpr GLsizei LONGEST_LOG = 1024;

template <typename Id>
GLuint nameOf(Id id) {
    return static_cast<GLuint>(id);
}

GLenum targetOf(BufferKind kind) {
    return kind == BufferKind::Vertices ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER;
}

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

void attachStage(GLuint program, GLenum stage, std::string_view source) {
    const GLuint shader = glCreateShader(stage);
    const GLchar* text = source.data();
    // The length is passed along because a string view need not end in a zero.
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);

    // A lost context answers no query, and that must not pass for a failure.
    GLint compiled = GL_TRUE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        // Filled with zeros, so it is a valid string even if the driver writes nothing. A longer
        // log is cut.
        std::array<GLchar, LONGEST_LOG> log{};
        glGetShaderInfoLog(shader, LONGEST_LOG, nullptr, log.data());
        throw std::runtime_error(std::string("cannot compile a shader: ") + log.data());
    }
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives on while it is attached to the program.
    glDeleteShader(shader);
}

void link(GLuint program) {
    // Bound locations take effect at the next link, so this must come first.
    for (const Attribute& attribute : ATTRIBUTES)
        glBindAttribLocation(program, attribute.location, attribute.name);
    glLinkProgram(program);

    GLint linked = GL_TRUE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<GLchar, LONGEST_LOG> log{};
        glGetProgramInfoLog(program, LONGEST_LOG, nullptr, log.data());
        throw std::runtime_error(std::string("cannot link a shader program: ") + log.data());
    }
}

void requireFit(const Bitmap& bitmap) {
    const int side = std::max(bitmap.width, bitmap.height);
    // Starts at the picture's own side, so that a lost context, which may leave it unwritten,
    // passes the check.
    GLint largest = side;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (side > largest)
        throw std::runtime_error("the graphics driver cannot hold textures of " + std::to_string(side) +
                                 " pixels");
}

// The pixel edge nearest to a logical coordinate, kept on the screen.
int toPixels(double coordinate, int logicalExtent, int pixelExtent) {
    // Clamps to 0 and 1 before scaling: 100 of 640 logical units on 1000 pixels is 156.25, so
    // pixel 156, and 700 of 640 gives 1000. Areas that share a logical edge get the same pixel
    // edge, without gap or overlap.
    const double share = coordinate > 0 ? std::min(coordinate / logicalExtent, 1.0) : 0.0;
    return static_cast<int>(std::lround(share * pixelExtent));
}

} // namespace

// Deletes nothing in GL: the old names went with their context, and the new one may give the same
// numbers to other objects. Ids from before this call must not be used again.
void GlGpu::contextReplaced() {
    ++contextsLost;
    bufferKinds.clear();
    uniforms.clear();
}

Bitmap GlGpu::readPixels() const {
    const std::size_t rowBytes = static_cast<std::size_t>(viewport.width) * CHANNELS;
    std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(viewport.height));
    glReadPixels(viewport.x, viewport.y, viewport.width, viewport.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 bottomUp.data());

    Bitmap picture{viewport.width, viewport.height};
    picture.pixels.reserve(bottomUp.size());
    // GL returns the bottom row first, so rows are copied from the end. For 2 by 3 pixels, with 8
    // bytes a row, that is bytes 16 to 24, then 8 to 16, then 0 to 8.
    for (std::size_t rowEnd = bottomUp.size(); rowEnd > 0; rowEnd -= rowBytes)
        picture.pixels.insert(picture.pixels.end(), bottomUp.data() + rowEnd - rowBytes,
                              bottomUp.data() + rowEnd);
    // An unblended draw can leave a lower alpha in the frame, which would make the saved picture
    // see-through.
    for (std::size_t alpha = CHANNELS - 1; alpha < picture.pixels.size(); alpha += CHANNELS)
        picture.pixels[alpha] = 255;
    return picture;
}

TextureId GlGpu::createTexture(const Bitmap& bitmap) {
    requireFit(bitmap);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter expects mipmaps; without them the texture would count as incomplete and
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // ES 2 demands clamping for textures whose sides are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    return TextureId{texture};
}

BufferId GlGpu::createBuffer(BufferKind kind, std::size_t bytes) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(targetOf(kind), buffer);
    glBufferData(targetOf(kind), static_cast<GLsizeiptr>(bytes), nullptr, GL_DYNAMIC_DRAW);
    // Kept because upload gets only the id and must bind to the same target.
    bufferKinds[BufferId{buffer}] = kind;
    return BufferId{buffer};
}

ProgramId GlGpu::createProgram(std::string_view vertexStage, std::string_view fragmentStage) {
    const GLuint program = glCreateProgram();
    attachStage(program, GL_VERTEX_SHADER, vertexStage);
    attachStage(program, GL_FRAGMENT_SHADER, fragmentStage);
    link(program);
    // A uniform that the program lacks gets location -1, and GL ignores values set there.
    uniforms[ProgramId{program}] = {glGetUniformLocation(program, "uMatrix"),
                                    glGetUniformLocation(program, "uColor")};
    return ProgramId{program};
}

void GlGpu::destroy(TextureId texture) {
    const GLuint name = nameOf(texture);
    glDeleteTextures(1, &name);
}

void GlGpu::destroy(BufferId buffer) {
    const GLuint name = nameOf(buffer);
    glDeleteBuffers(1, &name);
    bufferKinds.erase(buffer);
}

void GlGpu::destroy(ProgramId program) {
    glDeleteProgram(nameOf(program));
    uniforms.erase(program);
}

// New storage each time, so that the driver never waits for a draw call that still reads the old.
void GlGpu::upload(BufferId buffer, std::span<const std::byte> bytes) {
    // The buffer must come from createBuffer in the current context: an unknown id would silently
    // gain a default kind here.
    const GLenum target = targetOf(bufferKinds[buffer]);
    glBindBuffer(target, nameOf(buffer));
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_DYNAMIC_DRAW);
}

void GlGpu::beginFrame(int logicalWidth, int logicalHeight) {
    logical = {logicalWidth, logicalHeight};
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    // Clearing obeys the scissor, which the last draw may have left on. It ignores the viewport,
    // so any border around that turns black too.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Expects premultiplied colors: the source is added as it stands to what the target keeps.
    // White at half alpha, stored as 128, gives 128 over black.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Attribute& attribute : ATTRIBUTES)
        glEnableVertexAttribArray(attribute.location);
}

void GlGpu::draw(const DrawCall& call) {
    const Uniforms& locations = uniforms[call.program];
    glUseProgram(nameOf(call.program));
    glUniformMatrix4fv(locations.matrix, 1, GL_FALSE, call.matrix.data());
    glUniform4fv(locations.color, 1, call.color.data());
    // No sampler is set: samplers start at texture unit 0, which is also the active one.
    glBindTexture(GL_TEXTURE_2D, nameOf(call.texture));
    setEnabled(GL_BLEND, call.blended);
    applyScissor(call.scissor);

    // Must be bound before the attribute pointers are set, since each pointer remembers the vertex
    // buffer bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, nameOf(call.vertices));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, nameOf(call.indices));
    for (const Attribute& attribute : ATTRIBUTES) {
        glVertexAttribPointer(attribute.location, attribute.floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset as a pointer
                              reinterpret_cast<const void*>(attribute.offset));
    }
    // Null is offset 0 in the bound index buffer. With 16-bit indices, a call reaches at most
    // 65536 vertices.
    glDrawElements(GL_TRIANGLES, call.indexCount, GL_UNSIGNED_SHORT, nullptr);
}

void GlGpu::applyScissor(const std::optional<Scissor>& scissor) const {
    setEnabled(GL_SCISSOR_TEST, scissor.has_value());
    if (!scissor)
        return;
    // Relies on the logical size from beginFrame, which must not be zero.
    const int left = toPixels(scissor->left, logical.width, viewport.width);
    const int right = toPixels(scissor->right, logical.width, viewport.width);
    const int top = toPixels(scissor->top, logical.height, viewport.height);
    const int bottom = toPixels(scissor->bottom, logical.height, viewport.height);
    // GL counts from the bottom: in a viewport 600 high at y 0, a bottom edge at 400 becomes y
    // 200. Crossed edges give an empty area, because GL rejects a negative size and would keep the
    // previous rectangle.
    glScissor(viewport.x + left, viewport.y + viewport.height - bottom, std::max(right - left, 0),
              std::max(bottom - top, 0));
}

} // namespace qv
