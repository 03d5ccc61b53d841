#include "bake/AtlasPage.h"

#include <nlohmann/json.hpp>
#include <stb_rect_pack.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

namespace bake {
namespace {

// The game decodes a page per core, so pages grow beyond the first size only to keep a sequence together.
constexpr std::array<Size, 3> PAGE_LIMITS = {{{2048, 2048}, {2048, 4096}, {4096, 4096}}};

// Each change of page costs the game a draw call. Clouds, effects, rings and small parts are drawn between
// each other all the time, so they share one page; only the airframes' long sequences go elsewhere.
constexpr Size COMMON_PAGE_LIMIT = {2048, 4096};
constexpr std::int64_t LARGEST_COMMON_AREA = 500'000; // pixels

// Padding repeats a frame's edge: transparent where it was trimmed, solid where the content runs off the
// picture. So neighbours never bleed in, and stretched or butted pictures show no seam.
constexpr int PADDING = 1;

Size paddedSize(const Frame& frame) {
    return {frame.bitmap.width + 2 * PADDING, frame.bitmap.height + 2 * PADDING};
}

std::int64_t area(Size size) {
    return std::int64_t{size.width} * size.height;
}

std::int64_t paddedArea(const AtlasEntry& texture) {
    std::int64_t sum = 0;
    for (const Frame& frame : *texture.frames)
        sum += area(paddedSize(frame));
    return sum;
}

void place(std::span<const Frame> frames, std::vector<AtlasPage>& pages) {
    for (AtlasPage& page : pages) {
        if (page.tryToAdd(frames))
            return;
    }
    for (const Size& limit : PAGE_LIMITS) {
        AtlasPage page(limit);
        if (!page.tryToAdd(frames))
            continue;
        if (&limit != &PAGE_LIMITS.front())
            page.stopGrowing();
        pages.push_back(std::move(page));
        return;
    }
    if (frames.size() == 1)
        throw std::runtime_error(frames.front().name + ": the picture is larger than an atlas page");
    place(frames.first(frames.size() / 2), pages);
    place(frames.subspan(frames.size() / 2), pages);
}

nlohmann::json sizeJson(Size size) {
    return {{"w", size.width}, {"h", size.height}};
}

nlohmann::json rectangleJson(Point corner, const Bitmap& bitmap) {
    return {{"x", corner.x}, {"y", corner.y}, {"w", bitmap.width}, {"h", bitmap.height}};
}

} // namespace

bool AtlasPage::tryToAdd(std::span<const Frame> frames) {
    std::vector<Slot> candidates = slots;
    for (const Frame& frame : frames)
        candidates.push_back({.frame = &frame});
    if (!arrange(candidates))
        return false;

    slots = std::move(candidates);
    used = {};
    for (const Slot& slot : slots) {
        const Size size = paddedSize(*slot.frame);
        used = {std::max(used.width, slot.corner.x + size.width),
                std::max(used.height, slot.corner.y + size.height)};
    }
    return true;
}

bool AtlasPage::arrange(std::vector<Slot>& candidates) const {
    std::vector<stbrp_rect> rectangles;
    std::int64_t needed = 0;
    for (const Slot& slot : candidates) {
        const Size size = paddedSize(*slot.frame);
        rectangles.push_back({.w = size.width, .h = size.height});
        needed += area(size);
    }
    if (needed > area(limit))
        return false;

    stbrp_context packer;
    std::vector<stbrp_node> skyline(limit.width);
    stbrp_init_target(&packer, limit.width, limit.height, skyline.data(), limit.width);
    if (!stbrp_pack_rects(&packer, rectangles.data(), static_cast<int>(rectangles.size())))
        return false;
    for (std::size_t i = 0; i < candidates.size(); ++i)
        candidates[i].corner = {rectangles[i].x, rectangles[i].y};
    return true;
}

Bitmap AtlasPage::draw() const {
    Bitmap page(used.width, used.height);
    for (const auto& [frame, corner] : slots)
        copyPixels(frame->bitmap, {-PADDING, -PADDING}, paddedSize(*frame), page, corner);
    return page;
}

std::string AtlasPage::describe(const std::string& imageFile) const {
    nlohmann::json atlas;
    atlas["meta"] = {{"image", imageFile}, {"format", "RGBA8888"}, {"size", sizeJson(used)}};
    for (const auto& [frame, corner] : slots) {
        const Bitmap& bitmap = frame->bitmap;
        atlas["frames"][frame->name] = {
            {"frame", rectangleJson({corner.x + PADDING, corner.y + PADDING}, bitmap)},
            {"rotated", false},
            {"trimmed", area({bitmap.width, bitmap.height}) < area(frame->untrimmed)},
            {"spriteSourceSize", rectangleJson(frame->offset, bitmap)},
            {"sourceSize", sizeJson(frame->untrimmed)}};
    }
    return atlas.dump() + '\n';
}

std::vector<AtlasPage> packAtlas(std::vector<AtlasEntry> textures) {
    // Largest first: the smaller ones then fill the gaps.
    std::ranges::stable_sort(textures, std::greater{}, paddedArea);
    std::vector<AtlasPage> pages;
    AtlasPage common(COMMON_PAGE_LIMIT);
    for (const AtlasEntry& texture : textures) {
        const bool isCommon = texture.isInEveryBattle || paddedArea(texture) <= LARGEST_COMMON_AREA;
        if (!isCommon || !common.tryToAdd(*texture.frames))
            place(*texture.frames, pages);
    }
    if (!common.isEmpty())
        pages.insert(pages.begin(), std::move(common));
    return pages;
}

} // namespace bake
