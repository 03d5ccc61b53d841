#pragma once

#include "menus/common/PushButton.h"

namespace qv {

// A place in a row that is centred on the screen; its sides are the screen's edges.
enum class Place { Left = -1, Centre = 0, Right = 1 };

constexpr int signOf(Place side) {
    return static_cast<int>(side);
}

// A button of such a row, which is its parent. On an edge it works by a tap, or by pulling the row toward
// the centre; at the centre it is a mere label.
class EdgeBtn : public PushButton {
protected:
    explicit EdgeBtn(Place side) : place(side) {}

    bool acceptsPress() const override { return place != Place::Centre; }
    void onCancelled() override;

    // Moves the row with the finger, and ends the press once it is pulled far enough.
    void dragRow(double dX);
    // For a press that led nowhere.
    void letRowSlideBack();

    Place place;
};

} // namespace qv
