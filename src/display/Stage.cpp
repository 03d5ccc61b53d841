/*
 * Runs the game step in a fixed order and owns the node tree, the clock, the touches and the
 * renderer, reached through one global pointer. A retired node is disposed at once but parked
 * until the end of the step, so the raw pointers in the snapshots taken during the step stay
 * valid.
 */
#include "display/Stage.h"

#include "display/AssetManager.h"
#include "display/Renderer.h"
#include "display/Scratch.h"
#include "platform/Random.h"

#include <algorithm>
#include <stdexcept>

namespace qv {
namespace {

Stage* current = nullptr;

} // namespace

Stage& stage() {
    return *current;
}

double random01() {
    return platform().random.next();
}

void detail::retire(Node* node) {
    // Without a stage there is nowhere to park the node, and it is freed on return.
    std::unique_ptr<Node> owned(node);
    owned->dispose();
    if (current)
        current->retired.push_back(std::move(owned));
}

Stage::Stage(Platform& platform)
    : services(platform), renderer(std::make_unique<Renderer>(platform.gpu)), topNode(make<Node>()) {
    if (current)
        throw std::logic_error("there is a stage already");
    current = this;
    topNode->setOnStage(true);
}

Stage::~Stage() {
    // Nodes let go here still pass through the retired list, so the global pointer is cleared
    // last.
    topNode->dispose();
    topNode.reset();
    rootNode.reset();
    // Finished tweens may still hold nodes in their callbacks.
    animationClock.advance();
    freeRetiredNodes();
    current = nullptr;
}

bool Stage::exists() {
    return current != nullptr;
}

void Stage::setRoot(const Ref<Node>& node) {
    rootNode = node;
    topNode->addChildAt(node, 0);
}

void Stage::step() {
    pollLoaders();
    touches.deliver(*topNode);
    runFrameHandlers();
    animationClock.advance();
    freeRetiredNodes();
}

void Stage::draw() {
    renderer->drawFrame(*topNode, logicalSize);
}

// A progress report may start, end or destroy any loader.
void Stage::pollLoaders() {
    Scratch<AssetManager*> taken;
    taken.items().insert(taken.items().end(), loaders.begin(), loaders.end());
    taken.forEach([this](AssetManager* loader) {
        // An earlier report may have removed this loader. The copied pointer is therefore only
        // compared until it is found in the live list.
        if (std::ranges::find(loaders, loader) != loaders.end())
            loader->poll();
    });
}

void Stage::collectFrameNodes(Node& node, std::vector<Node*>& nodes) {
    if (node.hasFrameHandler())
        nodes.push_back(&node);
    for (const Ref<Node>& child : node.childNodes)
        if (child->framedNodesCnt != 0)
            collectFrameNodes(*child, nodes);
}

void Stage::runFrameHandlers() {
    // Handlers may reshape the tree, so the nodes are gathered first; one that gains its first
    // handler during the pass waits for the next step.
    Scratch<Node*> pass;
    collectFrameNodes(*topNode, pass.items());
    pass.forEach([](Node* node) { node->runFrameHandlers(); });
}

// Freeing a node retires those that only it held.
void Stage::freeRetiredNodes() {
    while (!retired.empty()) {
        // The node leaves the list before it is destroyed at the end of the loop body, because its
        // destruction may append to the same list.
        const std::unique_ptr<Node> node = std::move(retired.back());
        retired.pop_back();
    }
}

} // namespace qv
