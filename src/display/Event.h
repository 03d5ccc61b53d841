#pragma once

#include "display/Maths.h"
#include "platform/Device.h"

#include <string_view>
#include <type_traits>
#include <vector>

namespace qv {

class Node;

// Events are told apart by address, so each is one inline constant.
struct EventName {
    constexpr explicit EventName(std::string_view name) : text(name) {}
    EventName(const EventName&) = delete;
    EventName& operator=(const EventName&) = delete;

    std::string_view text;
};

struct NoPayload {};

// An event constant carries the type of its payload.
template <typename Payload = NoPayload>
struct Event : EventName {
    using EventName::EventName;
};

// One event on its way up the tree.
class Delivery {
public:
    explicit Delivery(Node& from) : origin(&from) {}

    Node& sender() const { return *origin; }

    // No further handler hears the event.
    void stop() { stopped = true; }
    bool isStopped() const { return stopped; }

private:
    Node* origin;
    bool stopped = false;
};

// In logical pixels from the top left of the screen.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Point position;
    Point previous;
};

// Climbs from the quad or image on which the touch began.
inline constexpr Event<Touch> TOUCH{"touch"};
// Climbs from a clip that does not loop, once its last frame has been shown.
inline constexpr Event<> COMPLETE{"complete"};

namespace detail {

template <typename Method>
struct ClassOf;

template <typename Type, typename Class>
struct ClassOf<Type Class::*> {
    using type = Class;
};

using Invoker = void (*)(Node& owner, const void* payload, Delivery& delivery);

// One function for each handler, whose address is therefore the handler's identity.
template <auto handler, typename Payload>
void invoke(Node& owner, const void* payload, Delivery& delivery) {
    using Owner = typename ClassOf<decltype(handler)>::type;
    auto& self = static_cast<Owner&>(owner);
    if constexpr (std::is_invocable_v<decltype(handler), Owner&>)
        (self.*handler)();
    else if constexpr (std::is_invocable_v<decltype(handler), Owner&, const Payload&>)
        (self.*handler)(*static_cast<const Payload*>(payload));
    else
        (self.*handler)(*static_cast<const Payload*>(payload), delivery);
}

struct Listener {
    Node* owner = nullptr;
    Invoker invoke = nullptr;

    bool operator==(const Listener&) const = default;
};

struct ListenerList {
    const EventName* event = nullptr;
    std::vector<Listener> listeners;
};

} // namespace detail
} // namespace qv
