/*
 * Keeps the display tree: where nodes lie, whose children they are, and when they enter the stage
 * or end. Boxes are measured by multiplying matrices on the way down, and hit tests carry a point
 * down through inverses. addChildAt and removeFromParent keep the parent link, the child list and
 * the count of framed nodes in step, and pass changes of stage to setOnStage. Disposal detaches a
 * node first and then releases its subtree, which stays linked.
 */
#include "display/Node.h"

#include "display/Scratch.h"
#include "display/Stage.h"

#include <algorithm>

namespace qv {

Node::~Node() {
    release(); // a constructor that threw has had no other chance
    // A child may outlive its parent through a Ref held elsewhere, and must not keep a pointer to
    // it.
    for (const Ref<Node>& child : childNodes)
        child->parentNode = nullptr;
}

Matrix Node::transform() const {
    const double sin = rotation == 0 ? 0 : std::sin(rotation);
    const double cos = rotation == 0 ? 1 : std::cos(rotation);
    Matrix matrix{cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY};
    // The shift is chosen so that the pivot lands on (x, y). With scale 2, pivotX 5 and x 100, tx
    // is 90, and the pivot maps to 10 + 90 = 100.
    const Point pivot = matrix.apply(Point{pivotX, pivotY});
    matrix.tx = x - pivot.x;
    matrix.ty = y - pivot.y;
    return matrix;
}

Matrix Node::globalTransform() const {
    return parentNode ? parentNode->globalTransform() * transform() : transform();
}

Point Node::localToGlobal(Point local) const {
    return globalTransform().apply(local);
}

Point Node::globalToLocal(Point point) const {
    const std::optional<Matrix> inverse = globalTransform().inverted();
    // A node scaled to nothing has no inverse, so every point then gives the origin.
    return inverse ? inverse->apply(point) : Point{};
}

Rect Node::boundsThrough(const Matrix& matrix) const {
    std::optional<Rect> box = ownBounds();
    if (box)
        box = matrix.apply(*box);
    for (const Ref<Node>& child : childNodes) {
        // Each descendant's box is mapped straight into the final coordinates. Boxing a rotated
        // box again at each level would make the result too large.
        const Rect childBox = child->boundsThrough(matrix * child->transform());
        box = box ? box->united(childBox) : childBox;
    }
    if (!box)
        return {matrix.tx, matrix.ty, 0, 0};
    return clipRect ? box->intersected(matrix.apply(*clipRect)) : *box;
}

void Node::setWidth(double width) {
    // Measured at scale 1, so the old scale does not count: unrotated content 50 wide gets scale 2
    // for a width of 100. Content without width keeps scale 1.
    scaleX = 1;
    if (const double unscaled = bounds().width; unscaled != 0)
        scaleX = width / unscaled;
}

void Node::setHeight(double height) {
    scaleY = 1;
    if (const double unscaled = bounds().height; unscaled != 0)
        scaleY = height / unscaled;
}

Node* Node::hitTest(Point point) {
    if (!visible || !touchable)
        return nullptr;
    const std::optional<Matrix> inverse = transform().inverted();
    if (!inverse)
        return nullptr;
    const Point local = inverse->apply(point);
    if (clipRect && !clipRect->contains(local))
        return nullptr;

    // Children are drawn first to last, so the last is on top and is asked first. The node's own
    // content lies under them and comes after.
    for (auto child = childNodes.rbegin(); child != childNodes.rend(); ++child)
        if (Node* hit = (*child)->hitTest(local))
            return hit;
    const std::optional<Rect> own = ownBounds();
    return own && own->contains(local) ? this : nullptr;
}

void Node::addChildAt(const Ref<Node>& child, std::size_t index) {
    Ref<Node> kept = child; // the argument may be an element of the list that it leaves
    Node& node = *kept;
    // Disposal is final, so a disposed node is never attached again.
    if (node.disposed)
        return;
    const bool isNewParent = node.parentNode != this;
    if (isNewParent)
        node.removeFromParent();
    else
        std::erase(childNodes, kept);

    node.parentNode = this;
    if (isNewParent && node.framedNodesCnt != 0)
        countFramedNodes(node.framedNodesCnt);
    // The index applies to the list without the child. Moving A to index 2 in A, B, C leaves B, C
    // and then gives B, C, A. A larger index means the end.
    const auto place = static_cast<std::ptrdiff_t>(std::min(index, childNodes.size()));
    childNodes.insert(childNodes.begin() + place, std::move(kept));
    // A child given to a disposed parent is ended as well, since that parent's release has already
    // passed over its children.
    if (disposed)
        node.release();
    else if (node.onStage != onStage)
        node.setOnStage(onStage);
}

std::optional<std::size_t> Node::indexOf(const Node& child) const {
    for (std::size_t i = 0; i < childNodes.size(); ++i)
        if (childNodes[i].get() == &child)
            return i;
    return std::nullopt;
}

void Node::swapChildren(const Node& first, const Node& second) {
    const std::optional<std::size_t> i = indexOf(first);
    const std::optional<std::size_t> j = indexOf(second);
    if (i && j)
        childNodes[*i].swap(childNodes[*j]);
}

void Node::removeFromParent() {
    // The notices go out before the links are cut, so that a leaving node can still reach its
    // ancestors.
    if (onStage)
        setOnStage(false);
    // The notices may have removed the node already, or put it back.
    if (!parentNode || onStage)
        return;
    // The parent's list may hold the last other Ref, so this one keeps the node alive until the
    // erase is done.
    const Ref<Node> self = shared_from_this();
    Node* const oldParent = std::exchange(parentNode, nullptr);
    if (framedNodesCnt != 0)
        oldParent->countFramedNodes(-framedNodesCnt);
    std::erase(oldParent->childNodes, self);
}

void Node::dispose() {
    removeFromParent();
    release();
}

void Node::collectSubtree(std::vector<Node*>& nodes) {
    nodes.push_back(this);
    for (const Ref<Node>& child : childNodes)
        child->collectSubtree(nodes);
}

// The whole subtree is marked before the first notice, because a notice may change the tree.
void Node::setOnStage(bool isNowOnStage) {
    Scratch<Node*> subtree;
    collectSubtree(subtree.items());
    subtree.forEach([&](Node* node) { node->onStage = isNowOnStage; });
    subtree.forEach([](Node* node) {
        // Compares with what the node was last told. If an earlier notice moved it and a nested
        // call has already told it, it is not told twice.
        if (node->disposed || std::exchange(node->noticedOnStage, node->onStage) == node->onStage)
            return;
        if (node->onStage)
            node->onAddedToStage();
        else
            node->onRemovedFromStage();
    });
}

// The subtree stays in one piece, so that a handler still running in it finds its ancestors.
void Node::release() {
    // The flag is set before the clean-up, so a second call, such as the one from the destructor,
    // does nothing.
    if (std::exchange(disposed, true))
        return;
    stopAllFrames();
    removeAllListeners();
    while (!sources.empty())
        stopListeningTo(*sources.back());
    // A node can be released when there is no stage, and then there is no clock to leave.
    if (Stage::exists())
        stage().clock().forget(*this);
    for (const Ref<Node>& child : childNodes)
        child->release();
}

Tween& Node::tween(Node& target, double seconds, Ease ease) {
    Tween& tween = stage().clock().newTween(*this, &target);
    tween.durationSeconds = seconds;
    tween.ease = ease;
    return tween;
}

Timer Node::delayCall(double seconds, std::function<void()> callback) {
    // A delay is a tween without a target that only runs out its time and then calls back.
    Tween& wait = stage().clock().newTween(*this, nullptr);
    wait.durationSeconds = seconds;
    return wait.onComplete(std::move(callback)).timer();
}

void Node::cancelTweens() const {
    stage().clock().removeTweensOf(*this);
}

} // namespace qv
