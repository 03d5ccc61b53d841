#include "enemies/zeppelin/ZeppelinVariant.h"

#include <array>

namespace qv {

const ZeppelinVariant& zeppelinVariantOf(int id) {
    // clang-format off
    static const std::array<ZeppelinVariant, 3> variants{{
        // health  below  {countdown, {spots}} of each wave
        {  240,    0.9,   {{0, {2, 4, 8}},          {2660, {0, 3, 6}},       {600, {1, 5, 7, 9}}}},
        {  260,    0.8,   {{0, {0, 2, 5, 6, 9}},    {750,  {1, 3, 4, 7, 8}}}},
        {  260,    0.9,   {{0, {1, 2, 3, 4, 7, 9}}, {2200, {0, 5, 6, 8}}}},
    }};
    // clang-format on
    return variants.at(id);
}

} // namespace qv
