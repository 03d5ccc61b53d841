#pragma once

#include "menus/hangar/GetMCBtn.h"
#include "menus/hangar/HangarModels.h"
#include "menus/hangar/ModelSpecs.h"
#include "menus/hangar/UpgradeLine.h"
#include "menus/hangar/UpgradeMC.h"
#include "menus/money/MoneyHost.h"

namespace qv {

// The hangar, where the player's money buys aircraft from a carousel and upgrades from a grid. Every model
// up to global.MCType counts as owned.
class Upgrade : public MoneyHost {
public:
    static constexpr double SCROLL_TIME = 0.5; // seconds

    // The model on show.
    int currentMCID() const { return modelOnShow; }

    // Buys the next step of an upgrade, if the money is there.
    void upgradeMC(const UpgradeLine& line);
    // Likewise the model on show.
    void getMC();

    // Scrolls the carousel to a model, and rearranges all that depends on it.
    void toAnotherMC(int id, double duration = SCROLL_TIME);
    // Moves the carousel with a finger on card id. True once that card is pulled far enough to be chosen.
    bool dragMCs(int dX, int id);

private:
    void onAddedToStage() override;
    void addTopBar();
    void addCarousel();
    void addGrid();
    void fadeIn();

    void fillCard(int id);
    void slideLockIn(double duration);
    void slideLockOut(double duration);
    void arrangeControls(double duration);
    void toDays();

    double mcsX() const { return -modelOnShow * global.halfStageWidth; }

    int modelOnShow = 0;
    Ref<Node> mcs; // the strip of cards
    std::array<Ref<UpgradeMC>, MODELS_ON_SHOW> cards;
    Ref<Node> weapons;
    Ref<ModelSpecs> mcSpecsContainer;
    Ref<GetMCBtn> getMCBtn;
    Ref<Node> lockedIcon;
    Ref<Node> upgradeContainer;
    Ref<Node> upgradeContainerBtn;
};

} // namespace qv
