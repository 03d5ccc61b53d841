#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace qv {

class Node;
class Tween;

// Something that the animation clock advances once a step, until its owner is disposed of.
class Animation {
public:
    explicit Animation(Node* ownedBy) : owner(ownedBy) {}
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;
    virtual ~Animation() = default;

    bool isOnClock() const { return slot != OFF_CLOCK; }

protected:
    // Moves on by 1/60 s.
    virtual void advance() = 0;

private:
    friend class AnimationClock;
    static constexpr std::size_t OFF_CLOCK = std::numeric_limits<std::size_t>::max();

    Node* owner;
    std::size_t slot = OFF_CLOCK;
};

// Advances animations in the order in which they were added. One added meanwhile waits for the next step.
class AnimationClock {
public:
    AnimationClock();
    AnimationClock(const AnimationClock&) = delete;
    AnimationClock& operator=(const AnimationClock&) = delete;
    ~AnimationClock();

    void add(Animation& animation);
    void remove(Animation& animation);
    void advance();

    // The tween is already on the clock. A delayed call is a tween without a target.
    Tween& newTween(Node& owner, Node* target);
    // None once it has finished or was cancelled.
    Tween* findTween(std::uint64_t serial) const;
    void removeTweensOf(const Node& target);
    // Ends all that the node owns or is the target of.
    void forget(const Node& node);

private:
    void closeGaps();

    std::vector<Animation*> running; // null where one was removed during this step
    std::vector<std::unique_ptr<Tween>> tweens;
    std::vector<std::unique_ptr<Tween>> spareTweens;
    std::uint64_t lastSerial = 0;
};

} // namespace qv
