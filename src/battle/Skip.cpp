/*
 * A button that grows in, waits for one finished touch, ends the battle as skipped and then shows
 * an ad.
 */
#include "battle/Skip.h"

#include "app/Economy.h"
#include "app/Root.h"
#include "display/Image.h"
#include "world/BattleHost.h"

namespace qv {

Skip::Skip() {
    addCentred<Quad>({}, 90, 40)->alpha = 0;
    addCentred<Image>({}, Root::assetsLevels->texture("skip_x3"));
    setScale(0);
    tween(*this, 0.5, Ease::InOut).scale(1);
    listen<&Skip::onTouch>(*this, TOUCH);
}

void Skip::hide() {
    stopListening(*this, TOUCH);
    touchable = false;
    tween(*this, 0.4, Ease::InOut).alpha(0);
}

void Skip::onTouch(const Touch& touch) {
    if (touch.phase != TouchPhase::Ended)
        return;
    // Comes first because it stops the listening, so a second tap during the fade cannot end the
    // battle again.
    hide();
    battleOf(*this)->gameOver(BattleResult::Skipped, 0);
    Economy::setIncome(IncomeType::Skip, false);
    Root::instance().showAds(AdPlacement::SkipInAction);
}

} // namespace qv
