#pragma once

#include <vector>

namespace bake::models {

// A table of cross-sections along a part, and everything between them.
struct Profile {
    using Row = std::vector<float>; // the distance along the part, then the section's measures

    struct Cut {
        Row row;
        float fullness = 1; // falls to 0 over a rounded end
    };

    std::vector<Row> rows; // at least two, at growing distances
    bool curved = true;    // a curve through the rows that never overshoots them, or straight lines
    float startRounding = 0;
    float endRounding = 0;

    // Cuts close enough together for a smooth skin.
    std::vector<Cut> cuts() const;
};

} // namespace bake::models
