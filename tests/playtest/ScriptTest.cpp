/*
 * Feeds playtest scripts to sessions and checks what they print, which pictures they leave and how
 * they report a bad line. Most tests go through outputOf, which makes a session for each call and
 * returns all that was printed, so that whole runs can be compared as strings.
 */
#include "playtest/Script.h"

#include "desktop/files/PictureFile.h"
#include "support/Pixels.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace qv::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string outputOf(const std::string& script, const SessionOptions& options = {}) {
    Session session(options);
    std::istringstream in(script);
    std::ostringstream out;
    playtest::runScript(session, in, out);
    return out.str();
}

TEST(Script, PrintsTheStateAsOneLineOfJson) {
    // The parser takes one JSON value and throws on anything after it, so the comment, the empty
    // line and the wait must print nothing.
    const auto line =
        nlohmann::json::parse(outputOf("# a comment\n\nwait 100\nprint\n",
                                       {.screen = {360, 780}, .record = recordWith({{"levelLim", 12}})}));

    EXPECT_EQ(line["frame"], 100);
    EXPECT_EQ(line["scene"], "Days");
    EXPECT_EQ(line["level"], 12);
    EXPECT_EQ(line["stageWidth"], 360);
    EXPECT_EQ(line["stageHeight"], 780);
    EXPECT_EQ(line["record"].size(), 24U);
    EXPECT_EQ(line["record"]["levelLim"], 12);
}

TEST(Script, OutputDependsOnTheSeedAloneAndNotOnPictures) {
    const std::string script = "print\nwait 90\ndown 180 500\nwait 5\nmove 200.5 480\nwait 60\nup\n"
                               "deactivate\nwait 3\nactivate\nwait 30\nprint\n";
    const TempFolder shots;
    const std::string output = outputOf(script, {.seed = 7});

    // The waits add up to 90 + 5 + 60 + 3 + 30 = 188 frames, so a picture every 80 frames falls on
    // 80 and 160. The output must still equal that of the run without pictures.
    EXPECT_EQ(outputOf(script, {.seed = 7, .shotsFolder = shots / "new", .shotsEvery = 80}), output);
    EXPECT_NE(outputOf(script, {.seed = 8}), output);
    EXPECT_EQ(decodePicture(shots / "new/frame-000080.png").height, NORMAL_SCREEN.height);
    EXPECT_TRUE(exists(shots / "new/frame-000160.png"));
}

TEST(Script, NothingIsDrawnUntilAShotAndThatWorksEvenWhenDeactivated) {
    const TempFolder folder;
    Session session;
    session.step(2);
    session.deactivate();
    EXPECT_EQ(session.platform().gpu.frames(), 0);

    std::istringstream script("shot " + (folder / "splash.png").string());
    playtest::runScript(session, script, std::cout);
    EXPECT_GT(session.platform().gpu.drawCalls(), 0);
    // Exactly 1 means that each pixel that is not black in the session's picture matches the file
    // within the tolerance of isAbout.
    EXPECT_EQ(likeness(decodePicture(folder / "splash.png"), session.picture()), 1);
}

TEST(Script, NamesABadLine) {
    for (const std::string line : {"jump", "wait", "wait -1", "wait 1.5", "wait 99999999999", "down 1",
                                   "down 1 x", "move nan 2", "up 3", "shot"}) {
        // The bad line comes second, after a valid one, so the message has to count lines from 1
        // and quote the line in full.
        EXPECT_THAT([&] { outputOf("wait 1\n" + line + "\nprint\n"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("line 2, \"" + line + "\"")));
    }
}

} // namespace
} // namespace qv::test
