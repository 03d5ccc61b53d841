#pragma once

#include "display/Node.h"

#include <functional>

namespace qv {

struct Fade {
    double duration = 0; // seconds
    Ease ease = Ease::Linear;
    double delay = 0;
};

// A volume that the animation clock can move. A new fade takes over from the one before.
class Fader {
public:
    explicit Fader(
        Node& owner, std::function<void(double)> onChange = [](double) {});
    Fader(const Fader&) = delete;
    Fader& operator=(const Fader&) = delete;

    double value() const { return level; }
    // A running fade goes on.
    void set(double value);
    // A running fade ends here.
    void reset(double value);
    void fadeTo(double value, const Fade& fade, std::function<void()> onComplete = {});

private:
    Node& owner;
    std::function<void(double)> onChange;
    double level = 1;
    Timer running;
};

} // namespace qv
