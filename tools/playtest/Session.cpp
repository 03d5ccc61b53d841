/*
 * Runs the game on a headless device whose clock moves only when a step is taken. The constructor
 * fills the store and launches the game; each step then advances the clock, steps the game and
 * takes a picture if one is due. The scene is read from the one Root instance of the process.
 * Drawing works from the start, but pixels exist only once a canvas is attached.
 */
#include "playtest/Session.h"

#include "app/Global.h"
#include "app/Main.h"
#include "app/Root.h"
#include "desktop/files/PictureFile.h"
#include "desktop/graphics/OffscreenCanvas.h"
#include "scenes/SceneFactory.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace qv::playtest {

namespace {

constexpr int LONGEST_LOADING = 10 * STEPS_PER_SECOND;

// Padding keeps the files in order when sorted by name: frame 120 becomes frame-000120.png.
std::string shotName(std::int64_t frame) {
    std::ostringstream name;
    name << "frame-" << std::setw(6) << std::setfill('0') << frame << ".png";
    return name.str();
}

} // namespace

// Members are built in the order of their declaration, and that order matters: the device needs
// the files, launch() needs the device, and the driver needs the game. The canvas is declared
// before the device, so it is destroyed after it.
Session::Session(const SessionOptions& options)
    : shotsFolder(options.shotsFolder), shotsEvery(options.shotsEvery),
      files(options.gameFolder.empty() ? executableFolder() : options.gameFolder,
            FolderFiles::Pictures::SizeOnly, std::launch::deferred),
      device(files, options.screen, options.seed, options.audio), game(launch(options)),
      driver(*game, options.screen) {}

// Defined here because the header only declares OffscreenCanvas, and deleting it needs the whole
// type.
Session::~Session() = default;

std::unique_ptr<Application> Session::launch(const SessionOptions& options) {
    // The store is filled before the game is created, and prepare comes in between, so it can
    // still change the record.
    device.store.records[std::string(Global::STORE_NAME)] = options.record;
    if (options.prepare)
        options.prepare(device);
    return std::make_unique<Main>(device.platform, options.scenes ? options.scenes : makeScene);
}

void Session::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock goes first, so the game sees the new time within the step.
        device.clock.advance();
        game->step();
        shootIfDue();
    }
}

bool Session::stepUntil(const std::function<bool()>& isReached, int frameLimit) {
    // Takes at most frameLimit steps and looks once more after the last. With a limit of 0 it only
    // looks.
    for (int frames = 0; !isReached(); ++frames) {
        if (frames >= frameLimit)
            return false;
        step();
    }
    return true;
}

bool Session::stepUntilScene(SceneId wanted, int frameLimit) {
    return stepUntil([&] { return scene() == wanted && !Root::instance().isChangingScene(); }, frameLimit);
}

void Session::finishLoading() {
    if (!stepUntil([this] { return scene().has_value(); }, LONGEST_LOADING))
        throw std::runtime_error("the game does not get past its splash");
}

void Session::tap(Point at, int finger) {
    down(at, finger);
    step();
    up(finger);
    step();
}

void Session::tap(const Node& node) {
    // Takes the middle of the whole node, even if part of it is off the screen, unlike
    // touchPointOf().
    tap(node.localToGlobal(node.localBounds().centre()));
}

void Session::loseContext() {
    if (canvas)
        canvas->loseContext();
    device.gpu.loseContext();
}

void Session::draw() {
    game->repaint();
    if (canvas)
        canvas->finish();
}

void Session::startOpenGl() {
    // Later calls change nothing, so each picture can ask for OpenGL without starting it again.
    if (canvas)
        return;
    canvas = std::make_unique<OffscreenCanvas>(device.device.screen);
    files.setPictures(FolderFiles::Pictures::Whole);
    device.gpu.attach(canvas->gpu());
}

Bitmap Session::picture() {
    startOpenGl();
    // Draws the present state without a step, so taking a picture doesn't move the clock.
    draw();
    return canvas->gpu().readPixels();
}

void Session::shot(const std::filesystem::path& file) {
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    writePng(file, picture());
}

void Session::shootIfDue() {
    // The first test turns pictures off at 0 and also keeps the remainder from dividing by zero.
    if (shotsEvery > 0 && frame() % shotsEvery == 0)
        shot(shotsFolder / shotName(frame()));
}

std::optional<SceneId> Session::scene() const {
    const Root& root = Root::instance();
    return root.currentScene() != nullptr ? std::optional(root.currentSceneId()) : std::nullopt;
}

Scene& Session::currentScene() const {
    if (!scene())
        throw std::logic_error("no scene is up yet");
    return *Root::instance().currentScene();
}

const StoreRecord& Session::storedRecord() {
    return device.store.records[std::string(Global::STORE_NAME)];
}

const StoreValue& Session::storedValue(std::string_view key) {
    const StoreRecord& record = storedRecord();
    const auto found = std::ranges::find(record, key, &StoreRecord::value_type::first);
    if (found == record.end())
        throw std::out_of_range("nothing is stored under " + std::string(key));
    return found->second;
}

} // namespace qv::playtest
