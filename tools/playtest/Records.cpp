/*
 * Makes the store records that a session can start from: a new player's with some values replaced,
 * a fully upgraded one, or one read from a file. The first two take their keys from Global itself.
 */
#include "playtest/Records.h"

#include "app/Global.h"
#include "desktop/files/PosixFile.h"
#include "desktop/files/RecordJson.h"
#include "headless/VirtualDevice.h"

#include <algorithm>
#include <ostream>

namespace qv::playtest {

StoreRecord recordWith(const StoreRecord& values) {
    Global newPlayer;
    newPlayer.GAUserID = "0.5";
    // Ties the last exit to the virtual clock, as the real time would differ from run to run.
    newPlayer.prevTimeExit = VirtualClock::START_SINCE_EPOCH_MS;
    StoreRecord record = newPlayer.record();
    for (const auto& [key, value] : values) {
        const auto entry = std::ranges::find(record, key, &StoreRecord::value_type::first);
        // Only keys that exist can be changed, so a misspelt one throws instead of being stored
        // unnoticed.
        if (entry == record.end())
            throw std::invalid_argument("the record has no key " + key);
        entry->second = value;
    }
    return record;
}

StoreRecord fullyArmedRecord() {
    // jetCntLim follows from the number of jets, so the two must change together.
    return recordWith({{"MCType", Tables::MAX_MC_TYPE},
                       {"MCMachineGunCount", Tables::MAX_MACHINE_GUNS},
                       {"machineGunRateOfFireInc", Tables::MAX_RATE_OF_FIRE_INC},
                       {"MCRocketsCount", Tables::MAX_ROCKETS},
                       {"jetsNum", Tables::MAX_JETS},
                       {"jetCntLim", Tables::MAX_JETS * Global::ONE_JET_FRAMES}});
}

StoreRecord readRecord(const std::filesystem::path& file, std::ostream& warnings) {
    const std::optional<StoreRecord> record = recordFromJson(readFile(file));
    if (!record)
        warnings << "playtest: " << file.string() << " is damaged; a new game starts\n";
    return record.value_or(StoreRecord{});
}

} // namespace qv::playtest
