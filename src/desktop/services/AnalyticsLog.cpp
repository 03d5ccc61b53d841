/*
 * Appends progression events to a local file, one JSON object a line. send() does nothing until
 * initialize() has accepted a setup and stored its build, and nothing when there is no file. A
 * write that fails goes through drop(), which warns once in the object's life.
 */
#include "desktop/services/AnalyticsLog.h"

#include "desktop/files/PosixFile.h"

#include <nlohmann/json.hpp>
#include <ostream>

namespace qv {

namespace {

constexpr std::size_t KEY_DIGITS = 32;
constexpr std::size_t SECRET_DIGITS = 40;

// The length must match exactly, and a single uppercase digit is enough to refuse the text.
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

AnalyticsLog::AnalyticsLog(std::optional<std::filesystem::path> file, const Clock& clock,
                           std::ostream& warnings)
    : file(std::move(file)), clock(clock), warnings(warnings) {}

bool AnalyticsLog::initialize(const AnalyticsSetup& setup) {
    // Refusing leaves `build` as it was, so after an earlier success events are still logged.
    if (!isLowercaseHex(setup.gameKey, KEY_DIGITS) || !isLowercaseHex(setup.gameSecret, SECRET_DIGITS))
        return false;
    build = setup.build;
    return true;
}

void AnalyticsLog::send(const ProgressionEvent& event) {
    if (!build || !file)
        return;
    std::vector<std::string> levels(event.levels.begin(), event.levels.end());
    // Empty levels vanish and the others close up: "a", "", "b" is logged as ["a","b"].
    std::erase(levels, "");
    // The ordered kind of JSON object writes its keys in the order given here.
    nlohmann::ordered_json line{{"time", clock.millisecondsSinceEpoch()},
                                {"build", *build},
                                {"status", nameOf(event.status)},
                                {"progression", levels}};
    if (event.score)
        line["score"] = *event.score;

    // An event that cannot be written is no loss to the player, and the game plays on.
    std::error_code ignored;
    std::filesystem::create_directories(file->parent_path(), ignored);
    try {
        if (!appendToRegularFile(*file, line.dump() + '\n'))
            drop("it is not a regular file");
    } catch (const std::system_error& failure) {
        drop(failure.code().message());
    }
}

void AnalyticsLog::drop(const std::string& reason) {
    if (hasToldOfADrop)
        return;
    hasToldOfADrop = true;
    // `file` has a value here, because send() returns early without one.
    warnings << "quorvane: cannot write to " << file->string() << " (" << reason
             << "), so events are not logged\n";
}

} // namespace qv
