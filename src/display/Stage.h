#pragma once

#include "display/Node.h"
#include "display/TouchRouter.h"
#include "platform/Platform.h"

#include <memory>
#include <vector>

namespace qv {

class AssetManager;

// The display list's one top: it steps the game and draws it. Only one exists at a time.
class Stage {
public:
    explicit Stage(Platform& platform);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    static bool exists();

    void setSize(ScreenSize logicalPixels) { logicalSize = logicalPixels; }
    ScreenSize size() const { return logicalSize; }

    // The root is the event bus. It becomes the lowest child of the top node; overlays go above it.
    void setRoot(const Ref<Node>& node);
    Node& root() const { return *rootNode; }
    Node& top() const { return *topNode; }

    // Delivered at the start of the next step.
    void touch(int finger, TouchPhase phase, Point position) { touches.enqueue(finger, phase, position); }

    // 1/60 s: loading, touches, frame handlers, the animation clock; then what was dropped is freed.
    void step();
    // Changes no game state.
    void draw();

    AnimationClock& clock() { return animationClock; }
    Platform& platform() const { return services; }

private:
    friend class AssetManager;
    friend void detail::retire(Node* node);

    static void collectFrameNodes(Node& node, std::vector<Node*>& nodes);
    void pollLoaders();
    void runFrameHandlers();
    void freeRetiredNodes();

    Platform& services;
    ScreenSize logicalSize;
    AnimationClock animationClock;
    TouchRouter touches;
    std::unique_ptr<Renderer> renderer;
    std::vector<AssetManager*> loaders;
    std::vector<std::unique_ptr<Node>> retired;
    Ref<Node> topNode;
    Ref<Node> rootNode;
};

Stage& stage();

inline Platform& platform() {
    return stage().platform();
}

// Uniform in [0, 1), from the one generator that feeds the whole game.
double random01();

} // namespace qv
