#include "desktop/VirtualDisplay.h"
#include "desktop/files/FolderFiles.h"
#include "desktop/files/PosixFile.h"
#include "desktop/files/RecordJson.h"
#include "playtest/Battle.h"
#include "playtest/Session.h"
#include "support/Pixels.h"

#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <thread>

namespace qv::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr ScreenSize UPRIGHT_DISPLAY{360, 780};

// The real program, copied with its assets, which a test may then spoil.
struct Executable : testing::Test {
    Executable() {
        fs::copy(executableFolder() / "quorvane", folder / "quorvane");
        fs::copy(fs::canonical(executableFolder() / "assets"), folder / "assets",
                 fs::copy_options::recursive);
    }

    // Without a sound device.
    Process launch(const std::string& videoDriver = "x11") const {
        return {{"env", "DISPLAY=" + display.name(), "SDL_VIDEODRIVER=" + videoDriver, "ALSOFT_DRIVERS=none",
                 "LIBGL_ALWAYS_SOFTWARE=1", "XDG_DATA_HOME=" + (folder / "data").string(),
                 folder / "quorvane"},
                folder / "output"};
    }

    // Nothing before the first save.
    StoreValue stored(std::string_view key) const {
        const std::optional<StoreRecord> record =
            exists(recordFile) ? recordFromJson(readFile(recordFile)) : std::nullopt;
        if (record)
            for (const auto& [name, value] : *record)
                if (name == key)
                    return value;
        return {};
    }
    std::int64_t storedLevelLim() const {
        const StoreValue value = stored("levelLim");
        return std::holds_alternative<std::int64_t>(value) ? std::get<std::int64_t>(value) : -1;
    }

    TempFolder folder;
    VirtualDisplay display{UPRIGHT_DISPLAY};
    fs::path recordFile = folder / "data/quorvane/quorvaneGameData.json";
};

// The display's mouse, worked through the X test extension as a hand would.
class Mouse {
public:
    Mouse(const VirtualDisplay& display, fs::path log) : display(display), log(std::move(log)) {}

    void press(Point at) { run({"mousemove", whole(at.x), whole(at.y), "mousedown", "1"}); }
    void moveTo(Point at) { run({"mousemove", whole(at.x), whole(at.y)}); }
    void release() { run({"mouseup", "1"}); }

private:
    static std::string whole(double coordinate) { return std::to_string(std::lround(coordinate)); }

    void run(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), {"env", "DISPLAY=" + display.name(), "xdotool"});
        Process xdotool(std::move(arguments), log);
        if (xdotool.exitCode() != 0)
            throw std::runtime_error("xdotool: " + xdotool.output());
    }

    const VirtualDisplay& display;
    fs::path log;
};

// The enemy, and the arrows on the edge that point to it, are the only red things in the sky.
std::optional<Point> enemyOn(const Bitmap& picture) {
    Point sum;
    int count = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t color = colorAt(picture, x, y);
            if ((color >> 16U) > 150 && (color >> 8U & 0xFFU) < 90 && (color & 0xFFU) < 90) {
                sum = sum + Point{static_cast<double>(x), static_cast<double>(y)};
                ++count;
            }
        }
    }
    constexpr int FEWEST_PIXELS = 10;
    if (count < FEWEST_PIXELS)
        return std::nullopt;
    return sum * (1.0 / count);
}

// What the map looks like once the first day has been won, from the same game without a window.
Bitmap mapAfterTheFirstDay() {
    playtest::Session session({.screen = UPRIGHT_DISPLAY});
    playtest::enterDay(session, 0);
    const playtest::BattleReport report = playtest::playBattle(session, playtest::Player::Autopilot);
    EXPECT_TRUE(report.isWon());
    EXPECT_TRUE(session.stepUntilScene(SceneId::Days));
    session.step(2 * STEPS_PER_SECOND);
    return session.picture();
}

