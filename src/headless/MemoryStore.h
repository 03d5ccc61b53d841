/*
 * Keeps named records in memory for as long as the object lives; reading an unknown name also adds
 * a default record.
 */
#pragma once

#include "platform/Store.h"

#include <map>

namespace qv {

struct MemoryStore final : Store {
    StoreRecord read(std::string_view name) override { return records[std::string(name)]; }

    void write(std::string_view name, const StoreRecord& record) override {
        records[std::string(name)] = record;
        ++writes;
    }

    std::map<std::string, StoreRecord> records;
    int writes = 0;
};

} // namespace qv
