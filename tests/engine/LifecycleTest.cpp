/*
 * Pins down the order in which the engine calls component hooks and when changes to the node tree
 * take effect. Probe components append each hook call to one shared event list, which the tests
 * clear, fill by stepping the app and compare whole, so an extra or missing call fails as surely
 * as a misplaced one. The last two tests leave the event list aside and check tag lookup and
 * transforms through the nodes themselves.
 */
#include "EngineFixture.h"

#include "engine/Node.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

using Engine::Component;
using Engine::Node;

namespace {

// Shared by all probes and outliving each test, so the fixture empties it before a test begins.
std::vector<std::string> events;

// Logs each hook as name:hook, so a probe named "a" leaves "a:awake" when it wakes.
class Probe : public Component {
public:
    explicit Probe(std::string name) : _name(std::move(name)) {}
    void onApplicationPause(bool paused) override { log(paused ? "pause" : "resume"); }
    void onApplicationQuit() override { log("quit"); }

protected:
    void awake() override { log("awake"); }
    void onEnable() override { log("enable"); }
    void start() override { log("start"); }
    void update() override { log("update"); }
    void onDisable() override { log("disable"); }
    void onDestroy() override { log("destroy"); }

private:
    void log(const std::string& what) { events.push_back(_name + ":" + what); }
    std::string _name;
};

// Runs an action on the tree from inside its first update.
class Meddler : public Component {
public:
    explicit Meddler(std::function<void()> action) : _action(std::move(action)) {}

protected:
    void update() override {
        // The action is taken out of the member before it is called, so it runs once and later
        // updates find nothing to do.
        if (_action) std::exchange(_action, nullptr)();
    }

private:
    std::function<void()> _action;
};

class LifecycleTest : public EngineTest {
protected:
    void SetUp() override { events.clear(); }

