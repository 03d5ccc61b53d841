/*
 * Draws one frame of a scene. An Exposure projects the mesh into a supersampled depth buffer,
 * shown parts first and the others after, and between the two passes notes which file pixels the
 * shown parts reach. develop() visits just those pixels and averages their samples, taking paint
 * from the part's livery and light from the sun, the shadow map and the scene's openness. Rims,
 * creases and plan lines are not geometry: they are found by comparing a sample with its
 * neighbours in the finished buffer.
 */
#include "bake/models/Renderer.h"

#include "bake/models/Lighting.h"
#include "bake/models/ShadowMap.h"

#include <utility>

namespace bake::models {

namespace {

constexpr int SUPERSAMPLING = 3; // along each side of a file pixel
constexpr float SAMPLES_PER_PIXEL = SCALE * SUPERSAMPLING;
constexpr float SHADOW_DENSITY = 3;

// Line widths, in samples.
constexpr int RIM_WIDTH = 3;
constexpr int CREASE_WIDTH = 3;
constexpr int PLAN_OUTLINE_WIDTH = 10;
constexpr int PLAN_LINE_WIDTH = 3;

constexpr float CREASE_DEPTH = 0.9F; // px that a part must stand out to be outlined on the one behind it
constexpr float CREASE_SHADE = 0.66F;
constexpr float INNER_RIM_DEPTH = 3.5F; // px that it must stand out to keep its rim there
constexpr float FILLED_GLASS_CLARITY = 0.75F;

// One frame of a shot: its depth buffer, and the picture developed from it.
class Exposure {
public:
    Exposure(const Scene& scene, int frame);

    Picture develop() const;

private:
    void drawParts(bool shown);
    bool isInPicture(int x, int y) const;
    Rgba pixel(int column, int row) const;
    Spot spotAt(const Triangle& triangle, Vec3 weight) const;
    Illumination lightAt(const Triangle& triangle, Vec3 weight) const;
    Rgba lit(int x, int y, Vec3 colour) const;
    Rgba drafted(int x, int y, const Material& material) const;
    bool isInCrease(int x, int y) const;
    bool isOnRim(int x, int y) const;
    bool isOnPlanLine(int x, int y) const;
    int partOf(const DepthBuffer::Sample& sample) const { return scene.mesh.triangles[sample.triangle].part; }

    // Whether any of eight samples around (x, y) passes the test.
    template <typename Test>
    bool anyAround(int x, int y, int reach, Test test) const {
        // The diagonal steps are shortened by about the square root of 2, so that the eight
        // samples lie roughly on a circle: a reach of 3 gives 2, and 10 gives 7.
        const int slant = (reach * 7 + 5) / 10;
        const std::pair<int, int> steps[]{{reach, 0}, {0, reach}, {slant, slant}, {slant, -slant}};
        return std::ranges::any_of(steps, [&](auto step) {
            return test(buffer.at(x + step.first, y + step.second)) ||
                   test(buffer.at(x - step.first, y - step.second));
        });
    }

