/*
 * Feeds the file store and the game records that are damaged, oversized or full of wrong values.
 * What cannot be read as a record file is renamed with a .damaged ending and answered with an
 * empty record, after which saving works again. A file that is readable but holds absurd values
 * raises no warning, and the game has to cope with them in play.
 */
#include "desktop/files/FileStore.h"
#include "desktop/files/PosixFile.h"
#include "desktop/files/RecordJson.h"
#include "playtest/Monkey.h"
#include "playtest/Records.h"
#include "playtest/Session.h"
#include "support/TempFolder.h"

#include <functional>
#include <gmock/gmock.h>
#include <sstream>
#include <sys/stat.h>

namespace qv::test {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;

TEST(BadInput, AFolderInPlaceOfTheRecordIsSetAsideAndTheNextSaveWorks) {
    const TempFolder folder;
    // Writing a file below game.json makes that name a folder.
    folder.write("game.json/kept", "x");
    std::ostringstream warnings;
    FileStore store(folder.path(), warnings);

    EXPECT_THAT(store.read("game"), IsEmpty());
    EXPECT_THAT(warnings.str(), HasSubstr("game.json.damaged"));
    store.write("game", {{"levelLim", 3}});
    EXPECT_EQ(store.read("game"), (StoreRecord{{"levelLim", 3}}));
    // The folder is moved with its content, not deleted.
    EXPECT_EQ(readFile(folder / "game.json.damaged/kept"), "x");
}

// None of these may keep the game waiting or take its memory, at this start or at any later one.
TEST(BadInput, ARecordThatIsNoRegularFileOrTooLargeIsSetAsideAndANewGameStarts) {
    const fs::path record = "quorvaneGameData.json";
    const std::string fits = R"({"levelLim":3})";
    // Trailing spaces are valid JSON, so this text is wrong in nothing but its size, one byte
    // above the limit.
    const std::string tooLarge = fits + std::string(FileStore::LARGEST_FILE_BYTES + 1 - fits.size(), ' ');
    struct Case {
        const char* what;
        std::function<void(const TempFolder&)> make;
        // The type expected under the .damaged name. For the link it is the link itself that is
        // moved, not the device it points to.
        fs::file_type kept;
    };
    const Case cases[] = {
        {"a pipe", [&](const TempFolder& folder) { ASSERT_EQ(mkfifo((folder / record).c_str(), 0644), 0); },
         fs::file_type::fifo},
        {"a link to an endless device",
         [&](const TempFolder& folder) { fs::create_symlink("/dev/zero", folder / record); },
         fs::file_type::symlink},
        {"a sparse file of 30 GiB",
         [&](const TempFolder& folder) {
             folder.write(record, fits);
             // This is 30 times 2 to the power of 30 bytes. The file grows without its space being
             // filled, and it still begins with a valid record.
             fs::resize_file(folder / record, std::uintmax_t{30} << 30);
         },
         fs::file_type::regular},
        {"a valid record one byte too large",
         [&](const TempFolder& folder) { folder.write(record, tooLarge); }, fs::file_type::regular},
    };
    for (const auto& [what, make, kept] : cases) {
        SCOPED_TRACE(what);
        const TempFolder folder;
        make(folder);
        std::ostringstream warnings;
        FileStore store(folder.path(), warnings);

        EXPECT_THAT(store.read("quorvaneGameData"), IsEmpty());
        EXPECT_THAT(warnings.str(), HasSubstr("quorvaneGameData.json.damaged and a new game starts\n"));
        // One line of warning for one damaged record.
        EXPECT_EQ(std::ranges::count(warnings.str(), '\n'), 1);
        EXPECT_EQ(fs::symlink_status(folder / "quorvaneGameData.json.damaged").type(), kept);
        store.write("quorvaneGameData", {{"levelLim", 3}});
        EXPECT_EQ(store.read("quorvaneGameData"), (StoreRecord{{"levelLim", 3}}));
    }

    const TempFolder folder;
    // Cutting off the one surplus space leaves exactly the limit, which is still read without a
    // warning.
    folder.write(record, tooLarge.substr(0, FileStore::LARGEST_FILE_BYTES));
    std::ostringstream warnings;
    EXPECT_EQ(FileStore(folder.path(), warnings).read("quorvaneGameData"), (StoreRecord{{"levelLim", 3}}));
    EXPECT_EQ(warnings.str(), "");
}

// Each value in turn stands for every value of the record, as the game's own file would hold them.
TEST(BadInput, TheGamePlaysOnFromARecordOfWrongTypesAndHugeNumbers) {
    // These are pieces of JSON text, put in as they are. Among them are the largest unsigned and
    // the lowest signed 64-bit integers, and a number in quotes that is too large for a double.
    const char* const values[] = {"[1]",
                                  R"({"a":1})",
                                  "null",
                                  "\"x\"",
                                  "true",
                                  "-1",
                                  "1e308",
                                  "-1e308",
                                  "18446744073709551615",
                                  "-9223372036854775808",
                                  "\"1e999\""};
    const TempFolder folder;
    std::ostringstream warnings;
    FileStore store(folder.path(), warnings);
    for (const char* value : values) {
        SCOPED_TRACE(value);
        std::string json;
        // The default record supplies the keys. The first one opens the brace and the others
        // follow a comma, while isNewAppVersion keeps a proper value throughout.
        for (const auto& [key, ignored] : playtest::recordWith({}))
            json +=
                (json.empty() ? "{\"" : ",\"") + key + "\":" + (key == "isNewAppVersion" ? "true" : value);
        folder.write("quorvaneGameData.json", json + "}");

        playtest::Session session({.record = store.read("quorvaneGameData")});
        const playtest::MonkeyReport report = playtest::Monkey(session, 2).play(6000);
        // Surviving is not enough: the random play must also have reached a battle.
        EXPECT_THAT(report.visits, Contains(Key(SceneId::Game))) << report;
        // The record must still have its 24 entries after play.
        EXPECT_EQ(session.storedRecord().size(), 24U);
    }
    // The store is shared by all the values, so this covers every read in the loop.
    EXPECT_EQ(warnings.str(), "");
}

} // namespace
} // namespace qv::test
