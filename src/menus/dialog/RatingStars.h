#pragma once

#include "menus/dialog/RatingStar.h"

#include <array>

namespace qv {

// Climbs from the row of stars whenever a finger is on it.
inline constexpr Event<> RATING_CHANGED{"ratingChanged"};

// The rating dialog's row of stars, lit up to the finger.
class RatingStars : public Node {
public:
    static constexpr int STAR_COUNT = 5;

    explicit RatingStars(int earlierRating);

    int litCount() const { return lit; }

private:
    void onTouch(const Touch& touch);

    std::array<Ref<RatingStar>, STAR_COUNT> stars;
    int lit;
};

} // namespace qv