    // The updates of one more frame, in their order.
    std::vector<std::string> updatesOfAFrame() {
        events.clear();
        step();
        std::vector<std::string> updates;
        // A component's first frame also logs its start, so only the update entries are kept, cut
        // down to the probe's name.
        for (const std::string& e : events)
            if (e.ends_with(":update")) updates.push_back(e.substr(0, e.find(':')));
        return updates;
    }
};

TEST_F(LifecycleTest, HooksRunInOrderAcrossASceneChange) {
    app.registerScene("A", [] { Node::create("a")->addComponent<Probe>("a"); });
    app.registerScene("B", [] { Node::create("b")->addComponent<Probe>("b"); });
    app.loadScene("A");
    Node::create("kept")->addComponent<Probe>("k")->node().keepAcrossScenes();
    step();
    // Awake and enable come as a pair for each component, while both starts wait for the frame and
    // precede its first update.
    EXPECT_EQ(events, (std::vector<std::string>{"a:awake", "a:enable", "k:awake", "k:enable", "a:start",
                                                "k:start", "a:update", "k:update"}));

    events.clear();
    // The load is only requested here; the next step carries it out. The kept probe passes through
    // with just an update, neither woken nor started again.
    auto load = app.loadSceneAsync("B");
    EXPECT_FALSE(load->isDone);
    step();
    EXPECT_TRUE(load->isDone);
    // The old scene goes first; the new scene's start runs in the load step, before updates.
    EXPECT_EQ(events, (std::vector<std::string>{"a:disable", "a:destroy", "b:awake", "b:enable", "b:start",
                                                "b:update", "k:update"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    app.registerScene("A", [] {});
    app.loadScene("A");
    Node* node = Node::create("n");
    node->addComponent<Probe>("n");
    Node* child = Node::create("child", node);
    // The handle follows the child while destroy is called on the parent, so it also shows that
    // the subtree goes along.
    auto handle = child->handle();
    step();
    events.clear();
    node->destroy();
    EXPECT_TRUE(handle) << "still usable until the frame ends";
    step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(events, (std::vector<std::string>{"n:disable", "n:destroy"}));
}

TEST_F(LifecycleTest, DeactivationDisablesTheSubtreeAndReactivationEnablesIt) {
    app.registerScene("A", [] {});
    app.loadScene("A");
    Node* parent = Node::create("p");
    Node* child = Node::create("c", parent);
    child->addComponent<Probe>("c");
    step();
    events.clear();
    parent->setActive(false);
    step();
    parent->setActive(true);
    step();
    // The step taken while inactive adds no update, and coming back does not repeat start.
    EXPECT_EQ(events, (std::vector<std::string>{"c:disable", "c:enable", "c:update"}));
}

// What a frame updates is gathered again only when the tree changed: each change, between
// frames or inside one, shows from the next frame on, in tree order.
TEST_F(LifecycleTest, UpdatesFollowEveryChangeOfTheTree) {
    using Names = std::vector<std::string>;
    app.registerScene("A", [] {});
    app.loadScene("A");
    Node* a = Node::create("a");
    a->addComponent<Probe>("a");
    Node* b = Node::create("b");
    b->addComponent<Probe>("b");
    step();
    EXPECT_EQ(updatesOfAFrame(), (Names{"a", "b"}));
    EXPECT_EQ(updatesOfAFrame(), (Names{"a", "b"})) << "nothing changed";

    b->addComponent<Probe>("b2");
    EXPECT_EQ(updatesOfAFrame(), (Names{"a", "b", "b2"}));
    // A node's own components update before its children, so under b the probe a now follows b2.
    a->setParent(b);
    EXPECT_EQ(updatesOfAFrame(), (Names{"b", "b2", "a"}));
    Node* c = Node::create("c", b);
    c->addComponent<Probe>("c");
    EXPECT_EQ(updatesOfAFrame(), (Names{"b", "b2", "a", "c"}));
    // Moves a behind its sibling c, which was created under b after it.
    a->setAsLastSibling();
    EXPECT_EQ(updatesOfAFrame(), (Names{"b", "b2", "c", "a"}));
    c->setActive(false);
    EXPECT_EQ(updatesOfAFrame(), (Names{"b", "b2", "a"}));
    c->setActive(true);
    c->destroy();
    EXPECT_EQ(updatesOfAFrame(), (Names{"b", "b2", "a"})) << "a node being destroyed is not updated";
    // Keeping b takes its child a along, so d, in the current scene, now precedes both.
    b->keepAcrossScenes();
    Node* d = Node::create("d");
    d->addComponent<Probe>("d");
    EXPECT_EQ(updatesOfAFrame(), (Names{"d", "b", "b2", "a"})) << "the kept scene's nodes come last";

    // Inside a frame, by an update: a node made, one destroyed (at once not updated) and one
    // moved (where it was this frame, where it went from the next).
    Node::create("e")->addComponent<Meddler>([&] {
        Node::create("f")->addComponent<Probe>("f");
        a->destroy();
        d->setParent(b);
    });
    // The frame's order was d, e, b, b2, a. The meddler on e logs nothing, d has already run, a is
    // skipped and f has to wait.
    EXPECT_EQ(updatesOfAFrame(), (Names{"d", "b", "b2"}));
    // Now d updates as a child of b, after b's own components, and f stands among the scene's
    // roots ahead of the kept nodes.
    EXPECT_EQ(updatesOfAFrame(), (Names{"f", "b", "b2", "d"}));
}

TEST_F(LifecycleTest, PauseAndQuitReachEveryLiveComponent) {
    app.registerScene("A", [] { Node::create("a")->addComponent<Probe>("a"); });
    app.loadScene("A");
    step();
    events.clear();
    app.pause(true);
    app.pause(false);
    app.quit();
    // A second quit must not reach the components again: one quit event is expected.
    app.quit();
    EXPECT_EQ(events, (std::vector<std::string>{"a:pause", "a:resume", "a:quit"}));
}

TEST_F(LifecycleTest, FindWithTagSkipsHiddenAndDestroyedNodes) {
    app.registerScene("A", [] {});
    app.loadScene("A");
    Node* parent = Node::create("p");
    for (const char* name : {"a", "b", "c", "d"})
        Node::create(name, parent)->setTag("Panel");
    parent->find("b")->setActive(false);
    // No frame runs before the lookup, so c must be left out while its destruction is still
    // pending.
    parent->find("c")->destroy();
    std::vector<std::string> names;
    for (Node* n : app.findWithTag("Panel"))
        names.push_back(n->name());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "d"}));
}

TEST_F(LifecycleTest, TransformConvertsBetweenLocalAndWorld) {
    app.registerScene("A", [] {});
    app.loadScene("A");
    Node* parent = Node::create("p");
    parent->setLocalPosition({10, 0, 0});
    parent->setLocalRotation(90);
    parent->setLocalScale({2, 2, 1});
    Node* child = Node::create("c", parent);
    child->setLocalPosition({1, 0, 0});
    // The local (1, 0) is scaled to (2, 0), turned 90 degrees to (0, 2) and shifted by the
    // parent's (10, 0), giving (10, 2).
    EXPECT_NEAR(child->position().x, 10, 1e-5);
    EXPECT_NEAR(child->position().y, 2, 1e-5);
    // The local position has to be recomputed here: left at (1, 0) without a parent, y would drop
    // to 0.
    child->setParent(nullptr);
    EXPECT_NEAR(child->position().y, 2, 1e-5) << "world position kept when re-parented";
    EXPECT_EQ(parent->find("c"), nullptr);
}

} // namespace
