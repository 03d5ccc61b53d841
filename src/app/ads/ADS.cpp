/*
 * Fills the gap between two scenes and settles how the advertisement ended. Construction sets
 * global.isADS and leads to start(), which mutes the master volume, shows the icon and arms a
 * timer. The timer, the icon's button and the notices of a close or a failure end in closeAds(),
 * which applies the outcome and shows the next scene. A watched revive passes through it twice,
 * with the countdown in between.
 */
#include "app/ads/ADS.h"

#include "app/Global.h"
#include "app/Root.h"
#include "app/ads/ADSIcon.h"
#include "app/ads/ADSTimer.h"
#include "app/ads/AdOutcome.h"
#include "display/Quad.h"

#include <nlohmann/json.hpp>

namespace qv {

namespace {

// Seconds.
constexpr double COVER_TIME = 0.6;
constexpr double ICON_TIME = 0.6;
constexpr double SILENCE_TIME = 0.5;
constexpr double SOUND_RETURN_TIME = 1;

constexpr auto UNKNOWN_ERROR = "unknown";

// The names stand in the numeric order of AdPlacement, so a new placement needs its name at the
// same position.
std::string_view placementName(AdPlacement placement) {
    constexpr std::string_view NAMES[] = {"offline_earnings",
                                          "victory",
                                          "revive",
                                          "skip",
                                          "skip_in_action",
                                          "",
                                          "upgrade_armor",
                                          "upgrade_attack",
                                          "upgrade_offline_earnings",
                                          "get_more_cash"};
    return NAMES[static_cast<int>(placement)];
}

} // namespace

std::string adErrorCode(std::string_view json) {
    // With exceptions off, bad JSON parses to a discarded value, on which find() gives end(). So
    // {"error_code": 3} yields "3", while malformed text or a value of another type yields
    // "unknown".
    const auto notice = nlohmann::json::parse(json, nullptr, false);
    const auto code = notice.find("error_code");
    if (code != notice.end() && code->is_string())
        return code->get<std::string>();
    return code != notice.end() && code->is_number() ? code->dump() : UNKNOWN_ERROR;
}

ADS::ADS() : adsType(global.adsType) {
    global.isADS = true;
    if (adsType != AdPlacement::Interstitial || global.dayType == DayType::Normal) {
        start();
        return;
    }
    // A battle lost on the ground ends in white.
    const Ref<Quad> bg = addCentred<Quad>({}, global.stageWidth, global.stageHeight);
    // start() waits for the cover to fade, so on this path the timer fires after 1.2 seconds
    // instead of 0.6.
    tween(*bg, COVER_TIME, Ease::InOut).alpha(0).onComplete([this] { start(); });
}

// As long as the flag is set, allSoundsVolumeCtrl() keeps the master volume at zero.
void ADS::onRemovedFromStage() {
    global.isADS = false;
}

void ADS::start() {
    Root& root = Root::instance();
    global.isContinueGame = false;
    root.hideBanner();
    adsIcon = add<ADSIcon>([this] { closeInterstitial(); });
    giveUp = delayCall(ICON_TIME, [this] {
        Root::instance().trackDesignEvent("interstitial_show");
        closeAds(false);
    });
    // The timer goes straight to closeAds(), which sends no rewarded event, so both are sent here.
    if (adsType != AdPlacement::Interstitial) {
        root.trackDesignEvent("rewarded_show", placementName(adsType));
        root.trackDesignEvent("rewarded_closed", placementName(adsType));
    }
    Root::sounds->allSoundsVolumeCtrlByTween(SILENCE_TIME, Ease::Linear, 0);
}

void ADS::closeAds(bool isViewed, bool isTimer) {
    if (isDisposed())
        return; // closed already, and an outcome counts once
    // The countdown calls back with isTimer set, which lets the second pass through to the
    // outcome.
    if (adsType == AdPlacement::Revive && isViewed && !isTimer) {
        startCountdown();
        return;
    }
    Root::sounds->allSoundsVolumeCtrlByTween(SOUND_RETURN_TIME, Ease::Linear, global.isSoundOff ? 0 : 1);
    global.isFromAds = true;
    Root::instance().showScene(applyAdOutcome(adsType, isViewed));
}

// The close as not watched would cut the countdown short.
void ADS::startCountdown() {
    giveUp.cancel();
    if (!adsTimer)
        adsTimer = add<ADSTimer>([this] { closeAds(true, true); });
}

void ADS::removeIcon() {
    if (adsIcon)
        adsIcon->dispose();
}

// Counts as a failed interstitial, and its empty JSON is tracked as "unknown".
void ADS::closeInterstitial() {
    removeIcon();
    onProviderNotice(AdNotice::InterstitialFailed);
}

void ADS::onProviderNotice(AdNotice notice, std::string_view json) {
    Root& root = Root::instance();
    switch (notice) {
    case AdNotice::VideoEnded:
    // The reward is only remembered here, and VideoClosed acts on it. A close without an earlier
    // reward counts as not watched.
    case AdNotice::RewardGranted: isRewarded = true; break;
    case AdNotice::VideoClosed:
        root.trackDesignEvent("rewarded_closed", placementName(adsType));
        closeAds(isRewarded);
        break;
    case AdNotice::VideoFailed:
        root.trackDesignEvent("rewarded_failed", placementName(adsType), adErrorCode(json));
        closeAds(false);
        break;
    case AdNotice::InterstitialReady:
    case AdNotice::InterstitialShowing: removeIcon(); break;
    case AdNotice::InterstitialFailed:
        root.trackDesignEvent("interstitial_failed", adErrorCode(json));
        closeAds(false);
        break;
    case AdNotice::InterstitialClosed:
        root.trackDesignEvent("interstitial_closed");
        closeAds(true);
        break;
    }
}

} // namespace qv
