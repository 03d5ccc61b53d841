/*
 * Drives the ad scene through its possible endings: closing by itself, a watched ad, a revive and
 * a failure. Each test starts a game on day 7, opens one placement and then reads the money, the
 * stored record and the next scene. The amounts offered and guaranteed differ, so the income left
 * at the end tells whether the ad counted as watched.
 */
#include "app/ads/ADS.h"

#include "app/Probes.h"

namespace qv::test {
namespace {

using enum AdPlacement;

constexpr int DAY = 7;
constexpr int OFFERED = 300;
constexpr int GUARANTEED = 100;

// The ad scene is real and the others are empty, so the changes seen come from the ad and not from
// a map or a battle.
TestGame startWithAds() {
    return startGameWith([](SceneId id) { return id == SceneId::ADS ? make<ADS>() : make<Scene>(); },
                         {{"levelLim", DAY}});
}

ADS& open(Session& game, AdPlacement placement) {
    global.moneyIncome = OFFERED;
    global.moneyIncomeGuaranteed = GUARANTEED;
    root().showAds(placement);
    // An interstitial is up at once; the other placements come after a change of 36 frames.
    EXPECT_EQ(framesUntil(game, SceneId::ADS), placement == Interstitial ? 0 : 36);
    return game.sceneNode<ADS>();
}

TEST(AdScene, EveryPlacementClosesByItselfAsNotWatched) {
    for (int number = 0; number < 10; ++number) {
        SCOPED_TRACE(number);
        const auto placement = static_cast<AdPlacement>(number);
        auto game = startWithAds();
        // Cleared first, so that the true value below can only come from this ad.
        global.isFromAds = false;
        open(game, placement);
        game.step(30);
        EXPECT_TRUE(global.isADS);
        EXPECT_EQ(game.platform().audio.masterVolume(), 0);

        // With the 30 frames above, the scene closes 36 frames after it came up.
        EXPECT_EQ(framesUntil(game, SceneId::Days), 6);
        EXPECT_FALSE(global.isADS);
        EXPECT_TRUE(global.isFromAds);
        EXPECT_EQ(global.moneyIncome, placement == Interstitial ? OFFERED : GUARANTEED);
        // An unwatched victory ad still opens the next day, since the win does not depend on the
        // ad.
        EXPECT_EQ(game.stored("levelLim"), placement == Victory ? DAY + 1 : DAY);
        EXPECT_EQ(global.adsLastTime, 0);
        game.step(60);
        EXPECT_EQ(game.platform().audio.masterVolume(), 1);
    }
}

TEST(AdScene, AWatchedAdGivesItsRewardOnce) {
    const struct {
        AdPlacement placement;
        const char* raisedKey;
    } cases[] = {
        {OfflineEarnings, nullptr},
        {Victory, "levelLim"},
        {Skip, "levelLim"},
        {SkipInAction, "levelLim"},
        {Interstitial, nullptr},
        {UpgradeArmor, "armorUpgradeDoneArrID"},
        {UpgradeAttack, "attackUpgradeDoneArrID"},
        {UpgradeOfflineEarnings, "earningUpgradeDoneArrID"},
        {GetMoreCash, nullptr},
    };
    for (const auto& [placement, raisedKey] : cases) {
        SCOPED_TRACE(static_cast<int>(placement));
        auto game = startWithAds();
        // Not zero, so that the reset by an interstitial shows, as does its absence for the
        // others.
        global.adsStepCnt = 3;
        ADS& ad = open(game, placement);
        // Read once the ad is open, so the rise by one has to come from its closing.
        const std::int64_t before = raisedKey ? game.stored(raisedKey) : 0;
        ad.onProviderNotice(AdNotice::RewardGranted);
        ad.onProviderNotice(placement == Interstitial ? AdNotice::InterstitialClosed : AdNotice::VideoClosed);
        // The notice has already closed the ad. A second closing must not raise the key to before
        // + 2.
        ad.closeAds(true);

        EXPECT_EQ(game.scene(), SceneId::Days);
        EXPECT_EQ(global.moneyIncome, OFFERED);
        EXPECT_EQ(global.adsLastTime, getTimer());
        EXPECT_EQ(global.adsStepCnt, placement == Interstitial ? 0 : 3);
        if (raisedKey) {
            EXPECT_EQ(game.stored(raisedKey), before + 1);
        }
    }
}

TEST(AdScene, AWatchedReviveCountsDownIntoTheBattle) {
    auto game = startWithAds();
    ADS& ad = open(game, Revive);
    ad.closeAds(true);
    game.step(100);
    ASSERT_EQ(game.scene(), SceneId::ADS);
    // A second closing in mid-countdown must neither restart nor shorten it: 100 + 120 frames make
    // 220 in all.
    ad.closeAds(true);
    EXPECT_EQ(framesUntil(game, SceneId::Game), 120);
    EXPECT_TRUE(global.isContinueGame);
}

TEST(AdScene, AnInterstitialAfterALostGroundWaitsForItsCover) {
    auto game = startWithAds();
    global.dayType = DayType::Burning;
    open(game, Interstitial);
    // Twice the 36 frames that an interstitial takes in the first test.
    EXPECT_EQ(framesUntil(game, SceneId::Days), 72);
}

TEST(AdScene, AFailureWithoutACodeIsUnknownAndEarnsNothing) {
    EXPECT_EQ(adErrorCode(R"({"error_code": 508})"), "508");
    EXPECT_EQ(adErrorCode(R"({"error_code": "no_fill"})"), "no_fill");
    // Cut-off text, a missing key, JSON that is no object and a null code all end as unknown,
    // without an exception.
    for (const char* json : {"", "{\"error_code\":", "{}", "[1]", "7", R"({"error_code": null})"})
        EXPECT_EQ(adErrorCode(json), "unknown") << json;

    auto game = startWithAds();
    ADS& ad = open(game, Skip);
    // A reward granted before the failure must not count, or the skip would move the level past
    // DAY.
    ad.onProviderNotice(AdNotice::RewardGranted);
    ad.onProviderNotice(AdNotice::VideoFailed, "{");
    EXPECT_EQ(game.scene(), SceneId::Days);
    EXPECT_EQ(global.level, DAY);
}

} // namespace
} // namespace qv::test
