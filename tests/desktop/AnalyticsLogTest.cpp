#include "desktop/services/AnalyticsLog.h"

#include "desktop/files/PosixFile.h"
#include "headless/VirtualDevice.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

TEST(AnalyticsLog, AppendsALineAnEventOnlyWithAWellFormedKeyAndSecret) {
    const std::string key(32, 'a');
    const std::string secret(40, '7');
    const TempFolder folder;
    const VirtualClock clock;
    AnalyticsLog log(folder / "new/events.jsonl", clock);

    const std::pair<std::string, std::string> malformed[] = {
        {"", ""}, {key, ""}, {secret, key}, {std::string(32, 'A'), secret}, {key, std::string(40, 'g')}};
    for (const auto& [badKey, badSecret] : malformed)
        EXPECT_FALSE(log.initialize({true, "3.2", badKey, badSecret}));
    log.send({ProgressionStatus::Start, {"06"}});
    EXPECT_TRUE(is_empty(folder.path()));

    EXPECT_TRUE(log.initialize({true, "3.2", key, secret}));
    log.send({ProgressionStatus::Start, {"07"}});
    log.send({ProgressionStatus::Fail, {"07", "_why"}, 12});
    EXPECT_EQ(readFile(folder / "new/events.jsonl"),
              R"({"time":1800000000000,"build":"3.2","status":"start","progression":["07"]}
{"time":1800000000000,"build":"3.2","status":"fail","progression":["07","_why"],"score":12}
)");
}

} // namespace
} // namespace qv::test
