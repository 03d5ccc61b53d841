#pragma once

#include "app/AdPlacement.h"
#include "app/Formations.h"
#include "app/ProgressionReports.h"
#include "app/Scene.h"
#include "app/SceneChange.h"
#include "app/Sounds.h"
#include "app/Tables.h"
#include "display/AssetManager.h"
#include "display/Node.h"

#include <functional>
#include <optional>
#include <string_view>

namespace qv {

// From left to right.
enum class GameMode { Survival, Campaign, Duel };

// The top of the display tree: shows one scene at a time, and is where the game's events meet.
class Root : public Node, public Tables {
public:
    static constexpr double TRANSITION_TIME = 0.6; // seconds

    // Valid while the game lives; the sounds from start on.
    static Root& instance();
    static inline AssetManager* assetsLevels = nullptr; // the menus, the player's aircraft, every sound
    static inline AssetManager* assetsGame = nullptr;   // the current day's enemies
    static inline Sounds* sounds = nullptr;

    const Formations ENEMIES_DATA_ARR;

    explicit Root(SceneFactory makeScene);
    ~Root() override;

    // Replaces the contents of assetsGame.
    void loadDayTextures(int day, std::function<void(double ratio)> onProgress);
    // Opens the first scene, once both asset managers are loaded.
    void start();

    // Switches at once. Every listener on the root ends with the old scene.
    void showScene(SceneId screen);

    // These five do nothing while a scene change is under way.
    void fadeTo(SceneId screen, Ease ease = Ease::InOut, double time = TRANSITION_TIME);
    void slideTo(SceneId screen, SlideDirection direction, Ease ease = Ease::InOut,
                 double time = TRANSITION_TIME);
    void toGameInit(int level);
    // The modes lie side by side, so the direction of the slide follows from the two.
    void toAnotherGameMode(GameMode mode);
    void showAds(AdPlacement adsType);

    void hideBanner();
    void showBanner();

    // From a fade, a slide or a day's entry until the new scene is up.
    bool isChangingScene() const { return change != nullptr; }
    // Null until the first scene is shown.
    Scene* currentScene() const { return scene.get(); }
    SceneId currentSceneId() const { return sceneId; }

    // The report on the current day waits until it is sent or replaced. Time is in milliseconds.
    void prepareProgressionData(ProgressionStatus type, FailReason res = FailReason::None, int time = 0);
    void trackProgressionEvent();
    // The ad scene's events are accepted, but only progression reaches the analytics service.
    void trackDesignEvent(std::string_view /*type*/, std::string_view = {}, std::string_view = {}) {}

private:
    static constexpr double ASSET_SCALE = 3;

    void replaceScene(SceneId screen);
    // False if one is under way already.
    bool beginChange();
    void fade(SceneId screen, Ease ease, double time);
    void slide(SceneId screen, SlideDirection direction, Ease ease, double time);

    void switchEngineLoops(int day);
    void reloadAndEnterDay();
    void enterDay();
    void reenterAfterDefeat();

    SceneFactory makeScene;
    AssetManager sharedAssets{ASSET_SCALE};
    AssetManager dayAssets{ASSET_SCALE};
    SubDirs currentSubDirs; // those that dayAssets holds
    std::optional<ProgressionReports> reports;

    Ref<Scene> scene;
    SceneId sceneId = SceneId::Days;
    Ref<SceneChange> change;
    bool isReplacingScene = false;
    std::optional<SceneId> nextScene;

    bool isBomberLevel = false;
    bool isJetLevel = false;
};

} // namespace qv
