#pragma once

#include "display/Bounded.h"
#include "display/Event.h"
#include "display/Geometry.h"
#include "display/Tween.h"

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace qv {

class Renderer;
struct DrawState;

template <typename T>
using Ref = std::shared_ptr<T>;

namespace detail {
void retire(Node* node);
}

// Every node is made here. When its last Ref goes it is disposed of, but freed only at the end of the
// step, so a handler may drop its own object, or the whole scene, and run on safely.
template <typename T, typename... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...), detail::retire);
}

enum class BlendMode { Inherit, Normal, Add, None };

// A node of the display list: a transform with children, drawn first to last. Its handlers, tweens,
// delayed calls and clips end when it is disposed of.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // Placement and look

    double x = 0;
    double y = 0;
    double pivotX = 0;
    double pivotY = 0;
    double scaleX = 1;
    double scaleY = 1;
    Angle rotation{0};
    Opacity alpha{1};
    bool visible = true;
    bool touchable = true; // false also shields the children
    BlendMode blendMode = BlendMode::Inherit;
    std::optional<Rect> clipRect; // in the node's own coordinates

    Point position() const { return {x, y}; }
    void moveTo(Point point) {
        x = point.x;
        y = point.y;
    }
    void moveBy(Point offset) { moveTo(position() + offset); }
    void setScale(double scale) { scaleX = scaleY = scale; }
    void setPivot(Point point) {
        pivotX = point.x;
        pivotY = point.y;
    }
    void centrePivot() { setPivot(localBounds().centre()); }

    // The box around the node and all below it, hidden or not, in its own or its parent's coordinates.
    Rect localBounds() const { return boundsThrough({}); }
    Rect bounds() const { return boundsThrough(transform()); }
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    // These set the scale.
    void setWidth(double width);
    void setHeight(double height);

    // From the node's coordinates to its parent's.
    Matrix transform() const;
    // Global coordinates are logical pixels from the top left of the screen.
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point point) const;

    // The topmost visible, touchable quad or image at a point in the parent's coordinates.
    Node* hitTest(Point point);

    // The tree

    // Makes a node and adds it on top.
    template <typename T, typename... Args>
    Ref<T> add(Args&&... args) {
        Ref<T> child = make<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    // The same, with its pivot at its centre and placed at a point.
    template <typename T, typename... Args>
    Ref<T> addCentred(Point at, Args&&... args) {
        Ref<T> child = make<T>(std::forward<Args>(args)...);
        child->centrePivot();
        child->moveTo(at);
        addChild(child);
        return child;
    }

    // A node that is already a child only changes its place in the order.
    void addChild(const Ref<Node>& child) { addChildAt(child, childNodes.size()); }
    void addChildAt(const Ref<Node>& child, std::size_t index);
    // Does nothing unless both are children.
    void swapChildren(const Node& first, const Node& second);
    std::optional<std::size_t> indexOf(const Node& child) const;

    // The node lives on, and can be added again, as long as somebody holds a Ref to it.
    void removeFromParent();
    // Removes the node and ends it and everything below it for good.
    void dispose();

    Node* parent() const { return parentNode; }
    const std::vector<Ref<Node>>& children() const { return childNodes; }
    bool isOnStage() const { return onStage; }
    bool isDisposed() const { return disposed; }

    // The nearest ancestor that is a T, or null.
    template <typename T>
    T* ancestor() const {
        for (Node* node = parentNode; node; node = node->parentNode)
            if (auto* found = dynamic_cast<T*>(node))
                return found;
        return nullptr;
    }

    // Events. A handler is a member function of this node that takes nothing, the payload, or the payload
    // and the Delivery. Registering it twice keeps one entry.

    // Hears the event when it reaches the source.
    template <auto handler, typename Payload>
    void listen(Node& source, const Event<Payload>& event) {
        addListener(source, event, detail::invoke<handler, Payload>);
    }
    void stopListening(Node& source, const EventName& event);

    // Hears the event on the bus, which is the stage's root node.
    template <auto handler, typename Payload>
    void subscribe(const Event<Payload>& event) {
        listen<handler>(bus(), event);
    }
    void unsubscribe(const EventName& event) { stopListening(bus(), event); }
    void unsubscribeAll() { stopListeningTo(bus()); }

    // Drops whatever anybody has registered on this node.
    void removeAllListeners();

    // Delivers the event to this node and then to each ancestor, as they stand now. Each one's handlers are
    // taken when the event reaches it and run in order: one dropped meanwhile still runs, unless its node
    // has been disposed of.
    template <typename Payload>
    void send(const Event<Payload>& event, const std::type_identity_t<Payload>& payload) {
        bubble(event, &payload);
    }
    void send(const Event<>& event) { send(event, NoPayload{}); }
    // Delivers the event to this node and every node below it.
    void broadcast(const Event<>& event);

    // Frame handlers run once a step while the node is on the stage, parents before children. A node that
    // had none when the pass began waits for the next one.

    template <auto handler>
    void startFrames() {
        addFrameHandler(detail::invoke<handler, NoPayload>);
    }
    template <auto handler>
    void stopFrames() {
        removeFrameHandler(detail::invoke<handler, NoPayload>);
    }
    void stopAllFrames();
    bool hasFrameHandler() const { return frameHandlers.front() != nullptr; }

    // The animation clock

    // The tween belongs to this node, and also ends with its target.
    Tween& tween(Node& target, double seconds, Ease ease = Ease::Linear);
    Timer delayCall(double seconds, std::function<void()> callback);
    // Cancels the tweens whose target this node is, whoever started them.
    void cancelTweens() const;

protected:
    // Called for a whole subtree, parents first. A node on its way out is still attached and can still send.
    virtual void onAddedToStage() {}
    virtual void onRemovedFromStage() {}

    // What the node itself shows, under its children.
    virtual std::optional<Rect> ownBounds() const { return std::nullopt; }
    virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) const {}

private:
    friend class Renderer;
    friend class Stage;

    static constexpr std::size_t MAX_FRAME_HANDLERS = 4;

    static Node& bus();

    Rect boundsThrough(const Matrix& matrix) const;
    Matrix globalTransform() const;

    void collectSubtree(std::vector<Node*>& nodes);
    void setOnStage(bool isNowOnStage);
    void release();

    void addListener(Node& source, const EventName& event, detail::Invoker invoke);
    void stopListeningTo(Node& source);
    void bubble(const EventName& event, const void* payload);
    void runListeners(const EventName& event, const void* payload, Delivery& delivery);
    detail::ListenerList* findListeners(const EventName& event);

    void addFrameHandler(detail::Invoker invoke);
    void removeFrameHandler(detail::Invoker invoke);
    void runFrameHandlers();
    // Adds to the count of this node and of each ancestor.
    void countFramedNodes(int delta);

    Node* parentNode = nullptr;
    std::vector<Ref<Node>> childNodes;
    std::array<detail::Invoker, MAX_FRAME_HANDLERS> frameHandlers{}; // the unused ones last
    // The nodes of the subtree, this one included, that have a frame handler: a pass skips a subtree of none.
    int framedNodesCnt = 0;
    bool onStage = false;
    bool noticedOnStage = false; // what the node was last told
    bool disposed = false;
    std::vector<detail::ListenerList> listenerLists; // registered on this node
    std::vector<Node*> sources;                      // where this node may be registered
};

} // namespace qv
