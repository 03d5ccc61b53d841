#pragma once

#include "app/AdPlacement.h"
#include "app/Scene.h"

#include <string>
#include <string_view>

namespace qv {

// What an ad provider can tell the ad scene.
enum class AdNotice {
    VideoEnded,
    RewardGranted,
    VideoClosed,
    VideoFailed,
    InterstitialReady,
    InterstitialShowing,
    InterstitialFailed,
    InterstitialClosed,
};

// The "error_code" in a failure notice's JSON, or "unknown".
std::string adErrorCode(std::string_view json);

// Stands for an advertisement between two scenes, at the placement global.adsType. No provider is connected:
// it shows an icon for a moment and closes as not watched.
class ADS : public Scene {
public:
    ADS();

    // Applies the placement's outcome and shows the next scene. A watched revive counts down first.
    void closeAds(bool isViewed, bool isTimer = false);
    void closeInterstitial();
    void onProviderNotice(AdNotice notice, std::string_view json = {});

private:
    void onRemovedFromStage() override;

    void start();
    void startCountdown();
    void removeIcon();

    const AdPlacement adsType;
    Ref<Node> adsIcon;
    Ref<Node> adsTimer;
    Timer giveUp;
    bool isRewarded = false;
};

} // namespace qv
