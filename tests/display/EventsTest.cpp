/*
 * Checks who hears an event, a frame or a touch, and in what order, while handlers change the tree
 * under way. Probes write their names to the fixture's log, and heard() takes the log and leaves
 * it empty, so each expectation covers what happened since the last one. subscribe() listens at
 * the root, which events sent from the scene reach by climbing, while listen() names the node to
 * listen on.
 */
#include "display/Quad.h"
#include "display/StageFixture.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Event<int> PING{"ping"};
constexpr Event<> CALL{"call"};

// Writes its name to the log in every handler, and then does what the test says.
class Probe : public Quad {
public:
    Probe(std::vector<std::string>& log, std::string name) : Quad(10, 10), log(log), name(std::move(name)) {}

    // The name is logged when the action is over, so whatever an action sets off comes earlier in
    // the log. It also means that the caller has to keep the node alive until this returns.
    void hear() {
        if (action)
            action();
        log.push_back(name); // after the action, which may have dropped this very node
    }
    void hearAndStop(const int& /*payload*/, Delivery& delivery) {
        hear();
        delivery.stop();
    }
    // Adds b, m or e for a touch that began, moved or ended; the phases serve as indexes 0 to 2.
    void onTouch(const Touch& touch) { log.push_back(name + "bme"[static_cast<int>(touch.phase)]); }

    std::function<void()> action;

private:
    std::vector<std::string>& log;
    std::string name;
};

class Events : public StageFixture {
protected:
    Ref<Probe> probe(const std::string& name) { return scene->add<Probe>(log, name); }
    Ref<Probe> subscriber(const std::string& name) {
        Ref<Probe> node = probe(name);
        node->subscribe<&Probe::hear>(PING);
        return node;
    }
    std::vector<std::string> heard() { return std::exchange(log, {}); }
    std::vector<std::string> ping() {
        scene->send(PING, 0);
        return heard();
    }
};

TEST_F(Events, ClimbInOrderOfRegistrationUntilStopped) {
    const auto first = subscriber("first");
    // Subscribing the same handler twice counts once, as "first" is heard a single time below.
    first->subscribe<&Probe::hear>(PING);
    const auto stopper = probe("stopper");
    stopper->subscribe<&Probe::hearAndStop>(PING);
    subscriber("late");
    // Registered last but heard first, because the event passes the scene before it reaches the
    // root.
    probe("scene")->listen<&Probe::hear>(*scene, PING);
    EXPECT_THAT(ping(), ElementsAre("scene", "first", "stopper"));

    stopper->unsubscribe(PING);
    EXPECT_THAT(ping(), ElementsAre("scene", "first", "late"));

    display.root().removeAllListeners();
    EXPECT_THAT(ping(), ElementsAre("scene"));
}

TEST_F(Events, ChangesDuringADeliveryCountFromTheNext) {
    const auto meddler = subscriber("meddler");
    const auto dropped = subscriber("dropped");
    const auto disposed = subscriber("disposed");
    const auto added = probe("added");
    meddler->action = [&] {
        dropped->unsubscribe(PING);
        disposed->dispose();
        added->subscribe<&Probe::hear>(PING);
    };
    // The dropped handler still gets the event that was on its way, and the added one has to wait
    // for the next. Disposal is the exception and silences a node at once.
    EXPECT_THAT(ping(), ElementsAre("meddler", "dropped"));
    EXPECT_THAT(ping(), ElementsAre("meddler", "added"));
}

TEST_F(Events, TheChainIsFixedWhenTheSendStarts) {
    const auto sender = probe("sender");
    sender->listen<&Probe::hear>(*sender, PING);
    sender->action = [&] { sender->removeFromParent(); };
    subscriber("root");
    sender->send(PING, 0);
    // The root hears it although the sender has left the tree by then. The second send starts
    // outside the tree and gets no further than the sender.
    EXPECT_THAT(heard(), ElementsAre("sender", "root"));
    sender->send(PING, 0);
    EXPECT_THAT(heard(), ElementsAre("sender"));
}

TEST_F(Events, NestedSendsFinishFirstAndBroadcastsStayInTheirSubtree) {
    const auto outer = subscriber("outer");
    subscriber("next");
    const auto inner = outer->add<Probe>(log, "inner");
    inner->listen<&Probe::hear>(*inner, CALL);
    probe("outside")->subscribe<&Probe::hear>(CALL);
    outer->action = [&] { outer->broadcast(CALL); };
    // The broadcast runs to its end inside outer's action, so inner is logged before outer. It
    // goes down from outer and never climbs, so the subscriber at the root hears nothing of it.
    EXPECT_THAT(ping(), ElementsAre("inner", "outer", "next"));
}

TEST_F(Events, FrameHandlersRunInTreeOrderAndNewOnesWaitAFrame) {
    const auto parent = probe("parent");
    const auto child = parent->add<Probe>(log, "child");
    const auto late = probe("late");
    const auto stopped = probe("stopped");
    // Registered in the opposite order to the tree, which shows that the tree decides.
    for (const auto& node : {stopped, child, parent})
        node->startFrames<&Probe::hear>();
    parent->action = [&] {
        late->startFrames<&Probe::hear>();
        stopped->stopFrames<&Probe::hear>();
    };
    step();
    // A handler stopped earlier in the same pass no longer runs, and one started in it runs from
    // the next step.
    EXPECT_THAT(heard(), ElementsAre("parent", "child"));
    child->removeFromParent();
    step();
    EXPECT_THAT(heard(), ElementsAre("parent", "late"));
}

