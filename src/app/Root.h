#pragma once

#include "app/AdPlacement.h"
#include "app/Formations.h"
#include "app/Scene.h"
#include "app/Sounds.h"
#include "app/Tables.h"
#include "display/AssetManager.h"
#include "display/Node.h"

#include <string_view>

namespace qv {

// Where the old scene goes.
enum class SlideDirection { Left, Right };

enum class GameMode { Survival, Campaign, Duel };

enum class FailReason { None, GroundDestroyed, SelfDestroyed, DestroyedByMachineGun, DestroyedByRocket };

// The top of the display tree: shows one scene at a time, and is where the game's events meet.
class Root : public Node, public Tables {
public:
    static constexpr double TRANSITION_TIME = 0.6; // seconds

    // These four are valid while the game lives.
    static Root& instance();
    static inline AssetManager* assetsLevels = nullptr; // the menus, the player's aircraft, every sound
    static inline AssetManager* assetsGame = nullptr;   // the current day's enemies
    static inline Sounds* sounds = nullptr;

    const Formations ENEMIES_DATA_ARR;

    // Switches at once. Every listener on the root ends with the old scene.
    void showScene(SceneId screen);

    // These four do nothing while a scene change is under way.
    void fadeTo(SceneId screen, Easing easing = Easing::EaseInOut, double time = TRANSITION_TIME);
    void slideTo(SceneId screen, SlideDirection direction, Easing easing = Easing::EaseInOut,
                 double time = TRANSITION_TIME);
    void toGameInit(int level);
    // The modes lie side by side, so the direction of the slide follows from the two.
    void toAnotherGameMode(GameMode mode);

    void showAds(AdPlacement adsType);
    void hideBanner();
    void showBanner();

    // From a fade, a slide or a day's entry until the new scene is up.
    bool isChangingScene() const;
    // Null until the first scene is shown.
    Scene* currentScene() const;
    SceneId currentSceneId() const;

    // The report on the current day waits until it is sent or replaced. Time is in milliseconds.
    void prepareProgressionData(ProgressionStatus type, FailReason res = FailReason::None, int time = 0);
    void trackProgressionEvent();
};

} // namespace qv
