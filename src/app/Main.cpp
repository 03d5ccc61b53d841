/*
 * Takes the game from its first screen size to its first scene, one phase at a time. onResize
 * fixes the logical screen and puts up Root and the splash; the next active step starts both asset
 * managers; their callbacks meet in onLoadProgress, which removes the splash and starts Root when
 * both are done. The phase tells the other callbacks what exists already, and isActive holds back
 * step and draw while the game is in the background.
 */
#include "app/Main.h"

#include "app/Global.h"
#include "app/Intro.h"
#include "app/Root.h"

#include <cmath>

namespace qv {

namespace {

// A long screen has this logical width; every other has this logical height.
constexpr int LONG_SCREEN_WIDTH = 360;
constexpr int SCREEN_HEIGHT = 640;

// Height over width.
constexpr double LONG_ABOVE = 1.8;
constexpr double WIDE_BELOW = 1.61;

constexpr int LONG_SCREEN_ARROW_DY = 30;
constexpr double SPLASH_ABOVE_CENTRE = 20;

// Keeps the device's proportions. 1080 x 2340 has ratio 2.17 and becomes 360 x 780, Long; 768 x
// 1024 has ratio 1.33 and becomes 480 x 640, Wide.
void fixLogicalScreen(ScreenSize devicePixels) {
    const double width = devicePixels.width;
    const double height = devicePixels.height;
    if (height / width > LONG_ABOVE) {
        global.stageWidth = LONG_SCREEN_WIDTH;
        global.stageHeight = whole(height * LONG_SCREEN_WIDTH / width);
        global.screenRatio = ScreenRatio::Long;
        global.longScreenArrowDY = LONG_SCREEN_ARROW_DY;
    } else {
        global.stageWidth = roundHalfUp(width * SCREEN_HEIGHT / height);
        global.stageHeight = SCREEN_HEIGHT;
        global.screenRatio = height / width < WIDE_BELOW ? ScreenRatio::Wide : ScreenRatio::Normal;
    }
    global.halfStageWidth = roundHalfUp(global.stageWidth * 0.5);
    global.halfStageHeight = roundHalfUp(global.stageHeight * 0.5);
}

double diagonalInches(const Device& device) {
    const ScreenSize pixels = device.screenResolution();
    return std::hypot(pixels.width, pixels.height) / device.dotsPerInch();
}

} // namespace

Main::Main(Platform& platform, SceneFactory makeScene) : display(platform), makeScene(std::move(makeScene)) {
    if (platform.socialNetwork.isSupported())
        platform.socialNetwork.registerApp(platform.settings.socialAppId);
    // The state is shared by the whole program, so it is reset before loading, or values of an
    // earlier game could remain.
    global = {};
    global.load();
    platform.device.useTouchPoints();
    platform.device.enterFullScreen();
}

Main::~Main() {
    platform().audio.stopAll();
}

// Only the first size counts: the device scales the picture to any later one.
void Main::onResize(ScreenSize devicePixels) {
    if (phase != Phase::AwaitingSize)
        return;
    phase = Phase::Sized;
    // Must come before Root is made, whose constructor lays out the formations from the half sizes
    // set here.
    fixLogicalScreen(devicePixels);
    global.screenDiagonalInches = diagonalInches(platform().device);
    display.setSize({global.stageWidth, global.stageHeight});
    display.setRoot(make<Root>(std::move(makeScene)));

    intro = display.top().add<Intro>();
    intro->x = global.halfStageWidth;
    intro->y = global.halfStageHeight - SPLASH_ABOVE_CENTRE;
}

void Main::loadAssets() {
    // Set before any load begins, so that a callback can move on to Playing without being
    // overruled afterwards.
    phase = Phase::Loading;
    Root::instance().loadDayTextures(global.newestDay(),
                                     [this](double ratio) { onLoadProgress(ratioGame0, ratio); });
    Root::assetsLevels->enqueueTextures("assets/textures/mc/");
    Root::assetsLevels->enqueueSounds("assets/sounds/");
    Root::assetsLevels->load([this](double ratio) { onLoadProgress(ratioLevels, ratio); });
}

// Each manager reports into its own ratio: 1 and 0.5 give a mean of 0.75, and only two full ratios
// end the loading. Later reports are dropped, because intro is null by then.
void Main::onLoadProgress(double& managerRatio, double ratio) {
    if (phase == Phase::Playing)
        return;
    managerRatio = ratio;
    const double mean = (ratioGame0 + ratioLevels) / 2;
    intro->init(mean);
    if (mean < 1)
        return;
    phase = Phase::Playing;
    std::exchange(intro, nullptr)->dispose();
    platform().device.releaseMemory();
    // The day whose textures loadAssets asked for, so level and dayAssets agree when the first
    // scene opens.
    global.level = global.newestDay();
    Root::instance().start();
}

// The first activation only announces the start.
void Main::onActivate() {
    if (!std::exchange(isActivationSeen, true))
        return;
    platform().device.releaseMemory();
    isActive = true;
    if (phase == Phase::Playing)
        Root::sounds->startAllSounds();
}

void Main::onDeactivate() {
    // Root::sounds is null until Root::start, which runs only once the phase is Playing.
    if (phase == Phase::Playing)
        Root::sounds->saveAllCurrentSounds();
    isActive = false;
}

// A win is stored before the money counter has had its turn; its income must not be lost in between.
void Main::onQuit() {
    if (!global.isIncomeOwed)
        return;
    global.bank(global.moneyIncome);
    global.clearIncome();
    global.save();
}

void Main::onTouch(int finger, TouchPhase touchPhase, double x, double y) {
    display.touch(finger, touchPhase, {x, y});
}

void Main::step() {
    if (!isActive)
        return;
    // Loading waits for an active step, and its errors therefore come out of step, not onResize.
    if (phase == Phase::Sized)
        loadAssets();
    display.step();
}

void Main::draw() {
    if (isActive)
        repaint();
}

// Unlike draw, this works while inactive too; it needs only the root that onResize sets.
void Main::repaint() {
    if (phase != Phase::AwaitingSize)
        display.draw();
}

} // namespace qv
