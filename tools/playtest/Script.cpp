/*
 * Runs a text script against a session while it is being read, so the steps before a bad line have
 * already taken effect. Each line is split into words, the first word is looked up in STEPS, the
 * number of arguments is checked, and the step's function gets the session, the output and the
 * words.
 */
#include "playtest/Script.h"

#include "app/Global.h"
#include "desktop/files/RecordJson.h"
#include "playtest/Session.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <sstream>

namespace qv::playtest {

namespace {

// Marks a fault in the script's text. Only this type gets the line's number added in runScript;
// other errors pass through as they are.
struct BadLine : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <typename Number>
Number numberOf(const std::string& word) {
    Number number{};
    const char* const end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    // from_chars stops at the first character it can't use, so "12x" gives 12 without an error and
    // only the stop position shows the rest. It also reads "inf" and "nan" as doubles, which no
    // step can use.
    if (error != std::errc{} || stop != end || !std::isfinite(number))
        throw BadLine(word + (std::is_integral_v<Number> ? " is not a whole number" : " is not a number"));
    return number;
}

struct Line {
    Session& session;
    std::ostream& out;
    std::vector<std::string> words; // the step's name first

    // Indexes without a check, as run() has already compared the number of words with the table.
    Point point() const { return {numberOf<double>(words[1]), numberOf<double>(words[2])}; }
};

void wait(const Line& line) {
    const int frames = numberOf<int>(line.words[1]);
    if (frames < 0)
        throw BadLine("time runs forward only");
    line.session.step(frames);
}

void print(const Line& line) {
    const std::optional<SceneId> scene = line.session.scene();
    // The line is flushed at once, so a program that feeds the script through a pipe can read the
    // state before it sends its next step.
    line.out << R"({"frame":)" << line.session.frame() << R"(,"scene":")"
             << (scene ? sceneName(*scene) : "Intro") << R"(","level":)" << global.level
             << R"(,"stageWidth":)" << global.stageWidth << R"(,"stageHeight":)" << global.stageHeight
             << R"(,"record":)" << recordToJson(global.record()) << '}' << std::endl;
}

struct Step {
    std::string_view name;
    std::size_t argumentCount;
    void (*run)(const Line&);
};

// The count leaves out the step's name. A lambda here can't capture anything, since it has to
// become a plain function pointer.
constexpr Step STEPS[] = {
    {"wait", 1, wait},
    {"down", 2, [](const Line& line) { line.session.down(line.point()); }},
    {"move", 2, [](const Line& line) { line.session.move(line.point()); }},
    {"up", 0, [](const Line& line) { line.session.up(); }},
    {"deactivate", 0, [](const Line& line) { line.session.deactivate(); }},
    {"activate", 0, [](const Line& line) { line.session.activate(); }},
    {"shot", 1, [](const Line& line) { line.session.shot(line.words[1]); }},
    {"print", 0, print},
};

// Splits at any white space, so a carriage return at the end of a line is dropped, and the file
// name of a shot can't contain spaces.
std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

void run(const Line& line) {
    if (line.words.empty() || line.words.front().starts_with('#'))
        return;
    const Step* const step = std::ranges::find(STEPS, line.words.front(), &Step::name);
    if (step == std::end(STEPS))
        throw BadLine("there is no such step");
    // "down 10 20" is three words: the name and two arguments.
    if (line.words.size() != 1 + step->argumentCount)
        throw BadLine(line.words.front() + " takes " + std::to_string(step->argumentCount) + " argument(s)");
    step->run(line);
}

} // namespace

void runScript(Session& session, std::istream& script, std::ostream& out) {
    std::string text;
    // Skipped lines are counted too, so the number matches the one in an editor.
    for (int number = 1; std::getline(script, text); ++number) {
        try {
            run({session, out, wordsOf(text)});
        } catch (const BadLine& error) {
            throw std::runtime_error("line " + std::to_string(number) + ", \"" + text +
                                     "\": " + error.what());
        }
    }
}

} // namespace qv::playtest
