#pragma once

#include "menus/common/EdgeBtn.h"

namespace qv {

// Climbs from a released day button, with the side that it stands on.
inline constexpr Event<Place> PAGE_CHANGE_ASKED{"pageChangeAsked"};

// The name of a page of the level map, under its stars: bare at the centre, on a plate at the edges.
class DayBtn : public EdgeBtn {
public:
    // Without stars, for the tutorial's title.
    explicit DayBtn(int page);
    // For the map's row. A page that the campaign has not reached is dimmed.
    DayBtn(int page, Place side);

    void switchTo(Place side) { place = side; }

private:
    void addLabel();
    void onDragged(const Touch& touch) override;
    void act() override;
    void easeIntoRole();

    int level;
    Ref<Node> pl;
    Ref<Node> dayStars; // empty where the page shows none
};

} // namespace qv
