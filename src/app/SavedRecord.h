#pragma once

#include "platform/Store.h"

namespace qv {

struct Global;

StoreRecord recordOf(const Global& state);

// Takes over whatever is usable, each value brought into its range. Of a record that this version did not
// write only the switches survive.
void restoreRecord(const StoreRecord& record, Global& state);

} // namespace qv