TEST_F(Executable, ShowsTheSplashReachesItsFirstSceneAndWritesItsRecord) {
    const Bitmap splash = playtest::Session({.screen = UPRIGHT_DISPLAY}).picture();
    // Loading waits for this "sound" until the pipe's other end is opened.
    const fs::path pipe = folder / "assets/sounds/slow.wav";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

    Process game = launch();
    ASSERT_TRUE(eventually([&] { return likeness(display.picture(), splash) > 0.8; })) << game.output();
    EXPECT_FALSE(exists(recordFile));

    const PosixFile otherEnd(pipe, O_RDWR);
    ASSERT_TRUE(eventually([&] { return exists(recordFile); })) << game.output();
    EXPECT_EQ(recordFromJson(readFile(recordFile)).value().size(), 24U);
    EXPECT_TRUE(eventually([&] { return likeness(display.picture(), splash) < 0.5; }));

    game.signal(SIGTERM);
    EXPECT_EQ(game.exitCode(), 0) << game.output();
    EXPECT_THAT(game.output(), HasSubstr("no sound device"));
}

TEST_F(Executable, EndsWithAnErrorThatNamesADamagedAtlas) {
    folder.write("assets/textures/mc/broken.json", "{");
    Process game = launch();
    EXPECT_EQ(game.exitCode(), 1);
    EXPECT_THAT(game.output(), HasSubstr("assets/textures/mc/broken.json"));
    EXPECT_FALSE(exists(recordFile));
}

TEST_F(Executable, EndsWithAnErrorWithoutOpenGl) {
    Process game = launch("dummy");
    EXPECT_EQ(game.exitCode(), 1);
    EXPECT_THAT(game.output(), HasSubstr("OpenGL ES 2"));
}

// Press below the aircraft, clear of the square over it that takes no touch, and drag toward whatever is red.
// Once nothing red has been seen for a while, let go. During the lesson a press comes too early until the
// joystick opens, so the next one tries again; after the victory letting go leaves the crates and ends the
// day.
TEST_F(Executable, WinsTheTutorialWithTheMouse) {
    const Bitmap map = mapAfterTheFirstDay();
    Process game = launch();
    ASSERT_TRUE(eventually([&] { return storedLevelLim() == 0; })) << game.output();

    using Clock = std::chrono::steady_clock;
    const Point centre{UPRIGHT_DISPLAY.width / 2.0, UPRIGHT_DISPLAY.height / 2.0};
    const Point thumb = centre + Point{0, 40};
    constexpr double DRAG = 100;
    constexpr auto PATIENCE = std::chrono::seconds(1);
    constexpr auto ENDING = std::chrono::seconds(2);
    Mouse mouse(display, folder / "xdotool");
    const Clock::time_point end = Clock::now() + std::chrono::seconds(90);
    Clock::time_point lastSeen = Clock::now();
    bool isPressed = false;
    while (storedLevelLim() == 0 && Clock::now() < end && game.isRunning()) {
        if (const std::optional<Point> enemy = enemyOn(display.picture())) {
            lastSeen = Clock::now();
            const Point way = *enemy - centre;
            if (!isPressed)
                mouse.press(thumb);
            isPressed = true;
            if (way.lengthSquared() >= 1)
                mouse.moveTo(thumb + way * (DRAG / std::sqrt(way.lengthSquared())));
        } else if (!isPressed) {
            mouse.press(thumb);
            isPressed = true;
            lastSeen = Clock::now();
        } else if (Clock::now() - lastSeen > PATIENCE) {
            mouse.release();
            isPressed = false;
            (void)eventually([&] { return storedLevelLim() != 0; }, ENDING);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (isPressed)
        mouse.release();

    ASSERT_EQ(storedLevelLim(), 1) << game.output();
    EXPECT_THAT(std::get<std::string>(stored("starsArr")), testing::MatchesRegex("[123],0,.*"));
    EXPECT_TRUE(eventually([&] { return likeness(display.picture(), map) > 0.8; }))
        << likeness(display.picture(), map);
    game.signal(SIGTERM);
    EXPECT_EQ(game.exitCode(), 0) << game.output();
}

} // namespace
} // namespace qv::test