// A pass skips the subtrees without frame handlers, so it has to learn of every move and every change.
TEST_F(Events, FrameHandlersFollowTheirNodesAboutTheTree) {
    const auto left = probe("left");
    const auto right = probe("right");
    const Ref<Node> middle = left->add<Node>();
    const auto deep = middle->add<Probe>(log, "deep");
    deep->startFrames<&Probe::hear>();
    // Starting the same handler again must not make it run twice.
    deep->startFrames<&Probe::hear>();
    step();
    EXPECT_THAT(heard(), ElementsAre("deep"));

    // Adding a node that has a parent moves it. The new branch has to learn that there is a frame
    // handler below it, two levels down.
    right->addChild(middle);
    step();
    EXPECT_THAT(heard(), ElementsAre("deep"));

    right->startFrames<&Probe::hear>();
    deep->stopAllFrames();
    step();
    EXPECT_THAT(heard(), ElementsAre("right"));

    deep->startFrames<&Probe::hear>();
    middle->removeFromParent();
    step();
    EXPECT_THAT(heard(), ElementsAre("right"));
    left->addChild(middle);
    step();
    // The handler survived its time outside the tree and runs again, now in the place that left
    // has in the order.
    EXPECT_THAT(heard(), ElementsAre("deep", "right"));

    deep->stopFrames<&Probe::hear>();
    left->startFrames<&Probe::hear>();
    // Adding a child to the parent that it already has must not bring back its stopped handler.
    middle->addChild(deep);
    step();
    EXPECT_THAT(heard(), ElementsAre("left", "right"));
    deep->startFrames<&Probe::hear>();
    middle->dispose();
    step();
    EXPECT_THAT(heard(), ElementsAre("left", "right"));
}

TEST_F(Events, ASceneMayBeDroppedFromInsideItsOwnCallbacks) {
    const std::map<std::string, std::function<void(Probe&)>> triggers{
        {"frame", [](Probe& node) { node.startFrames<&Probe::hear>(); }},
        {"tween", [](Probe& node) { node.tween(node, 0).x(1).onComplete([&node] { node.hear(); }); }},
        {"timer", [](Probe& node) { node.delayCall(0, [&node] { node.hear(); }); }},
        {"event",
         [](Probe& node) {
             node.subscribe<&Probe::hear>(PING);
             node.send(PING, 0);
         }},
        {"touch",
         [this](Probe& node) {
             node.listen<&Probe::hear>(node, TOUCH);
             display.touch(0, TouchPhase::Began, {5, 5});
             display.touch(0, TouchPhase::Ended, {5, 5});
         }},
    };
    // Each round builds a new scene, lets a callback dispose of it and then steps on. Only the
    // tree owns the node, so the weak pointer shows whether something has kept it.
    for (const auto& [name, trigger] : triggers) {
        scene = display.root().add<Node>();
        const std::weak_ptr<Probe> node = probe(name);
        Probe& bystander = *scene->add<Probe>(log, "bystander");
        bystander.moveTo({100, 100});
        // Due after 6 of the 10 steps below, so it would show up in the log if the timers of a
        // disposed scene ran on.
        bystander.delayCall(0.1, [&bystander] { bystander.hear(); });
        // The exchange leaves scene null, so a second call of this action would fail at once
        // rather than pass unnoticed.
        node.lock()->action = [this] { std::exchange(scene, nullptr)->dispose(); };

        trigger(*node.lock());
        step(10);
        display.root().send(PING, 0);
        EXPECT_THAT(heard(), ElementsAre(name));
        EXPECT_TRUE(node.expired()) << name;
    }
}

TEST_F(Events, ANodeOnItsWayOutIsStillHeard) {
    struct Leaver : Node {
        void onRemovedFromStage() override {
            send(PING, 0);
            // The node is already being removed here. This second removal must neither run the
            // hook again nor leave a parent behind.
            removeFromParent();
        }
    };
    subscriber("root");
    const auto leaver = scene->add<Leaver>();
    leaver->removeFromParent();
    EXPECT_THAT(heard(), ElementsAre("root"));
    EXPECT_EQ(leaver->parent(), nullptr);
}

TEST_F(Events, ATouchGoesToTheTopmostTouchablePictureAndStaysWithIt) {
    const auto under = probe("under");
    const auto over = probe("over");
    for (const auto& node : {under, over})
        node->listen<&Probe::onTouch>(*node, TOUCH);

    // The probes cover each other exactly. Alpha 0 does not keep touches away, while the other
    // changes let them through to the probe below. The clip is 4 wide and so leaves out the touch
    // at x = 5.
    const std::vector<std::pair<std::function<void(Node&)>, std::string>> cases{
        {[](Node& node) { node.alpha = 0; }, "over"},
        {[](Node& node) { node.visible = false; }, "under"},
        {[](Node& node) { node.touchable = false; }, "under"},
        {[](Node& node) { node.scaleX = 0; }, "under"},
        {[](Node& node) {
             node.clipRect = Rect{0, 0, 4, 10};
         },
         "under"},
    };
    for (const auto& [change, receiver] : cases) {
        // Alpha and clipRect are not put back: alpha has no influence on touches, and the clip is
        // the last case.
        over->visible = over->touchable = true;
        over->scaleX = 1;
        change(*over);
        display.touch(0, TouchPhase::Began, {5, 5});
        // Far outside both probes, yet it goes to the one on which the touch began.
        display.touch(0, TouchPhase::Moved, {200, 200});
        display.touch(0, TouchPhase::Ended, {200, 200});
        step();
        EXPECT_THAT(heard(), ElementsAre(receiver + "b", receiver + "m", receiver + "e"));
    }

    // A touch that begins on nothing belongs to nobody, even when it moves over a picture later.
    display.touch(1, TouchPhase::Began, {200, 200});
    display.touch(1, TouchPhase::Moved, {5, 5});
    step();
    EXPECT_THAT(heard(), IsEmpty());
}

} // namespace
} // namespace qv::test
