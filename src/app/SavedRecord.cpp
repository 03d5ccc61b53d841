/*
 * Translates the game state to and from a list of named values. One table, KEYS, ties each name to
 * a member of Global and to a field type, and that type selects the conversion: recordOf visits
 * every key with Writer, restoreRecord with Reader. Stored values are not taken at their word:
 * each is converted leniently and numbers are clamped, so a missing or senseless entry yields a
 * usable value, not an error.
 */
#include "app/SavedRecord.h"

#include "app/Global.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>

namespace qv {

namespace {

constexpr int LARGEST = std::numeric_limits<int>::max();
// Up to 2^53 a double holds every whole number exactly.
constexpr double LATEST_TIME = 0x1p53; // ms since the epoch

// Both bounds are inclusive.
struct Whole {
    int Global::*member;
    int least;
    int most;
};

// A whole number that is written and never read back.
struct Transient {
    int Global::*member;
};

// A flag that survives the reset of a record.
struct Switch {
    bool Global::*member;
};

using Text = std::string Global::*;
using Real = double Global::*;
using Stars = std::array<int, DAY_COUNT> Global::*;
using Marker = bool Global::*;

// A new kind of field needs an overload in Reader, or the visit does not compile. Writer's generic
// overload takes any plain member pointer, but not a struct.
struct Key {
    std::string_view name;
    std::variant<Whole, Transient, Switch, Text, Real, Stars, Marker> field;
};

// The reward counters stop short of the largest int, so that one more reward cannot overflow them.
constexpr Key KEYS[] = {
    {"GAUserID", &Global::GAUserID},
    {"levelLim", Whole{&Global::levelLim, 0, CAMPAIGN_COMPLETE}},
    {"MCType", Whole{&Global::MCType, 0, Tables::MAX_MC_TYPE}},
    {"moneyTotal", Whole{&Global::moneyTotal, 0, LARGEST}},
    {"armorUpgradeDoneArrID", Whole{&Global::armorUpgradeDoneArrID, -1, LARGEST - 1}},
    {"attackUpgradeDoneArrID", Whole{&Global::attackUpgradeDoneArrID, -1, LARGEST - 1}},
    {"earningUpgradeDoneArrID", Whole{&Global::earningUpgradeDoneArrID, -1, LARGEST - 1}},
    {"isSoundOff", Switch{&Global::isSoundOff}},
    {"isUpdateComplete", Switch{&Global::isUpdateComplete}},
    {"prevTimeExit", &Global::prevTimeExit},
    {"firstTimeLevel", Whole{&Global::firstTimeLevel, 0, FINAL_DAY}},
    {"isArmorForReward", Switch{&Global::isArmorForReward}},
    {"isAttackForReward", Switch{&Global::isAttackForReward}},
    {"isEarningForReward", Switch{&Global::isEarningForReward}},
    {"allRewardCnt", Transient{&Global::allRewardCnt}},
    {"rateID", Whole{&Global::rateID, -1, LARGEST}},
    {"nextRateLevel", Whole{&Global::nextRateLevel, 0, LARGEST}},
    {"machineGunRateOfFireInc", Whole{&Global::machineGunRateOfFireInc, 0, Tables::MAX_RATE_OF_FIRE_INC}},
    {"MCMachineGunCount", Whole{&Global::MCMachineGunCount, 1, Tables::MAX_MACHINE_GUNS}},
    {"jetCntLim",
     Whole{&Global::jetCntLim, Global::ONE_JET_FRAMES, Tables::MAX_JETS* Global::ONE_JET_FRAMES}},
    {"jetsNum", Whole{&Global::jetsNum, 0, Tables::MAX_JETS}},
    {"MCRocketsCount", Whole{&Global::MCRocketsCount, 0, Tables::MAX_ROCKETS}},
    {"starsArr", &Global::starsArr},
    {"isNewAppVersion", &Global::isNewAppVersion},
};

// Any stored value as a number: a text counts for the number it spells, anything senseless for 0.
struct AsNumber {
    double operator()(std::monostate) const { return 0; }
    double operator()(auto number) const { return std::isnan(number) ? 0 : static_cast<double>(number); }
    // Reads the leading number: "12abc" gives 12, while "abc", an empty text or a leading space
    // gives 0.
    double operator()(const std::string& text) const {
        double number = 0;
        std::from_chars(text.data(), text.data() + text.size(), number);
        // Goes through the numeric overload, so that the text "nan" also ends as 0.
        return (*this)(number);
    }
};

double toNumber(const StoreValue& value) {
    return std::visit(AsNumber{}, value);
}

// Clamps while still a double, because casting a value outside int's range is undefined. 1e12
// becomes most, and 2.9 loses its fraction and becomes 2.
int toWhole(const StoreValue& value, int least, int most) {
    return static_cast<int>(std::clamp<double>(toNumber(value), least, most));
}

// The text "true" needs its own test, as toNumber makes it 0; "false" is 0 as well and rightly
// gives false.
bool toFlag(const StoreValue& value) {
    return toNumber(value) != 0 || value == StoreValue{"true"};
}

std::string toText(const StoreValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : "";
}

struct Writer {
    const Global& state;

