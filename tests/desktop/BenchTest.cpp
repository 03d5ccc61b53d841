#include "desktop/Process.h"
#include "desktop/files/FolderFiles.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace qv::test {
namespace {

using nlohmann::json;
using testing::AllOf;
using testing::Gt;
using testing::Le;
using testing::Lt;

// Through the real tool, since only it counts allocations.
std::vector<json> bench(std::vector<std::string> arguments) {
    const TempFolder folder;
    arguments.insert(arguments.begin(), {executableFolder() / "playtest", "bench"});
    Process tool(arguments, folder / "output");
    EXPECT_EQ(tool.exitCode(), 0) << tool.output();

    std::vector<json> lines;
    std::istringstream output(tool.output());
    for (std::string line; std::getline(output, line);)
        if (line.starts_with('{'))
            lines.push_back(json::parse(line));
    return lines;
}

TEST(Bench, TheHeavyDaysKeepToTheirBudgets) {
    std::vector<int> days;
    for (const json& line : bench({"--untimed", "--frames", "2000"})) {
        SCOPED_TRACE(line.dump());
        days.push_back(line.at("day"));
        EXPECT_THAT(line.at("drawCalls").get<int>(), AllOf(Gt(0), Le(50)));
        // A battle's ending does allocate, so none at all means that nothing was counted.
        EXPECT_THAT(line.at("allocationsPerFrame").get<double>(), AllOf(Gt(0), Lt(1)));
        EXPECT_THAT(line.at("textureMB").get<double>(), AllOf(Gt(0), Le(256)));
    }
    EXPECT_THAT(days, testing::ElementsAre(65, 84, 98, 52));
}

// How long things take depends on the machine, so no test has a say in it.
TEST(Bench, ReportsTheTimesOfRealFrames) {
    const json line = bench({"--frames", "5", "52"}).at(0);
    EXPECT_EQ(line.at("frames"), 5);
    EXPECT_TRUE(line.contains("stepMs") && line.contains("frameMsP99")) << line;
}

} // namespace
} // namespace qv::test
