#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace qv {

// Monostate stands for a stored value of any other type.
using StoreValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
using StoreRecord = std::vector<std::pair<std::string, StoreValue>>;

// The device's local key-value stores. They report their own failures; the game carries on.
class Store {
public:
    virtual ~Store() = default;

    // Empty if nothing usable is stored.
    virtual StoreRecord read(std::string_view name) = 0;

    // Replaces the whole record in one step and flushes it.
    virtual void write(std::string_view name, const StoreRecord& record) = 0;
};

} // namespace qv
