#pragma once

#include "bake/Frame.h"

#include <span>
#include <string>
#include <vector>

namespace bake {

// One texture of an atlas. It refers to its frames, which must outlive it.
class AtlasPage {
public:
    explicit AtlasPage(Size limit) : limit(limit) {}

    // Takes all of the frames or none of them.
    bool tryToAdd(std::span<const Frame> frames);
    void stopGrowing() { limit = used; }
    bool isEmpty() const { return slots.empty(); }

    Bitmap draw() const;
    // JSON in the common "hash" layout.
    std::string describe(const std::string& imageFile) const;

private:
    struct Slot {
        const Frame* frame = nullptr;
        Point corner; // of the padding round the frame
    };

    bool arrange(std::vector<Slot>& candidates) const;

    Size limit;
    Size used;
    std::vector<Slot> slots;
};

struct AtlasEntry {
    const Frames* frames = nullptr;
    bool isInEveryBattle = false;
};

// Packs one folder's textures, each on a single page where it fits.
std::vector<AtlasPage> packAtlas(std::vector<AtlasEntry> textures);

} // namespace bake
