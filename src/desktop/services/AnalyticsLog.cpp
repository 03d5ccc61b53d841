#include "desktop/services/AnalyticsLog.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace qv {

namespace {

constexpr std::size_t KEY_DIGITS = 32;
constexpr std::size_t SECRET_DIGITS = 40;

bool isLowercaseHex(const std::string& text, std::size_t digits) {
    return text.size() == digits && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

const char* nameOf(ProgressionStatus status) {
    switch (status) {
    case ProgressionStatus::Start: return "start";
    case ProgressionStatus::Complete: return "complete";
    case ProgressionStatus::Fail: break;
    }
    return "fail";
}

} // namespace

AnalyticsLog::AnalyticsLog(std::optional<std::filesystem::path> file, const Clock& clock)
    : file(std::move(file)), clock(clock) {}

bool AnalyticsLog::initialize(const AnalyticsSetup& setup) {
    if (!isLowercaseHex(setup.gameKey, KEY_DIGITS) || !isLowercaseHex(setup.gameSecret, SECRET_DIGITS))
        return false;
    build = setup.build;
    return true;
}

void AnalyticsLog::send(const ProgressionEvent& event) {
    if (!build || !file)
        return;
    std::vector<std::string> levels(event.levels.begin(), event.levels.end());
    std::erase(levels, "");
    nlohmann::ordered_json line{{"time", clock.millisecondsSinceEpoch()},
                                {"build", *build},
                                {"status", nameOf(event.status)},
                                {"progression", levels}};
    if (event.score)
        line["score"] = *event.score;

    // An event that cannot be written is no loss to the player.
    std::error_code ignored;
    std::filesystem::create_directories(file->parent_path(), ignored);
    std::ofstream(*file, std::ios::app) << line.dump() << '\n';
}

} // namespace qv
