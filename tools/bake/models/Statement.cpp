/*
 * Parses model files into statements and hands out their words and options as checked values.
 * `readFile` goes line by line: a line at the margin starts a statement, an indented one joins the
 * latest, and an include puts its file's statements into the same list. Options stay text until a
 * getter converts them. Those getters all pass through `has`, which notes the name asked for, so
 * that `rejectUnreadOptions` can report the leftovers once the statements have been used.
 */
#include "bake/models/Statement.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bake::models {

namespace {
constexpr int DEEPEST_INCLUDE = 4;
constexpr float LARGEST_NUMBER = 4096;
} // namespace

Statement::Statement(const std::string& line, std::string where) : place(std::move(where)) {
    std::istringstream in(line);
    for (std::string word; in >> word;) {
        const auto equals = word.find('=');
        // The first word is the keyword even if it holds an equals sign. Later words split at
        // their first one, so a=b=c is option a with the value b=c.
        if (equals == std::string::npos || words.empty())
            words.push_back(word);
        else if (std::string name = word.substr(0, equals);
                 !options.emplace(name, word.substr(equals + 1)).second)
            fail("'" + name + "' is given twice");
    }
}

std::vector<Statement> Statement::readFile(const std::filesystem::path& file) {
    std::vector<Statement> statements;
    readInto(statements, file, 0);
    return statements;
}

void Statement::readInto(std::vector<Statement>& statements, const std::filesystem::path& file, int depth) {
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error(file.string() + ": cannot be read");
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank and comment lines are counted as well, because the statement is built before the
        // empty ones are skipped; otherwise errors would name the wrong line. Without a '#',
        // `find` returns npos and the whole line is kept.
        Statement statement(line.substr(0, line.find('#')),
                            file.string() + ":" + std::to_string(++lineNumber));
        if (statement.words.empty())
            continue;
        if (statement.keyword() == "include") {
            const auto included = file.parent_path() / statement.name();
            // The first file has depth 0, so includes nest at most four deep, and a file that
            // includes itself ends in an error instead of endless recursion.
            if (depth == DEEPEST_INCLUDE || !std::filesystem::is_regular_file(included))
                statement.fail("cannot include " + statement.name());
            // The list is shared, so an indented line right after an include joins the last
            // statement of the included file.
            readInto(statements, included, depth + 1);
        } else if (line.front() != ' ' && line.front() != '\t') {
            statements.push_back(std::move(statement));
        } else if (statements.empty()) {
            statement.fail("an indented line belongs under another");
        } else {
            // Any indent means one level: a deeper line still joins the latest statement at the
            // margin, not the child above it.
            statements.back().indented.push_back(std::move(statement));
        }
    }
}

const std::string& Statement::name() const {
    if (words.size() != 2)
        fail("'" + keyword() + "' takes one name");
    return words[1];
}

std::vector<float> Statement::row(std::size_t count) const {
    if (words.size() != count + 1)
        fail("'" + keyword() + "' takes " + std::to_string(count) + " numbers");
    std::vector<float> values;
    for (std::size_t i = 1; i < words.size(); ++i)
        values.push_back(toNumber(words[i]));
    return values;
}

bool Statement::has(const std::string& option) const {
    optionsRead.insert(option);
    return options.contains(option);
}

std::string Statement::text(const std::string& option, const std::string& fallback) const {
    return has(option) ? options.at(option) : fallback;
}

std::vector<std::string> Statement::list(const std::string& option) const {
    std::vector<std::string> items;
    // An absent or empty option gives no items. A trailing comma adds none, so "1,2," has two, but
    // "1,,2" has an empty one in the middle, which `toNumber` refuses.
    std::istringstream in(text(option, ""));
    for (std::string item; std::getline(in, item, ',');)
        items.push_back(item);
    return items;
}

std::vector<float> Statement::numbers(const std::string& option) const {
    std::vector<float> values;
    for (const auto& item : list(option))
        values.push_back(toNumber(item));
    return values;
}

std::vector<float> Statement::numbers(const std::string& option, std::size_t count) const {
    auto values = numbers(option);
    if (values.size() != count)
        fail("'" + option + "' takes " + std::to_string(count) + " number(s)");
    return values;
}

float Statement::number(const std::string& option, float fallback) const {
    return has(option) ? numbers(option, 1)[0] : fallback;
}

float Statement::positive(const std::string& option, float fallback) const {
    const float value = number(option, fallback);
    // The fallback is tested too, so callers must pass one above 0.
    if (value <= 0)
        fail("'" + option + "' must be above 0");
    return value;
}

int Statement::count(const std::string& option) const {
    // Rounds up, so 0.2 gives 1 and 2.5 gives 3. The result is at least 1, and `buildShape`
    // divides by it.
    return static_cast<int>(std::ceil(positive(option, 1)));
}

std::vector<Range> Statement::ranges(const std::string& option) const {
    std::vector<Range> values;
    for (const auto& item : list(option)) {
        const auto dots = item.find("..");
        const float from = toNumber(item.substr(0, dots));
        // A single number is a range of no width: "5" runs from 5 to 5, "3..7" from 3 to 7.
        const float to = dots == std::string::npos ? from : toNumber(item.substr(dots + 2));
        if (to < from)
            fail("the range " + item + " runs backward");
        values.push_back({from, to});
    }
    return values;
}

Vec3 Statement::point(const std::string& option) const {
    const auto wuy = numbers(option, 3);
    // Files put the long axis last, while vectors keep it in y: 1,2,3 becomes {1, 3, 2}.
    return {wuy[0], wuy[2], wuy[1]};
}

Vec3 Statement::colour(const std::string& option) const {
    const std::string hex = text(option, "");
    unsigned rgb = 0;
    const char* end = hex.data() + hex.size();
    // Parsing stops at the first character that is not a hex digit, so any stop short of the end
    // is an error. Six digits always fit in `rgb`.
    if (hex.size() != 6 || std::from_chars(hex.data(), end, rgb, 16).ptr != end)
        fail("'" + option + "' takes six hex digits");
    // The shift binds tighter than the mask. "ff8000" gives 1, about 0.502, and 0.
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0)};
}

// Call this only after everything that reads the statement has run, or options still to be read
// are reported as unknown. Children are checked with their own notes.
void Statement::rejectUnreadOptions() const {
    for (const auto& [option, value] : options)
        if (!optionsRead.contains(option))
            fail("'" + keyword() + "' has no option '" + option + "'");
    for (const auto& child : indented)
        child.rejectUnreadOptions();
}

void Statement::fail(const std::string& problem) const {
    throw std::runtime_error(place + ": " + problem);
}

float Statement::toNumber(const std::string& word) const {
    float value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // The comparison is negated so that NaN, which `from_chars` accepts, is refused along with
    // large values. Checking `stop` refuses trailing text such as "3px".
    if (error != std::errc{} || stop != end || !(std::abs(value) <= LARGEST_NUMBER))
        fail("'" + word + "' is not a usable number");
    return value;
}

} // namespace bake::models
