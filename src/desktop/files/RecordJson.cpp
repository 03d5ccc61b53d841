/*
 * Converts between a flat record of keys and values and the text of one JSON object. Reading
 * parses the text and maps each member to a store value; writing joins the members by hand, one
 * after another.
 */
#include "desktop/files/RecordJson.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace qv {

using nlohmann::json;

namespace {

StoreValue toStoreValue(const json& value) {
    constexpr std::uint64_t LARGEST_WHOLE = std::numeric_limits<std::int64_t>::max();
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_string())
        return value.get<std::string>();
    // A whole number above the signed range, such as 9223372036854775808, becomes a double, as it
    // would turn negative in 64 signed bits.
    if (value.is_number_float() || (value.is_number_unsigned() && value.get<std::uint64_t>() > LARGEST_WHOLE))
        return value.get<double>();
    if (value.is_number())
        return value.get<std::int64_t>();
    // Null, arrays and objects end here, so nested data is not kept.
    return {};
}

struct ToText {
    std::string operator()(std::monostate) const { return "null"; }

    template <typename Value>
    std::string operator()(const Value& value) const {
        // Invalid UTF-8 is written as the replacement character, where the default handler would
        // throw.
        return json(value).dump(-1, ' ', false, json::error_handler_t::replace);
    }
};

} // namespace

std::optional<StoreRecord> recordFromJson(std::string_view text) {
    // With exceptions off, broken text gives a discarded value, which is no object either.
    const json object = json::parse(text, nullptr, false);
    if (!object.is_object())
        return std::nullopt;
    StoreRecord record;
    for (const auto& [key, value] : object.items())
        record.emplace_back(key, toStoreValue(value));
    return record;
}

// A JSON object would sort the keys, hence the joining by hand. An empty record gives {}.
std::string recordToJson(const StoreRecord& record) {
    std::string members;
    for (const auto& [key, value] : record) {
        if (!members.empty())
            members += ',';
        members += ToText{}(key);
        members += ':';
        members += std::visit(ToText{}, value);
    }
    return "{" + members + "}";
}

} // namespace qv
