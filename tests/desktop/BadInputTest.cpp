#include "desktop/files/FileStore.h"
#include "desktop/files/PosixFile.h"
#include "desktop/files/RecordJson.h"
#include "playtest/Monkey.h"
#include "playtest/Records.h"
#include "playtest/Session.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sstream>

namespace qv::test {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;

TEST(BadInput, AFolderInPlaceOfTheRecordIsSetAsideAndTheNextSaveWorks) {
    const TempFolder folder;
    folder.write("game.json/kept", "x");
    std::ostringstream warnings;
    FileStore store(folder.path(), warnings);

    EXPECT_THAT(store.read("game"), IsEmpty());
    EXPECT_THAT(warnings.str(), HasSubstr("game.json.damaged"));
    store.write("game", {{"levelLim", 3}});
    EXPECT_EQ(store.read("game"), (StoreRecord{{"levelLim", 3}}));
    EXPECT_EQ(readFile(folder / "game.json.damaged/kept"), "x");
}

// Each value in turn stands for every value of the record, as the game's own file would hold them.
TEST(BadInput, TheGamePlaysOnFromARecordOfWrongTypesAndHugeNumbers) {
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
        for (const auto& [key, ignored] : playtest::recordWith({}))
            json +=
                (json.empty() ? "{\"" : ",\"") + key + "\":" + (key == "isNewAppVersion" ? "true" : value);
        folder.write("quorvaneGameData.json", json + "}");

        playtest::Session session({.record = store.read("quorvaneGameData")});
        const playtest::MonkeyReport report = playtest::Monkey(session, 2).play(6000);
        EXPECT_THAT(report.visits, Contains(Key(SceneId::Game))) << report;
        EXPECT_EQ(session.storedRecord().size(), 24U);
    }
    EXPECT_EQ(warnings.str(), "");
}

} // namespace
} // namespace qv::test
