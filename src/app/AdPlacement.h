/*
 * Distinguishes the occasions for an ad; Global holds one in adsType.
 */
#pragma once

namespace qv {

enum class AdPlacement {
    OfflineEarnings,
    Victory,
    Revive,
    Skip,
    SkipInAction,
    Interstitial,
    UpgradeArmor,
    UpgradeAttack,
    UpgradeOfflineEarnings,
    GetMoreCash,
};

} // namespace qv
