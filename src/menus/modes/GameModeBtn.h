#pragma once

#include "app/Root.h"
#include "menus/common/EdgeBtn.h"

namespace qv {

// Climbs from a released mode button.
inline constexpr Event<GameMode> MODE_CHANGE_ASKED{"modeChangeAsked"};

// The name of a game mode: between two dots at the centre, on a plate at the edges.
class GameModeBtn : public EdgeBtn {
public:
    GameModeBtn(GameMode mode, Place side);

private:
    void onDragged(const Touch& touch) override { dragRow(touch.position.x - touch.previous.x); }
    void act() override;

    GameMode type;
};

} // namespace qv
