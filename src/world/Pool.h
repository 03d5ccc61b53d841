#pragma once

#include "display/Node.h"

#include <vector>

namespace qv {

template <typename T>
class Pool;

// A node that is built with the battle and used again and again.
class Pooled : public Node {
protected:
    // Makes the node free again, once however often it is called. One built outside a pool just goes when
    // it leaves the tree.
    void returnToPool() {
        if (freeList && std::exchange(isTaken, false))
            freeList->push_back(this);
    }

    // For a node that is in the tree only while it is in use: call this from onRemovedFromStage.
    void endUse() {
        stopAllFrames();
        unsubscribeAll();
        returnToPool();
    }

private:
    template <typename T>
    friend class Pool;

    std::vector<Pooled*>* freeList = nullptr;
    bool isTaken = false;
};

// Owns its nodes. The last one to come back is the first to be taken.
template <typename T>
class Pool {
public:
    Pool() = default;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    ~Pool() {
        for (const Ref<T>& node : nodes)
            node->freeList = nullptr;
    }

    template <typename... Args>
    void fill(int count, const Args&... args) {
        for (int i = 0; i < count; ++i) {
            const Ref<T>& node = nodes.emplace_back(make<T>(args...));
            node->freeList = &freeNodes;
            freeNodes.push_back(node.get());
        }
    }

    // For nodes that stay in the tree and only hide while they are free.
    void addAllTo(Node& parent) const {
        for (const Ref<T>& node : nodes)
            parent.addChild(node);
    }

    // Null if none is free.
    Ref<T> take() {
        if (freeNodes.empty())
            return nullptr;
        Pooled* node = freeNodes.back();
        freeNodes.pop_back();
        node->isTaken = true;
        return std::static_pointer_cast<T>(node->shared_from_this());
    }

    // If none is free, builds one that serves once.
    template <typename... Args>
    Ref<T> takeOrMake(const Args&... args) {
        return freeNodes.empty() ? make<T>(args...) : take();
    }

    std::size_t freeCount() const { return freeNodes.size(); }

private:
    std::vector<Ref<T>> nodes;
    std::vector<Pooled*> freeNodes;
};

} // namespace qv
