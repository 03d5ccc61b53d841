#pragma once

#include "platform/Store.h"

#include <filesystem>

namespace qv::playtest {

// The record of a new player who has just saved, with some values changed.
StoreRecord recordWith(const StoreRecord& values);

// The best aircraft with every upgrade.
StoreRecord fullyArmedRecord();

// Reads a store file and leaves it as it is. A damaged one counts as empty, as it does for the game.
StoreRecord readRecord(const std::filesystem::path& file, std::ostream& warnings);

} // namespace qv::playtest
