/*
 * Steps a list of animations in order while letting callbacks change that list. Each animation
 * remembers its slot in `running`, so remove() finds it at once and only blanks the entry;
 * closeGaps() packs the list and renumbers the slots after each step. Tweens are owned by `tweens`
 * and move to `spareTweens` when off the clock, from where newTween() takes them again.
 */
#include "display/Animation.h"

#include "display/Node.h"
#include "display/Tween.h"

namespace qv {

AnimationClock::AnimationClock() = default;
AnimationClock::~AnimationClock() = default;

void AnimationClock::add(Animation& animation) {
    if (animation.isOnClock() || animation.owner->isDisposed())
        return;
    animation.slot = running.size();
    running.push_back(&animation);
}

void AnimationClock::remove(Animation& animation) {
    if (!animation.isOnClock())
        return;
    // Erasing here would shift later entries under the loop in advance() and make their slots
    // wrong.
    running[animation.slot] = nullptr;
    animation.slot = Animation::OFF_CLOCK;
}

void AnimationClock::advance() {
    // The count is fixed beforehand so that additions wait, and indices stay valid when
    // push_back() moves the storage.
    const std::size_t count = running.size();
    for (std::size_t i = 0; i < count; ++i)
        if (running[i])
            running[i]->advance();
    closeGaps();
}

// Tweens are recycled only here, so none is reused while one of its own callbacks runs.
void AnimationClock::closeGaps() {
    std::erase(running, nullptr);
    for (std::size_t i = 0; i < running.size(); ++i)
        running[i]->slot = i;

    const std::size_t firstFinished = spareTweens.size();
    for (auto& tween : tweens)
        if (!tween->isOnClock())
            spareTweens.push_back(std::move(tween));
    std::erase(tweens, nullptr);

    // Last, with the lists in order again: a callback may hold the last Ref to a node.
    for (std::size_t i = firstFinished; i < spareTweens.size(); ++i)
        spareTweens[i]->reset(nullptr, 0);
}

Tween& AnimationClock::newTween(Node& owner, Node* target) {
    if (spareTweens.empty())
        spareTweens.push_back(std::make_unique<Tween>());
    Tween& tween = *tweens.emplace_back(std::move(spareTweens.back()));
    spareTweens.pop_back();

    tween.owner = &owner;
    // A fresh serial for each use keeps findTween() from taking a recycled tween for its
    // predecessor.
    tween.reset(target, ++lastSerial);
    // For a disposed target the caller still gets a tween, but it stays off the clock and is
    // recycled at the next closeGaps().
    if (!target || !target->isDisposed())
        add(tween);
    return tween;
}

Tween* AnimationClock::findTween(std::uint64_t serial) const {
    for (const auto& tween : tweens)
        if (tween->serial == serial && tween->isOnClock())
            return tween.get();
    return nullptr;
}

void AnimationClock::removeTweensOf(const Node& target) {
    for (const auto& tween : tweens)
        if (tween->target == &target)
            remove(*tween);
}

void AnimationClock::forget(const Node& node) {
    removeTweensOf(node);
    // Removing while looping works because remove() never changes the list's length.
    for (Animation* animation : running)
        if (animation && animation->owner == &node)
            remove(*animation);
}

} // namespace qv
