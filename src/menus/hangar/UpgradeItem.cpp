/*
 * Sells one upgrade line from a grid cell: a press goes to Upgrade::upgradeMC, after which refresh
 * reads the numbers again from the line. easeParts runs each frame and picks the layout from the
 * line's current state, so a purchase needs no animation code of its own. The cell keeps a
 * reference to its line, which must outlive it, as the entries of UPGRADE_LINES do.
 */
#include "menus/hangar/UpgradeItem.h"

#include "menus/common/MenuImage.h"
#include "menus/common/Pose.h"
#include "menus/hangar/Upgrade.h"

#include <string>

namespace qv {

namespace {

struct CellLayout {
    Pose number;
    Pose unit;
};

constexpr CellLayout ONE_DIGIT{.number = {{-29, 7}, 1.2}, .unit = {{-29, 32}, 1}};
constexpr CellLayout TWO_DIGITS{.number = {{-29, 7}, 0.9}, .unit = {{-29, 27}, 1}};
constexpr CellLayout AT_MAXIMUM{.number = {{0, 7}, 1.5}, .unit = {{0, 36}, 1.6}};

constexpr Point LABEL_AT{3, -37};
constexpr Point PLUS_AT{20, 7};
constexpr Point PRICE_AT{20, 43};
constexpr double PRICE_SCALE = 1.3;
constexpr double PRICE_Y_PRESSED = 50;
constexpr double PRICE_Y_AT_MAXIMUM = 20;

// The jet boosters' label has a frame for each number of them.
std::vector<Texture> unitFrames(UpgradeKind kind) {
    const AssetManager& assets = *Root::assetsLevels;
    // Guns and rockets get no frames, so their cells have no unit.
    if (kind == UpgradeKind::RateOfFire)
        return {assets.texture("UI_ugradeLabel1_perSec_x3")};
    if (kind == UpgradeKind::Jets)
        return {assets.texture("UI_ugradeLabel3_0Sec_x3"), assets.texture("UI_ugradeLabel3_15Sec_x3"),
                assets.texture("UI_ugradeLabel3_30Sec_x3")};
    return {};
}

} // namespace

UpgradeItem::UpgradeItem(const UpgradeLine& sold) : line(sold) {
    // Invisible, but makes the whole cell the touch area.
    addCentred<Quad>({}, SIDE, SIDE)->alpha = 0;
    addCentred<MenuImage>(LABEL_AT, "UI_ugradeLabel" + std::to_string(static_cast<int>(line.kind)) + "_x3");
    btn->addCentred<MenuImage>({}, "UI_addBtn_x3");
    btn->moveTo(PLUS_AT);
    price = addCentred<UpgradeMoney>(PRICE_AT);
    price->setScale(PRICE_SCALE);
    if (std::vector<Texture> frames = unitFrames(line.kind); !frames.empty())
        unit = addCentred<MovieClip>(ONE_DIGIT.unit.at, std::move(frames));
    number = add<UpgradeNum>(line.kind == UpgradeKind::Jets);
    number->moveTo(ONE_DIGIT.number.at);

    refresh();
    startFrames<&UpgradeItem::easeParts>();
}

void UpgradeItem::refresh() {
    number->setNum(line.number());
    // At the maximum this stays at the last price, so the figure does not change while it fades
    // out.
    price->setNum(line.nextPrice());
    if (line.kind == UpgradeKind::Jets) {
        // jetsNum is used directly as the frame index, so it must stay within 0 to 2. The frames
        // are different images, hence the new pivot.
        unit->setFrame(global.jetsNum);
        unit->centrePivot();
    }
    if (line.isAtMaximum())
        btnScale = 0;
}

void UpgradeItem::act() {
    ancestor<Upgrade>()->upgradeMC(line);
    // Runs whether or not the money sufficed; after a refusal it shows the same values.
    refresh();
}

void UpgradeItem::easeParts() {
    const bool isSoldOut = line.isAtMaximum();
    // The maximum takes precedence over the digit count. Rate of fire starts at 5, so its fifth
    // step shows 10 and switches to the smaller number.
    const CellLayout& layout = isSoldOut ? AT_MAXIMUM : number->num() > 9 ? TWO_DIGITS : ONE_DIGIT;
    easeToward(*number, layout.number, EASING);
    if (unit)
        easeToward(*unit, layout.unit, EASING);
    approach(price->alpha, isSoldOut ? 0 : 1, EASING);
    // The price drops by 7 px under a press, and rises to 20 as it fades at the maximum.
    approach(price->y, isSoldOut ? PRICE_Y_AT_MAXIMUM : isPressed() ? PRICE_Y_PRESSED : PRICE_AT.y, EASING);
}

} // namespace qv
