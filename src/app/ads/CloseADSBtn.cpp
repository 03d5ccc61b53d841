/*
 * Puts an invisible square behind the cross and runs the owner's callback on the first touch that
 * ends.
 */
#include "app/ads/CloseADSBtn.h"

#include "app/Root.h"
#include "display/Image.h"

namespace qv {

namespace {

constexpr double TOUCH_SIZE = 50;
constexpr double CROSS_ALPHA = 0.8;

} // namespace

CloseADSBtn::CloseADSBtn(std::function<void()> onClose) : onClose(std::move(onClose)) {
    addCentred<Quad>({}, TOUCH_SIZE, TOUCH_SIZE)->alpha = 0;
    addCentred<Image>({}, Root::assetsLevels->texture("closeADSBtn_x3"))->alpha = CROSS_ALPHA;
    listen<&CloseADSBtn::onTouch>(*this, TOUCH);
}

void CloseADSBtn::onTouch(const Touch& touch) {
    if (touch.phase != TouchPhase::Ended)
        return;
    // Unhooked before the call, so a second release cannot run onClose again.
    stopListening(*this, TOUCH);
    onClose();
}

} // namespace qv
