/*
 * Moves a volume level directly or by a tween on the owner node, and passes each new level to
 * onChange.
 */
#include "app/Fader.h"

namespace qv {

Fader::Fader(Node& owner, std::function<void(double)> onChange)
    : owner(owner), onChange(std::move(onChange)) {}

void Fader::set(double value) {
    level = value;
    onChange(level);
}

void Fader::reset(double value) {
    running.cancel();
    set(value);
}

void Fader::fadeTo(double value, const Fade& fade, std::function<void()> onComplete) {
    // Stops the earlier tween, since both would otherwise write to level.
    running.cancel();
    running = owner.tween(owner, fade.duration, fade.ease)
                  .value(level, value)
                  .delay(fade.delay)
                  .onUpdate([this] { onChange(level); })
                  .onComplete(std::move(onComplete))
                  .timer();
}

} // namespace qv
