#pragma once

#include "bake/models/Vec3.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace bake::models {

struct Range {
    float from = 0;
    float to = 0;
};

// One line of a model file: a keyword, plain words and `name=value` options, with the lines indented under
// it. Whatever is missing or malformed throws an error that names the file and the line.
class Statement {
public:
    // The file's statements, with those of every `include` in its place.
    static std::vector<Statement> readFile(const std::filesystem::path& file);

    const std::string& keyword() const { return words.front(); }
    const std::vector<Statement>& children() const { return indented; }

    // The plain word after the keyword.
    const std::string& name() const;
    // All plain words after the keyword, as exactly `count` numbers.
    std::vector<float> row(std::size_t count) const;

    bool has(const std::string& option) const;
    std::string text(const std::string& option, const std::string& fallback) const;
    std::vector<std::string> list(const std::string& option) const;
    std::vector<float> numbers(const std::string& option) const;
    std::vector<float> numbers(const std::string& option, std::size_t count) const;
    float number(const std::string& option, float fallback) const;
    float positive(const std::string& option, float fallback) const;
    int count(const std::string& option) const; // 1 if absent
    std::vector<Range> ranges(const std::string& option) const;
    Vec3 point(const std::string& option) const; // written w,u,y
    Vec3 colour(const std::string& option) const;

    template <typename Value>
    const Value& lookUp(const std::map<std::string, Value>& known, const std::string& key) const {
        const auto found = known.find(key);
        if (found == known.end())
            fail("unknown name '" + key + "'");
        return found->second;
    }

    // An option that nobody asked for is a misspelling.
    void rejectUnreadOptions() const;
    [[noreturn]] void fail(const std::string& problem) const;

private:
    Statement(const std::string& line, std::string place);
    static void readInto(std::vector<Statement>& statements, const std::filesystem::path& file, int depth);
    float toNumber(const std::string& word) const;

    std::string place;
    std::vector<std::string> words;
    std::map<std::string, std::string> options;
    mutable std::set<std::string> optionsRead;
    std::vector<Statement> indented;
};

} // namespace bake::models
