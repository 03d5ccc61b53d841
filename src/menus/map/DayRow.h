#pragma once

#include "app/Campaign.h"
#include "menus/map/DayBtn.h"

namespace qv {

// The pages form a ring.
constexpr int pageBeside(int page, Place side) {
    return (page + signOf(side) + PAGE_COUNT) % PAGE_COUNT;
}

// The buttons of the page on show and of its two neighbours.
class DayRow : public Node {
public:
    explicit DayRow(int page);

    // Brings the neighbour on that side to the centre, and the page beyond it in from off the screen.
    void slide(Place from, double delay, double seconds);
    // Undoes a drag.
    void recentre(double delay, double seconds);

private:
    Ref<DayBtn> addButton(int page, Place side);

    int centrePage;
    Ref<DayBtn> dayBtnPrev;
    Ref<DayBtn> dayBtnCurrent;
    Ref<DayBtn> dayBtnNext;
};

} // namespace qv
