/*
 * Carries events from nodes to their listeners and keeps each node's frame handlers. A
 * registration is stored on both sides: the source holds the owner with its invoker, and the owner
 * lists the source, so either node can cut the link. Dispatch copies the receiving nodes first,
 * then each one's listeners, and calls from those copies, passing one Delivery along that can stop
 * the rest. Frame handlers sit in fixed slots, with a count on the node and its ancestors.
 */
#include "display/Node.h"

#include "display/Scratch.h"
#include "display/Stage.h"

#include <algorithm>
#include <stdexcept>

namespace qv {

using detail::Invoker;
using detail::Listener;
using detail::ListenerList;

namespace {

template <typename T>
void appendOnce(std::vector<T>& list, const T& item) {
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}

void eraseOwnedBy(ListenerList& list, const Node* owner) {
    std::erase_if(list.listeners, [owner](const Listener& listener) { return listener.owner == owner; });
}

} // namespace

Node& Node::bus() {
    return stage().root();
}

// Events are told apart by address, so two EventName objects with equal contents are still
// different events.
ListenerList* Node::findListeners(const EventName& event) {
    for (ListenerList& list : listenerLists)
        if (list.event == &event)
            return &list;
    return nullptr;
}

void Node::addListener(Node& source, const EventName& event, Invoker invoke) {
    if (disposed || source.disposed)
        return;
    ListenerList* list = source.findListeners(event);
    if (!list)
        list = &source.listenerLists.emplace_back(ListenerList{.event = &event});
    // An equal entry is not added twice, so registering again does not make the listener run
    // twice.
    appendOnce(list->listeners, {this, invoke});
    appendOnce(sources, &source);
}

// A node remembers a source exactly as long as it is registered there, so either may go first.
void Node::stopListening(Node& source, const EventName& event) {
    if (ListenerList* list = source.findListeners(event))
        eraseOwnedBy(*list, this);
    // The source stays remembered while this node still listens there for another event.
    for (const ListenerList& list : source.listenerLists)
        for (const Listener& listener : list.listeners)
            if (listener.owner == this)
                return;
    std::erase(sources, &source);
}

void Node::stopListeningTo(Node& source) {
    // appendOnce keeps at most one entry for a source, so a count of zero means there is nothing
    // to undo.
    if (std::erase(sources, &source) == 0)
        return;
    for (ListenerList& list : source.listenerLists)
        eraseOwnedBy(list, this);
}

void Node::removeAllListeners() {
    for (ListenerList& list : listenerLists) {
        for (const Listener& listener : list.listeners)
            std::erase(listener.owner->sources, this);
        list.listeners.clear();
    }
}

// The path to the top is fixed before the first listener runs, so moving a node during delivery
// does not change who receives the event.
void Node::bubble(const EventName& event, const void* payload) {
    Scratch<Node*> chain;
    for (Node* node = this; node; node = node->parentNode)
        chain.items().push_back(node);
    Delivery delivery(*this);
    chain.forEach([&](Node* receiver) { receiver->runListeners(event, payload, delivery); });
}

void Node::broadcast(const Event<>& event) {
    Scratch<Node*> subtree;
    collectSubtree(subtree.items());
    const NoPayload nothing;
    Delivery delivery(*this);
    subtree.forEach([&](Node* receiver) { receiver->runListeners(event, &nothing, delivery); });
}

void Node::runListeners(const EventName& event, const void* payload, Delivery& delivery) {
    const ListenerList* list = findListeners(event);
    if (!list)
        return;
    // Listeners may add or remove others while they run. One added now waits for the next event;
    // one removed now still runs unless its owner has been disposed.
    Scratch<Listener> taken;
    taken.items().insert(taken.items().end(), list->listeners.begin(), list->listeners.end());
    taken.forEach([&](const Listener& listener) {
        if (!delivery.isStopped() && !listener.owner->disposed)
            listener.invoke(*listener.owner, payload, delivery);
    });
}

void Node::addFrameHandler(Invoker invoke) {
    if (disposed)
        return;
    const bool hadOne = hasFrameHandler();
    // Takes the slot that holds this handler or the first empty one. This avoids duplicates only
    // because removal leaves no gap before a used slot.
    for (Invoker& slot : frameHandlers)
        if (!slot || slot == invoke) {
            slot = invoke;
            if (!hadOne)
                countFramedNodes(1);
            return;
        }
    throw std::length_error("too many frame handlers on one node");
}

void Node::removeFrameHandler(Invoker invoke) {
    const bool hadOne = hasFrameHandler();
    // Closes the gap: removing a from a, b, c leaves b, c, null.
    std::fill(std::remove(frameHandlers.begin(), frameHandlers.end(), invoke), frameHandlers.end(), nullptr);
    if (hadOne && !hasFrameHandler())
        countFramedNodes(-1);
}

void Node::stopAllFrames() {
    if (hasFrameHandler())
        countFramedNodes(-1);
    frameHandlers = {};
}

void Node::countFramedNodes(int delta) {
    // A node adds one however many handlers it has. The stage skips subtrees whose count is zero,
    // so a wrong count would silence handlers.
    for (Node* node = this; node; node = node->parentNode)
        node->framedNodesCnt += delta;
}

void Node::runFrameHandlers() {
    const auto taken = frameHandlers;
    const NoPayload nothing;
    Delivery delivery(*this);
    // A handler may take the node off the stage, so that is tested again before each call.
    for (const Invoker invoke : taken)
        if (invoke && onStage)
            invoke(*this, &nothing, delivery);
}

} // namespace qv
