/*
 * Runs the hangar screen around modelOnShow, which may differ from the owned model in
 * global.MCType. Cards call dragMCs and toAnotherMC, the buy button calls getMC and the grid's
 * cells call upgradeMC. toAnotherMC changes modelOnShow first and then lets arrangeControls derive
 * every position from it. Input is blocked when a rearrangement starts and released when the
 * carousel's tween completes.
 */
#include "menus/hangar/Upgrade.h"

#include "menus/common/MenuImage.h"
#include "menus/common/PlayBtn.h"
#include "menus/hangar/GridCover.h"
#include "menus/hangar/UpgradeItem.h"
#include "menus/hangar/Weapons.h"

#include <algorithm>

namespace qv {

namespace {

constexpr Point TITLE_AT{0, -285};
constexpr double CAROUSEL_Y = -136;
constexpr double SPECS_Y = -64;
constexpr Point LOCK_AT{0, 1};
constexpr Point CONTINUE_AT{0, 280};

// The grid makes room for the buy button while the model on show is not owned.
struct Arrangement {
    double buyButtonY;
    double buyButtonScale;
    double gridY;
    double gridScale;
};

constexpr Arrangement OWNED{.buyButtonY = -28, .buyButtonScale = 0, .gridY = 101, .gridScale = 1};
constexpr Arrangement NOT_OWNED{.buyButtonY = 1, .buyButtonScale = 1, .gridY = 141, .gridScale = 0.75};

constexpr double FADE_IN_TIME = 0.8;   // seconds
constexpr double FADE_OUT_TIME = 0.5;  // seconds
constexpr double INCOME_DELAY = 0.4;   // seconds
constexpr double RELABEL_DELAY = 0.15; // seconds into a scroll

constexpr double PULL_TO_CHOOSE = 60; // px
// From this day on, a player who still flies the free model is shown the next one.
constexpr int FIRST_OFFER_DAY = 9;

// The level goes up first because the values derived from it must match the new step: a second jet
// booster, for example, sets jetCntLim to 2 * ONE_JET_FRAMES.
void applyNextStep(const UpgradeLine& line) {
    const int level = ++(global.*line.level);
    if (line.kind == UpgradeKind::RateOfFire) {
        global.machineGunRateOfFire = Root::MACHINE_GUNS_RATE_OF_FIRE_ARR.at(level);
        Root::sounds->changeMachineGunFireChannel();
    } else if (line.kind == UpgradeKind::Jets) {
        global.jetCntLim = level * Global::ONE_JET_FRAMES;
    }
}

} // namespace

void Upgrade::onAddedToStage() {
    // Must come first, since the carousel's position and the specs are built from it.
    modelOnShow = global.MCType;
    addTopBar();
    addCarousel();
    addGrid();
    add<PlayBtn>(PlayBtn::Label::Continue, [this] { toDays(); })->moveTo(CONTINUE_AT);
    fadeIn();
    // Falls within the 0.8 second fade, while input is still blocked.
    delayCall(INCOME_DELAY, [this] { creditIncome(); });
}

void Upgrade::addTopBar() {
    addCentred<MenuImage>({TOP_BAR_INSET - global.halfStageWidth, money->y}, "UI_settings_x3");
    addChild(money);
    addCentred<MenuImage>(TITLE_AT, "UI_upgrade_x3")->touchable = false;
}

void Upgrade::addCarousel() {
    mcs = add<Node>();
    mcs->moveTo({mcsX(), CAROUSEL_Y});
    for (int id = 0; id < MODELS_ON_SHOW; ++id) {
        cards[id] = mcs->add<UpgradeMC>(id);
        // Cards stand half a stage apart and mcsX() shifts the strip back by the same measure.
        // With a half width of 160, model 2 puts the strip at -320 and its card at 320, which is
        // the centre.
        cards[id]->x = id * global.halfStageWidth;
    }
    fillCard(modelOnShow);

    weapons = add<Weapons>();
    weapons->y = CAROUSEL_Y;
    mcSpecsContainer = add<ModelSpecs>(modelOnShow);
    mcSpecsContainer->y = SPECS_Y;

    getMCBtn = add<GetMCBtn>();
    // The screen opens on the owned model, so the button starts at no size.
    getMCBtn->y = OWNED.buyButtonY;
    getMCBtn->setScale(OWNED.buyButtonScale);
    // With nothing left to sell it must not show on its way aside for the locked model.
    getMCBtn->alpha = global.MCType == Tables::MAX_MC_TYPE ? 0 : 1;

    lockedIcon = addCentred<MenuImage>(LOCK_AT, "UI_lockedIcon_x3", lightColorOf(LOCKED_MODEL));
    lockedIcon->alpha = 0;
    lockedIcon->touchable = false;
}

void Upgrade::addGrid() {
    upgradeContainer = add<Node>();
    upgradeContainer->y = OWNED.gridY;
    for (const double turn : {0.0, PI / 2})
        upgradeContainer->addCentred<MenuImage>({}, "UI_line_x3")->rotation = turn;
    for (std::size_t i = 0; i < UPGRADE_LINES.size(); ++i) {
        // Fills the grid row by row: index 2 gives (-0.5, 0.5), which is (-68, 68) px for a side
        // of 136.
        const Point cell{i % 2 == 0 ? -0.5 : 0.5, i < 2 ? -0.5 : 0.5};
        upgradeContainer->add<UpgradeItem>(UPGRADE_LINES[i])->moveTo(cell * UpgradeItem::SIDE);
    }

    upgradeContainerBtn = add<GridCover>();
    // Placed for the shrunken grid, since it takes touches only while the model on show is not
    // owned.
    upgradeContainerBtn->y = NOT_OWNED.gridY;
    upgradeContainerBtn->touchable = false;
}

void Upgrade::fadeIn() {
    blockInput();
    inputCover->alpha = 1;
    tween(*inputCover, FADE_IN_TIME, Ease::InOut).alpha(0).onComplete([this] {
        // Unblocks before the offer, because toAnotherMC blocks input again for its own scroll.
        unblockInput();
        if (global.MCType == 0 && global.levelLim >= FIRST_OFFER_DAY)
            toAnotherMC(1);
    });
}

// Does not check for the maximum, where nextPrice would repeat the last price. The cell refuses
// presses there.
void Upgrade::upgradeMC(const UpgradeLine& line) {
    buy(line.nextPrice(), [&] { applyNextStep(line); });
}

void Upgrade::getMC() {
    if (modelOnShow == LOCKED_MODEL)
        return;
    // A purchase raises MCType to this model, so any cheaper step skipped on the way counts as
    // owned too. If buy fails, nothing on the screen changes.
    if (!buy(Root::MC_PRICE.at(modelOnShow), [this] { global.MCType = modelOnShow; }))
        return;
    fillCard(modelOnShow);
    // The carousel is already in place; this shrinks the button and brings the grid back to full
    // size.
    arrangeControls(SCROLL_TIME);
}

void Upgrade::toAnotherMC(int id, double duration) {
    // From here mcsX() and currentMCID() answer for the new model, though the strip has yet to
    // move.
    const int previous = std::exchange(modelOnShow, id);
    if (previous == LOCKED_MODEL)
        slideLockOut(duration);
    if (id == LOCKED_MODEL) {
        slideLockIn(duration);
    } else {
        // The labels change shortly after the scroll starts. The locked model has neither figures
        // nor a price to load, so it skips this.
        delayCall(RELABEL_DELAY, [this, id] {
            mcSpecsContainer->show(id);
            getMCBtn->setColorAndMoney(id);
        });
        // The buy button is about to grow out of nothing, so it cannot wait for the new label.
        if (previous == global.MCType && id > previous)
            getMCBtn->setColorAndMoney(id);
    }
    // The fill follows the model on show among owned ones. Looking at an unowned model leaves it
    // where it was.
    if (id <= global.MCType)
        fillCard(id);
    arrangeControls(duration);
}

bool Upgrade::dragMCs(int dX, int id) {
    // A card on the left has to move right to reach the centre, and one on the right has to move
    // left.
    const double towardCentre = id < modelOnShow ? 1 : -1;
    // Clamping at 0 stops the strip from being dragged away from the card. A pull of exactly 60 px
    // is not yet enough; 61 is.
    const double pull = std::max(0.0, (mcs->x + dX - mcsX()) * towardCentre);
    mcs->x = mcsX() + pull * towardCentre;
    return pull > PULL_TO_CHOOSE;
}

void Upgrade::fillCard(int id) {
    for (const Ref<UpgradeMC>& card : cards)
        card->setCurrent(card == cards[id]);
}

void Upgrade::slideLockIn(double duration) {
    // Set on every entry so that the lock comes from the right, where the last card stands, even
    // the first time, when it still lies at the centre.
    lockedIcon->x = global.halfStageWidth;
    tween(*lockedIcon, duration, Ease::Out).x(0).alpha(1);
    for (Node* part : std::initializer_list<Node*>{mcSpecsContainer.get(), weapons.get()})
        tween(*part, duration, Ease::Out).x(-global.halfStageWidth).alpha(0);
}

void Upgrade::slideLockOut(double duration) {
    tween(*lockedIcon, duration, Ease::Out).x(global.halfStageWidth).alpha(0);
    for (Node* part : std::initializer_list<Node*>{mcSpecsContainer.get(), weapons.get()})
        tween(*part, duration, Ease::Out).x(0).alpha(1);
}

// Brings the strip, the buy button and the grid to where the model on show wants them.
void Upgrade::arrangeControls(double duration) {
    const bool isOwned = modelOnShow <= global.MCType;
    const bool isLocked = modelOnShow == LOCKED_MODEL;
    const bool isForSale = !isOwned && !isLocked;
    // The locked model shares the shrunken grid, but its buy button goes off to the left and fades
    // out instead of growing.
    const Arrangement& to = isOwned ? OWNED : NOT_OWNED;

    blockInput();
    upgradeContainerBtn->touchable = !isOwned;
    getMCBtn->touchable = isForSale;
    tween(*getMCBtn, duration, Ease::Out)
        .x(isLocked ? -global.halfStageWidth : 0)
        .y(to.buyButtonY)
        .scale(to.buyButtonScale)
        .alpha(isForSale ? 1 : 0);
    tween(*upgradeContainer, duration, Ease::Out).y(to.gridY).scale(to.gridScale);
    // The unblocking hangs on this tween alone, so it must be started even when the strip is
    // already in place.
    tween(*mcs, duration, Ease::Out).x(mcsX()).onComplete([this] { unblockInput(); });
}

void Upgrade::toDays() {
    // The finale is not to play again.
    if (global.level == LAST_PAGE)
        global.level = 0;
    // Scrolls back to the owned model during the fade. Both take 0.5 seconds.
    toAnotherMC(global.MCType);
    Root::instance().fadeTo(SceneId::Days, Ease::Out, FADE_OUT_TIME);
}

} // namespace qv