    StoreValue operator()(Whole field) const { return std::int64_t{state.*field.member}; }
    StoreValue operator()(Transient field) const { return std::int64_t{state.*field.member}; }
    StoreValue operator()(Switch field) const { return state.*field.member; }
    StoreValue operator()(auto member) const { return state.*member; }
    // Joins the stars with commas: 3, 0, 2 becomes "3,0,2". The last comma is always there to
    // remove, as the array is not empty.
    StoreValue operator()(Stars member) const {
        std::string text;
        for (const int stars : state.*member)
            text += std::to_string(stars) + ',';
        text.pop_back();
        return text;
    }
};

struct Reader {
    Global& state;
    const StoreValue& value;

    void operator()(Whole field) const { state.*field.member = toWhole(value, field.least, field.most); }
    // Keeps the member as it is, whatever the record says.
    void operator()(Transient) const {}
    void operator()(Switch field) const { state.*field.member = toFlag(value); }
    void operator()(Marker member) const { state.*member = toFlag(value); }
    void operator()(Text member) const { state.*member = toText(value); }
    void operator()(Real member) const { state.*member = std::clamp(toNumber(value), 0.0, LATEST_TIME); }
    // Fills every day, however long the text is. "3,,2" gives 3, 0, 2; after the text runs out
    // getline leaves piece empty, which counts as 0, and surplus entries are ignored.
    void operator()(Stars member) const {
        std::istringstream text(toText(value));
        for (int& stars : state.*member) {
            std::string piece;
            std::getline(text >> std::ws, piece, ',');
            stars = toWhole(piece, 0, MAX_STARS);
        }
    }
};

// Returns the first match if a name occurs twice.
std::optional<StoreValue> lookUp(const StoreRecord& record, std::string_view name) {
    const auto entry = std::ranges::find(record, name, &StoreRecord::value_type::first);
    return entry == record.end() ? std::nullopt : std::optional{entry->second};
}

} // namespace

StoreRecord recordOf(const Global& state) {
    StoreRecord record;
    for (const Key& key : KEYS)
        record.emplace_back(key.name, std::visit(Writer{state}, key.field));
    return record;
}

void restoreRecord(const StoreRecord& record, Global& state) {
    // levelLim only has to be present, even as 0, whereas isNewAppVersion must also be true.
    const bool isCurrent =
        lookUp(record, "levelLim") && toFlag(lookUp(record, "isNewAppVersion").value_or(false));
    // In a current record a missing key reads as 0 and is then clamped, so MCMachineGunCount
    // becomes 1. In any other record the fields that are not switches keep what state held.
    for (const Key& key : KEYS)
        if (isCurrent || std::holds_alternative<Switch>(key.field))
            std::visit(Reader{state, lookUp(record, key.name).value_or(std::monostate{})}, key.field);
    if (state.levelLim == LAST_PAGE)
        state.levelLim = CAMPAIGN_COMPLETE;
}

} // namespace qv
