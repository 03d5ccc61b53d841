#pragma once

#include "platform/Store.h"

#include <optional>

namespace qv {

// Nothing unless the text is one JSON object.
std::optional<StoreRecord> recordFromJson(std::string_view text);

// One line, with the keys in the record's order.
std::string recordToJson(const StoreRecord& record);

} // namespace qv
