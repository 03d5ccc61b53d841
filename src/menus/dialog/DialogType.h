#pragma once

namespace qv {

// All but the last offer a reward for watching an ad.
enum class DialogType {
    OfflineEarnings,
    Victory,
    Revive,
    Skip,
    ReviveWithoutFigure,
    SkipOrDecline,
    MoreCash,
    Rating,
};

// The numbers are those of the labels' textures.
enum class DialogLabel {
    RevivePlus = 0,
    SkipPlus = 1,
    Collect = 2,
    Revive = 3,
    Skip = 4,
    Take = 5,
    Decline = 6,
    Rate = 7,
};

constexpr bool isFollowedByFigure(DialogLabel label) {
    return label <= DialogLabel::Collect || label == DialogLabel::Take;
}

} // namespace qv
