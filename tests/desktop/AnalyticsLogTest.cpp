/*
 * Checks the log that writes analytics events as lines of JSON. Nothing is written until
 * initialize accepts a key and a secret; after that, send appends to the file, or warns once if
 * something other than a regular file stands at its name. The tests work in temporary folders with
 * a virtual clock, so whole lines can be compared.
 */
#include "desktop/services/AnalyticsLog.h"

#include "desktop/files/PosixFile.h"
#include "headless/VirtualDevice.h"
#include "support/TempFolder.h"

#include <fcntl.h>
#include <functional>
#include <gmock/gmock.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace qv::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;

// The accepted forms are 32 characters for the key and 40 for the secret, in lowercase hexadecimal
// digits.
const std::string KEY(32, 'a');
const std::string SECRET(40, '7');

TEST(AnalyticsLog, AppendsALineAnEventOnlyWithAWellFormedKeyAndSecret) {
    const TempFolder folder;
    const VirtualClock clock;
    std::ostringstream warnings;
    AnalyticsLog log(folder / "new/events.jsonl", clock, warnings);

    // Besides empty and swapped values, this tries a capital letter in the key and a letter beyond
    // f in the secret.
    const std::pair<std::string, std::string> malformed[] = {
        {"", ""}, {KEY, ""}, {SECRET, KEY}, {std::string(32, 'A'), SECRET}, {KEY, std::string(40, 'g')}};
    for (const auto& [badKey, badSecret] : malformed)
        EXPECT_FALSE(log.initialize({true, "3.2", badKey, badSecret}));
    log.send({ProgressionStatus::Start, {"06"}});
    // Not even the subfolder may be created while the log is not initialized.
    EXPECT_TRUE(is_empty(folder.path()));

    // Earlier refusals do not spoil the log: the same object works once the values are well
    // formed.
    EXPECT_TRUE(log.initialize({true, "3.2", KEY, SECRET}));
    log.send({ProgressionStatus::Start, {"07"}});
    log.send({ProgressionStatus::Fail, {"07", "_why"}, 12});
    // The time is equal in both lines because the clock is not advanced, and an event sent without
    // a score has no score field.
    EXPECT_EQ(readFile(folder / "new/events.jsonl"),
              R"({"time":1800000000000,"build":"3.2","status":"start","progression":["07"]}
{"time":1800000000000,"build":"3.2","status":"fail","progression":["07","_why"],"score":12}
)");
    EXPECT_THAT(warnings.str(), IsEmpty());
}

// No open descriptor has this value, and open() returns it on failure, so the same constant serves
// to check that the pipe was opened.
constexpr int NO_READER = -1;

// Opening a pipe for writing normally blocks until somebody reads it, so a careless open would
// hang here.
int plantPipe(const fs::path& at) {
    EXPECT_EQ(mkfifo(at.c_str(), 0644), 0);
    return NO_READER;
}

// Whatever stands at the log's name, the game neither waits on it nor writes through it.
TEST(AnalyticsLog, WritesOnlyToARegularFileOfItsFolderAndSaysOnceWhenItCannot) {
    struct Case {
        std::string name;
        // Returns the end of a pipe that the test reads, if it planted one.
        std::function<int(const fs::path& at, const fs::path& outside)> plant;
        fs::file_type left;
    };
    const Case cases[] = {
        {"nothing", [](const fs::path&, const fs::path&) { return NO_READER; }, fs::file_type::regular},
        {"a pipe", [](const fs::path& at, const fs::path&) { return plantPipe(at); }, fs::file_type::fifo},
        {"a pipe with a reader",
         [](const fs::path& at, const fs::path&) {
             plantPipe(at);
             // O_NONBLOCK lets the reading end open before there is a writer. With a reader
             // present, opening for writing would succeed, so the log has to look at the file
             // type.
             const int reader = ::open(at.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
             EXPECT_NE(reader, NO_READER);
             return reader;
         },
         fs::file_type::fifo},
        {"a link out of the folder",
         [](const fs::path& at, const fs::path& outside) {
             fs::create_symlink(outside, at);
             return NO_READER;
         },
         fs::file_type::symlink},
        {"a folder",
         [](const fs::path& at, const fs::path&) {
             fs::create_directory(at);
             return NO_READER;
         },
         fs::file_type::directory},
    };
    for (const auto& [name, plant, left] : cases) {
        SCOPED_TRACE(name);
        const TempFolder data;
        const TempFolder elsewhere;
        elsewhere.write("precious", "kept");
        const fs::path file = data / "analytics.jsonl";
        const int reader = plant(file, elsewhere / "precious");
        const VirtualClock clock;
        std::ostringstream warnings;
        AnalyticsLog log(file, clock, warnings);
        ASSERT_TRUE(log.initialize({true, "3.2", KEY, SECRET}));

        log.send({ProgressionStatus::Start, {"07"}});
        log.send({ProgressionStatus::Complete, {"07"}, 30});
        // symlink_status does not follow links, so this sees what stands at the name itself.
        EXPECT_EQ(fs::symlink_status(file).type(), left);
        EXPECT_EQ(readFile(elsewhere / "precious"), "kept");
        if (reader != NO_READER) {
            char byte = 0;
            // Zero means end of file: the pipe is empty and has no writer. A byte written by the
            // log would give 1.
            EXPECT_EQ(::read(reader, &byte, 1), 0);
            ::close(reader);
        }
        if (left == fs::file_type::regular) {
            EXPECT_THAT(readFile(file), HasSubstr(R"("status":"complete","progression":["07"],"score":30})"));
            EXPECT_THAT(warnings.str(), IsEmpty());
        } else {
            // Two events were sent, and comparing the whole text shows that the warning came once.
            EXPECT_EQ(warnings.str(), "quorvane: cannot write to " + file.string() +
                                          " (it is not a regular file), so events are not logged\n");
        }
    }
}

} // namespace
} // namespace qv::test
