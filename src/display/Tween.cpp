/*
 * Moves numbers to given values over a count of clock steps and runs callbacks on the way. The
 * chained setters only record what to change; advance() waits out the delay, reads the start
 * values once and then writes values in between until the time is up. A Timer looks its tween up
 * by serial number at each use, so it holds no pointer that could dangle.
 */
#include "display/Tween.h"

#include "display/Stage.h"

#include <utility>

namespace qv {
namespace {

// Seconds. Absorbs rounding, so that 0.6 s is 36 steps and not 37.
constexpr double TOLERANCE = 1e-9;

double cube(double value) {
    return value * value * value;
}

} // namespace

double eased(Ease ease, double progress) {
    switch (ease) {
    case Ease::Linear: break;
    case Ease::In: return cube(progress);
    case Ease::Out: return 1 - cube(1 - progress);
    // Two mirrored halves that meet at 0.5: a progress of 0.25 gives 0.0625 and 0.75 gives 0.9375.
    case Ease::InOut: return progress < 0.5 ? cube(2 * progress) / 2 : 1 - cube(2 - 2 * progress) / 2;
    }
    return progress;
}

bool Timer::isPending() const {
    return stage().clock().findTween(serial) != nullptr;
}

void Timer::cancel() const {
    if (Tween* tween = stage().clock().findTween(serial))
        stage().clock().remove(*tween);
}

Tween& Tween::x(double to) {
    return value(target->x, to);
}

Tween& Tween::y(double to) {
    return value(target->y, to);
}

Tween& Tween::scaleX(double to) {
    return value(target->scaleX, to);
}

Tween& Tween::scaleY(double to) {
    return value(target->scaleY, to);
}

Tween& Tween::rotation(double to) {
    properties.push_back({.kind = Kind::Rotation, .to = to});
    return *this;
}

Tween& Tween::alpha(double to) {
    properties.push_back({.kind = Kind::Alpha, .to = to});
    return *this;
}

Tween& Tween::value(double& variable, double to) {
    // The address is kept and written to at later steps, so the variable must not move or die
    // before the tween ends.
    properties.push_back({.kind = Kind::Real, .real = &variable, .to = to});
    return *this;
}

Tween& Tween::delay(double seconds) {
    delaySeconds = seconds;
    return *this;
}

Tween& Tween::onStart(std::function<void()> callback) {
    whenStarted = std::move(callback);
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> callback) {
    whenUpdated = std::move(callback);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    whenComplete = std::move(callback);
    return *this;
}

// Readies the object for another use. The ease and the duration are left as they are and have to
// be set separately.
void Tween::reset(Node* newTarget, std::uint64_t newSerial) {
    target = newTarget;
    serial = newSerial;
    delaySeconds = 0;
    steps = 0;
    started = false;
    properties.clear();
    whenStarted = whenUpdated = whenComplete = nullptr;
}

void Tween::advance() {
    // Dividing a whole count of steps keeps rounding errors from adding up over a long tween.
    const double elapsed = static_cast<double>(++steps) / STEPS_PER_SECOND - delaySeconds;
    const bool finished = elapsed >= durationSeconds - TOLERANCE;
    // Nothing happens until the delay has passed, but a tween of zero length finishes in the very
    // step in which it ends.
    if (!finished && elapsed <= TOLERANCE)
        return;

    // Each callback may cancel this very tween or dispose of its owner.
    if (!std::exchange(started, true)) {
        if (whenStarted)
            whenStarted();
        if (!isOnClock())
            return;
        // Read after whenStarted, so that callback can still set the values to start from.
        for (Property& property : properties)
            property.from = read(property);
    }

    // A share of exactly 1 makes the last write land on the target value, and it avoids dividing
    // by a duration of zero.
    const double share = finished ? 1 : eased(ease, elapsed / durationSeconds);
    for (const Property& property : properties)
        write(property, std::lerp(property.from, property.to, share));
    if (whenUpdated)
        whenUpdated();

    if (finished && isOnClock()) {
        // The tween leaves the clock before its last callback, yet that callback is read from it
        // afterwards, so remove() must not destroy the object at once.
        stage().clock().remove(*this);
        if (whenComplete)
            whenComplete();
    }
}

double Tween::read(const Property& property) const {
    switch (property.kind) {
    case Kind::Rotation: return target->rotation;
    case Kind::Alpha: return target->alpha;
    case Kind::Real: break;
    }
    return *property.real;
}

void Tween::write(const Property& property, double value) {
    switch (property.kind) {
    case Kind::Rotation: target->rotation = value; break;
    case Kind::Alpha: target->alpha = value; break;
    case Kind::Real: *property.real = value; break;
    }
}

} // namespace qv
