#pragma once

#include "display/Animation.h"

#include <functional>

namespace qv {

enum class Ease { Linear, In, Out, InOut };

// Maps the progress 0..1 of a tween to the share of the way covered.
double eased(Ease ease, double progress);

// A handle to a delayed call or a tween. It may outlive it, and an empty one cancels nothing.
class Timer {
public:
    Timer() = default;
    explicit Timer(std::uint64_t tweenSerial) : serial(tweenSerial) {}

    bool isPending() const;
    void cancel() const;

private:
    std::uint64_t serial = 0;
};

// Set up in one expression, straight after Node::tween, and not kept:
//     tween(*cover, 0.6, Ease::InOut).alpha(1).onComplete([this] { leave(); });
// It reads its start values when its delay ends.
class Tween final : public Animation {
public:
    Tween() : Animation(nullptr) {}

    Tween& x(double to);
    Tween& y(double to);
    Tween& scaleX(double to);
    Tween& scaleY(double to);
    Tween& scale(double to) { return scaleX(to).scaleY(to); }
    Tween& rotation(double to);
    Tween& alpha(double to);
    // Any real that lives as long as the target or the owner.
    Tween& value(double& variable, double to);

    Tween& delay(double seconds);
    Tween& onStart(std::function<void()> callback);
    Tween& onUpdate(std::function<void()> callback);
    Tween& onComplete(std::function<void()> callback);

    Timer timer() const { return Timer(serial); }

private:
    friend class AnimationClock;
    friend class Node;

    enum class Kind { Real, Rotation, Alpha };

    struct Property {
        Kind kind = Kind::Real;
        double* real = nullptr;
        double from = 0;
        double to = 0;
    };

    void reset(Node* newTarget, std::uint64_t newSerial);
    void advance() override;
    double read(const Property& property) const;
    void write(const Property& property, double value);

    Node* target = nullptr;
    std::uint64_t serial = 0;
    Ease ease = Ease::Linear;
    double durationSeconds = 0;
    double delaySeconds = 0;
    int steps = 0;
    bool started = false;
    std::vector<Property> properties;
    std::function<void()> whenStarted;
    std::function<void()> whenUpdated;
    std::function<void()> whenComplete;
};

} // namespace qv
