#pragma once

#include "menus/common/PushButton.h"

#include <functional>

namespace qv {

// The large button of a day page and of the hangar. It takes one tap and shrinks away.
class PlayBtn : public PushButton {
public:
    enum class Label { Continue, Fight };

    PlayBtn(Label label, std::function<void()> whenTapped);

private:
    void act() override;

    std::function<void()> action;
};

} // namespace qv
