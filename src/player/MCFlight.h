#pragma once

#include "display/Bounded.h"
#include "player/MCModel.h"
#include "world/SmoothingFilter.h"

#include <optional>

namespace qv {

// The player's flight model: from the heading that the finger asks for to heading, bank and velocity.
class MCFlight {
public:
    // The boost adds to the model's speed until it is ended.
    MCFlight(const MCModel& model, double boost);

    // One frame. Without a target the aircraft levels out.
    void step(std::optional<double> target);
    void endBoost() { maxSpeedArr.target = model.maxSpeedLim; }
    void forgetTurn() { rotSign = 0; }

    double heading() const { return rotation; }
    int turnSign() const { return rotSign; }
    double bank() const { return frameArr.value(); }
    double maxSpeed() const { return maxSpeedArr.value(); }
    // The opposite of the aircraft's own.
    Point worldVelocity() const { return {xSpeedArr.value(), ySpeedArr.value()}; }

private:
    int signToward(double target) const;
    void turn();

    MCModel model;
    Angle rotation{1.5708};
    int rotSign = 0;
    int oldRotSign = 0;
    double rotSpeed = 0;
    double rotSpeedMax = 0;
    SmoothingFilter maxSpeedArr;
    SmoothingFilter xSpeedArr{-3.485};
    SmoothingFilter ySpeedArr;
    SmoothingFilter frameArr;
    bool isFirstFrame = true;
};

} // namespace qv
