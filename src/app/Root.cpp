/*
 * Switches scenes and keeps textures, engine sounds and saved state in step with them. A public
 * request first takes the single change slot through beginChange, then runs a fade or slide whose
 * callback is showScene; replaceScene disposes of the old scene and the change, which frees the
 * slot. Entering a day may add a texture load in between. The static pointers lead to this
 * object's own members, so just one Root can be in use at a time, and the sounds and reports exist
 * only after start.
 */
#include "app/Root.h"

#include "app/GameLoader.h"
#include "app/Global.h"
#include "display/Stage.h"

#include <algorithm>
#include <string>

namespace qv {

namespace {

// Seconds.
constexpr double FIRST_SCENE_DELAY = 0.1;
constexpr double RELOAD_DELAY = 0.5;
constexpr double ENTRY_DELAY = 0.3;
constexpr double WIND_OUT_TIME = 0.8;
constexpr double MODE_SWITCH_TIME = 0.5;

constexpr double LOADER_BELOW_CENTRE = 163;

// By GameMode.
constexpr std::array MODE_SCENES{SceneId::Survival, SceneId::Days, SceneId::Pvp};

Root* current = nullptr;

Point stageCentre() {
    return {static_cast<double>(global.halfStageWidth), static_cast<double>(global.halfStageHeight)};
}

bool isListed(std::span<const int> days, int day) {
    return std::ranges::find(days, day) != days.end();
}

} // namespace

Root& Root::instance() {
    return *current;
}

Root::Root(SceneFactory makeScene)
    : ENEMIES_DATA_ARR(buildFormations(global.halfStageWidth, global.halfStageHeight)),
      makeScene(std::move(makeScene)) {
    current = this;
    assetsLevels = &sharedAssets;
    assetsGame = &dayAssets;
}

Root::~Root() {
    current = nullptr;
    assetsLevels = assetsGame = nullptr;
    sounds = nullptr;
}

void Root::loadDayTextures(int day, std::function<void(double)> onProgress) {
    const SubDirs subDirs = SUB_DIRS_ARR.at(day);
    // Left empty until the load is complete, so that toGameInit does not take a half-loaded set
    // for a finished one.
    currentSubDirs = {};
    dayAssets.purge();
    for (const std::string_view name : subDirs)
        dayAssets.enqueueTextures("assets/textures/" + std::string(name) + "/");
    dayAssets.load([this, subDirs, onProgress = std::move(onProgress)](double ratio) {
        if (ratio == 1)
            currentSubDirs = subDirs;
        onProgress(ratio);
    });
}

void Root::start() {
    // Reports can be prepared or sent only from here on, as both calls dereference this optional.
    reports.emplace(platform().analytics, platform().settings);
    sounds = add<Sounds>(sharedAssets).get();
    sounds->init();
    sounds->allSoundsVolumeCtrl();

    // A new player goes straight into the tutorial.
    const SceneId first = global.levelLim == 0 ? SceneId::Game : SceneId::Days;
    delayCall(FIRST_SCENE_DELAY, [this, first] { showScene(first); });
}

// A scene may ask for the next one while it is still being built, as the level map does for an ad.
void Root::showScene(SceneId screen) {
    // A call from within replaceScene only leaves its wish here and returns; the outer loop then
    // replaces the scene just built. Of several such calls the last one wins.
    nextScene = screen;
    if (std::exchange(isReplacingScene, true))
        return;
    while (nextScene)
        replaceScene(*std::exchange(nextScene, std::nullopt));
    isReplacingScene = false;
}

void Root::replaceScene(SceneId screen) {
    if (scene)
        scene->dispose();
    // The slot is cleared before makeScene runs, so the new scene can begin a change of its own.
    if (change)
        std::exchange(change, nullptr)->dispose();
    removeAllListeners();
    global.save();
    platform().device.releaseMemory();

    sceneId = screen;
    scene = makeScene(screen);
    scene->moveTo(stageCentre());
    addChild(scene);
    // A change begun inside makeScene was added to the root before the scene was, and would
    // otherwise lie beneath it.
    if (change)
        addChild(change); // the new scene is leaving already
}

// Claims the slot that replaceScene later clears. The private fade and slide rely on it: they use
// change without a check.
bool Root::beginChange() {
    if (change)
        return false;
    change = add<SceneChange>();
    return true;
}

void Root::fadeTo(SceneId screen, Ease ease, double time) {
    if (beginChange())
        fade(screen, ease, time);
}

void Root::slideTo(SceneId screen, SlideDirection direction, Ease ease, double time) {
    if (beginChange())
        slide(screen, direction, ease, time);
}

void Root::fade(SceneId screen, Ease ease, double time) {
    change->fade(ease, time, [this, screen] { showScene(screen); });
}

void Root::slide(SceneId screen, SlideDirection direction, Ease ease, double time) {
    change->slide(scene.get(), direction, ease, time, [this, screen] { showScene(screen); });
    // The switch between game modes eases out, and so stays without this sound.
    if (ease != Ease::Out)
        sounds->playANESound(Effect::Slide);
}

void Root::toGameInit(int level) {
    // The level is tested first: a change begun for a day that does not exist would never end and
    // would block all later ones.
    if (level >= DAY_COUNT || !beginChange())
        return;
    switchEngineLoops(level);
    global.level = level;
    // Compares directories, not days: two days that use the same ones share their textures, and
    // the second is entered after a short delay without a reload.
    if (!std::ranges::equal(currentSubDirs, SUB_DIRS_ARR.at(level)))
        reloadAndEnterDay();
    else
        change->delayCall(ENTRY_DELAY, [this] {
            if (global.dayType == DayType::Normal)
                enterDay();
            else
                reenterAfterDefeat();
        });
}

// Each exchange stores the new need and returns the old one, so a loop is started or stopped only
// when the need flips. Going from one bomber day to another leaves the bomber loop running.
void Root::switchEngineLoops(int day) {
    const bool needsBomber = isListed(BOMBER_LEVELS_ARR, day);
    if (std::exchange(isBomberLevel, needsBomber) != needsBomber)
        needsBomber ? sounds->startBomber() : sounds->stopBomber();

    // A jet the player owns needs the loop on any day.
    const bool needsJet = isListed(JET_LEVELS_ARR, day) || global.jetsNum > 0;
    if (std::exchange(isJetLevel, needsJet) != needsJet)
        needsJet ? sounds->startJet() : sounds->stopJet();
}

void Root::reloadAndEnterDay() {
    const Ref<GameLoader> gameLoader = change->add<GameLoader>();
    gameLoader->moveTo(stageCentre() + Point{0, LOADER_BELOW_CENTRE});
    change->delayCall(RELOAD_DELAY, [this, gameLoader] {
        loadDayTextures(global.level, [this, gameLoader](double ratio) {
            gameLoader->init(ratio);
            // The load belongs to dayAssets and can outlive the change. A disposed loader means
            // the change has ended, and entering the day would then use a slot that is empty or
            // taken by another.
            if (ratio == 1 && !gameLoader->isDisposed())
                enterDay();
        });
    });
}

// On the final day the change lasts until the map's launch shows the rocket's flight.
void Root::enterDay() {
    if (global.level == FINAL_DAY) {
        scene->fau2LevelStart();
        return;
    }
    sounds->windVolumeCtrlByTween(WIND_OUT_TIME, Ease::Out, 0);
    slide(SceneId::Game, SlideDirection::Left, Ease::InOut, TRANSITION_TIME);
}

void Root::reenterAfterDefeat() {
    fade(SceneId::Game, Ease::InOut, TRANSITION_TIME);
    sounds->windVolumeCtrlByTween(WIND_OUT_TIME, Ease::In, 0);
}

void Root::toAnotherGameMode(GameMode mode) {
    if (!beginChange())
        return;
    if (mode == GameMode::Campaign && global.level == LAST_PAGE)
        global.level = 0;

    // Positions in MODE_SCENES give the direction: from Days at 1 to Survival at 0 the target lies
    // left, so the old scene moves right. If the current scene is not listed, find returns the end
    // and every target counts as lying left.
    const auto target = MODE_SCENES.begin() + static_cast<int>(mode);
    const bool liesToTheLeft = target < std::ranges::find(MODE_SCENES, sceneId);
    slide(*target, liesToTheLeft ? SlideDirection::Right : SlideDirection::Left, Ease::Out, MODE_SWITCH_TIME);
    sounds->fadeOutMenuLoop(MODE_SWITCH_TIME);
}

void Root::showAds(AdPlacement adsType) {
    // Checked here because showScene does not look at change, and adsType must not alter during a
    // transition.
    if (change)
        return;
    global.adsType = adsType;
    if (adsType == AdPlacement::Interstitial)
        showScene(SceneId::ADS);
    else
        fadeTo(SceneId::ADS);
}

void Root::hideBanner() {
    if (global.bannerState == BannerState::Shown)
        global.bannerState = BannerState::Loaded;
}

// Only Loaded and Shown turn into each other here and in hideBanner; in any other state both calls
// do nothing.
void Root::showBanner() {
    if (global.bannerState == BannerState::Loaded && global.levelLim >= global.adsFirstLevel)
        global.bannerState = BannerState::Shown;
}

// Takes the level now, so a later change of day does not alter the waiting report.
void Root::prepareProgressionData(ProgressionStatus type, FailReason res, int time) {
    reports->prepare(type, global.level, res, time);
}

void Root::trackProgressionEvent() {
    reports->send();
}

} // namespace qv