    // Held by reference, so the scene must outlive the exposure.
    const Scene& scene;
    // The order of these members matters: the buffer is sized from `width` and `height`, and the
    // lighting takes its view direction from `axes`.
    int width;
    int height;
    Axes axes;
    Lighting lighting;
    ShadowMap shadows;
    std::vector<Vec3> points;
    DepthBuffer buffer;
    std::vector<bool> stencil; // for each file pixel: a shown part lies there, perhaps behind another
};

Exposure::Exposure(const Scene& shown, int frame)
    : scene(shown), width(static_cast<int>(std::lround(scene.shot.size.x * SCALE))),
      height(static_cast<int>(std::lround(scene.shot.size.y * SCALE))), axes(scene.shot.axes(frame)),
      lighting(scene.shot.sunDirection(frame), axes.toward),
      shadows(scene.mesh, scene.shot.sunDirection(frame), SHADOW_DENSITY),
      buffer(width * SUPERSAMPLING, height * SUPERSAMPLING) {
    const Shot& shot = scene.shot;
    // Only x and y are turned into samples. Depth stays in model pixels, so the crease and rim
    // thresholds mean the same at any zoom.
    const Vec3 scale{shot.zoom * SAMPLES_PER_PIXEL, shot.zoom * SAMPLES_PER_PIXEL, 1};
    points.reserve(scene.mesh.vertices.size());
    // The centre is taken away before the view is applied and the pivot added after, so the model
    // turns about its centre and that point lands on the pivot.
    for (const auto& vertex : scene.mesh.vertices)
        points.push_back(axes.see(vertex.position - Vec3{0, shot.centreY, 0}) * scale +
                         shot.pivot * SAMPLES_PER_PIXEL);

    // The stencil has to be read before the second pass, while the buffer holds shown parts alone.
    // One covered sample is enough to mark a pixel: sample (7, 4) marks pixel (2, 1).
    drawParts(true);
    stencil.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height * SUPERSAMPLING; ++y)
        for (int x = 0; x < width * SUPERSAMPLING; ++x)
            if (!buffer.at(x, y).isEmpty())
                stencil[y / SUPERSAMPLING * width + x / SUPERSAMPLING] = true;
    // From here on the buffer holds the nearest of all parts, which may hide shown ones inside the
    // stencil.
    drawParts(false);
}

void Exposure::drawParts(bool shown) {
    const auto& triangles = scene.mesh.triangles;
    for (int id = 0; id < std::ssize(triangles); ++id)
        if ((scene.roles[triangles[id].part] == Role::SHOWN) == shown)
            buffer.draw(points, triangles[id], id);
}

Picture Exposure::develop() const {
    Picture picture(width, height);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            if (stencil[row * width + column])
                picture.at(column, row) = pixel(column, row);
    return picture;
}

bool Exposure::isInPicture(int x, int y) const {
    const auto& sample = buffer.at(x, y);
    // A masking part hides what lies behind it but is not painted itself, so it leaves a hole.
    // Parts of other roles are painted wherever they fall within the stencil.
    return !sample.isEmpty() && scene.roles[partOf(sample)] != Role::MASKING;
}

// Paint is looked up for every sample; light changes slowly enough to be shared within a triangle.
Rgba Exposure::pixel(int column, int row) const {
    constexpr int SAMPLES = SUPERSAMPLING * SUPERSAMPLING;
    Rgba sum;
    Illumination light;
    int litTriangle = DepthBuffer::NOTHING;
    for (int i = 0; i < SAMPLES; ++i) {
        const int x = column * SUPERSAMPLING + i % SUPERSAMPLING;
        const int y = row * SUPERSAMPLING + i / SUPERSAMPLING;
        if (!isInPicture(x, y))
            continue;
        const int id = buffer.at(x, y).triangle;
        const Triangle& triangle = scene.mesh.triangles[id];
        // The buffer keeps just a depth and a triangle for each sample, so the weights are worked
        // out anew.
        const Vec3 weight = Weights(points, triangle).at(x, y);
        const bool isLit = scene.shot.style == Style::LIT;
        // The exchange remembers this triangle and returns the one before, so light is computed
        // only when the triangle changes. In the other styles `light` keeps its default, whose
        // `facing` of 1 leaves emblems unfaded.
        if (isLit && std::exchange(litTriangle, id) != id)
            light = lightAt(triangle, weight);
        const Material material =
            scene.model.parts[triangle.part].livery.at(spotAt(triangle, weight), light.facing);
        const Rgba colour = isLit ? lit(x, y, light.on(material)) : drafted(x, y, material);
        sum = {sum.r + colour.r, sum.g + colour.g, sum.b + colour.b, sum.a + colour.a};
    }
    // Skipped samples still count in the division: with 6 of 9 painted in a lit shot, alpha is 2/3
    // and the colour is scaled by the same share, which makes it premultiplied.
    return {sum.r / SAMPLES, sum.g / SAMPLES, sum.b / SAMPLES, sum.a / SAMPLES};
}

Spot Exposure::spotAt(const Triangle& triangle, Vec3 weight) const {
    const Spot& a = scene.mesh.vertices[triangle.corners[0]].spot;
    const Spot& b = scene.mesh.vertices[triangle.corners[1]].spot;
    const Spot& c = scene.mesh.vertices[triangle.corners[2]].spot;
    return {a.position * weight.x + b.position * weight.y + c.position * weight.z,
            dot(weight, {a.girth, b.girth, c.girth}), dot(weight, {a.girthUnit, b.girthUnit, c.girthUnit})};
}

// Light needs the vertex's real position, unlike spotAt, because a mirrored copy shares its
// original's paint but not its place in the sun.
Illumination Exposure::lightAt(const Triangle& triangle, Vec3 weight) const {
    const auto& [a, b, c] = triangle.corners;
    const Vertex& vertexA = scene.mesh.vertices[a];
    const Vertex& vertexB = scene.mesh.vertices[b];
    const Vertex& vertexC = scene.mesh.vertices[c];
    const auto blended = [&vertexA, &vertexB, &vertexC, weight](Vec3 Vertex::*field) {
        return vertexA.*field * weight.x + vertexB.*field * weight.y + vertexC.*field * weight.z;
    };
    // A blend of unit normals comes out shorter than 1 wherever they differ, hence unit().
    const Vec3 normal = unit(blended(&Vertex::normal));
    return lighting.at(normal, shadows.lightAt(blended(&Vertex::position), normal),
                       dot(weight, {scene.openness[a], scene.openness[b], scene.openness[c]}));
}

// At the size of a fingernail light alone does not part a wing from the body behind it, so such edges are
// inked.
bool Exposure::isInCrease(int x, int y) const {
    const auto& here = buffer.at(x, y);
    return anyAround(x, y, CREASE_WIDTH, [&](const auto& other) {
        // The depth test must come first. An empty sample has the lowest depth and fails it, so
        // partOf() never looks up a triangle that does not exist.
        return other.depth > here.depth + CREASE_DEPTH && partOf(other) != partOf(here);
    });
}

// The rim lies on the nearer part and the crease on the farther one. A part standing out by 2 px
// only casts a crease; at 5 px it also keeps its own rim.
bool Exposure::isOnRim(int x, int y) const {
    const auto& here = buffer.at(x, y);
    return anyAround(x, y, RIM_WIDTH, [&](const auto& other) {
        return other.isEmpty() ||
               (other.depth < here.depth - INNER_RIM_DEPTH && partOf(other) != partOf(here));
    });
}

bool Exposure::isOnPlanLine(int x, int y) const {
    // The sample at (x, y) must not be empty, which pixel() has checked by then.
    const int part = partOf(buffer.at(x, y));
    const auto isOutside = [](const auto& other) { return other.isEmpty(); };
    const auto isElsewhere = [&](const auto& other) { return other.isEmpty() || partOf(other) != part; };
    // The wide reach draws a heavy outline against the background, the short one thin lines
    // between parts.
    return anyAround(x, y, PLAN_OUTLINE_WIDTH, isOutside) || anyAround(x, y, PLAN_LINE_WIDTH, isElsewhere);
}

Rgba Exposure::lit(int x, int y, Vec3 colour) const {
    // Light can exceed 1, and clamping has to precede the shading: an unclamped 1.3 would come out
    // of a crease at 0.86 instead of 0.66.
    colour = {std::min(colour.x, 1.F), std::min(colour.y, 1.F), std::min(colour.z, 1.F)};
    // A rim takes precedence over a crease. Where the model file sets no rim, its opacity of 0
    // leaves the colour as it is.
    if (isOnRim(x, y))
        colour = mix(colour, scene.model.rim.colour, scene.model.rim.opacity);
    else if (isInCrease(x, y))
        colour = colour * CREASE_SHADE;
    colour = colour * scene.shot.tint;
    return {colour.x, colour.y, colour.z, 1};
}

// White, for the game to tint.
Rgba Exposure::drafted(int x, int y, const Material& material) const {
    // When filled, clear glass of strength 1 keeps 0.25 of the ink, and 0.165 in a crease.
    // Otherwise lines are solid and the areas between them take the material's plan tone.
    const float ink = scene.shot.style == Style::FILLED ? (1 - FILLED_GLASS_CLARITY * material.glass) *
                                                              (isInCrease(x, y) ? CREASE_SHADE : 1)
                                                        : (isOnPlanLine(x, y) ? 1 : material.planTone);
    return {ink, ink, ink, ink};
}

} // namespace

Picture render(const Scene& scene, int frame) {
    return Exposure(scene, frame).develop();
}

} // namespace bake::models
