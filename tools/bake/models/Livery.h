#pragma once

#include "bake/models/Mesh.h"
#include "bake/models/PaintShop.h"

namespace bake::models {

// The paint of one part: a base material, with patches and then emblems laid over it in order.
class Livery {
public:
    Livery(const Statement& part, const PaintShop& shop);

    // `facing` is 1 where the skin faces the viewer and 0 where it is seen edge-on.
    Material at(const Spot& spot, float facing) const;

private:
    // Limits one coordinate to some ranges; a range without length is a line.
    struct Limit {
        int coordinate = 0;
        std::vector<Range> ranges;
    };

    struct Patch {
        Material material;
        std::vector<Limit> limits;
        float halfLineWidth = 0;
        float sweep = 0; // how far its y moves aft for each pixel outboard
        float rake = 0;  // and for each pixel upward

        bool covers(const Spot& spot) const;
    };

    struct Stamp {
        Emblem emblem;
        bool onFlank = false;
        float across = 0; // u on a flank, else w
        float y = 0;
        float radius = 1;
    };

    static Patch readPatch(const Statement& statement, const PaintShop& shop);
    static Stamp readStamp(const Statement& statement, const PaintShop& shop);

    Material base;
    std::vector<Patch> patches;
    std::vector<Stamp> stamps;
};

} // namespace bake::models
