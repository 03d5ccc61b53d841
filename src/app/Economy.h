#pragma once

namespace qv {

enum class IncomeType {
    OfflineEarnings = 0,
    Victory = 1,
    Revive = 2,
    Skip = 3,
    PlainVictory = 4, // no offer to multiply it
    SkipAfterDefeat = 5,
    MoreCash = 6,
};

struct Economy {
    // Sets the guaranteed money, the money offered for watching an ad, and the offer's multiplier.
    static void setIncome(IncomeType type, bool isWinInFirstTimePlayed, double timeInOffline = 0);
};

} // namespace qv
