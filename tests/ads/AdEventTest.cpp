// Subscriber lists of ad events on one thread: order, identity, and targets that have gone.
// (Two threads at once are the business of the thread-sanitizer test.)

#include "services/AdEvent.h"
#include "engine/App.h"
#include "engine/Node.h"
#include "engine/backend/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

namespace {

// Shared by the member handlers and the free function, which has no object to record into; SetUp
// empties it for each test.
std::vector<std::string> calls;

class Target : public Engine::Component {
public:
    // The entry carries the node's name and the handler's, so one string tells which object was
    // called and through which function.
    void first(const std::string& text) { calls.push_back(node().name() + ".first " + text); }
    void second(const std::string& text) { calls.push_back(node().name() + ".second " + text); }
};

void freeHandler(const std::string& text) {
    calls.push_back("free " + text);
}

class AdEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        app.registerScene("Test", [] {});
        app.loadScene("Test");
        a = Engine::Node::create("a")->addComponent<Target>();
        b = Engine::Node::create("b")->addComponent<Target>();
    }
    // Stands before the app, which is built from it: members are constructed in this order and
    // destroyed in reverse.
    Engine::HeadlessBackend backend;
    Engine::App app{backend};
    Target* a = nullptr;
    Target* b = nullptr;
    Services::AdEvent event;
};

TEST_F(AdEventTest, CallsInOrderAndOnceForEveryTimeAdded) {
    // Raising with no subscribers is allowed and records nothing.
    event.Raise("nobody");
    event.Add({a, &Target::first});
    event.Add(&freeHandler);
    event.Add({b, &Target::first});
    // The repeated pair is not merged with the first: it is called a second time, in its own place
    // at the end.
    event.Add({a, &Target::first});
    event.Raise("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a.first x", "free x", "b.first x", "a.first x"}));
}

TEST_F(AdEventTest, ASubscriberIsItsObjectAndHandlerNotTheCallbackValue) {
    event.Add({a, &Target::first});
    event.Add({a, &Target::second});
    event.Add({b, &Target::first});
    // The object matches an entry but the handler does not, so "b.first" must stay.
    event.Remove({b, &Target::second}); // not in the list: nothing happens
    event.Remove({a, &Target::first});  // a handler made anew removes the one added
    event.Add(&freeHandler);
    event.Remove(&freeHandler);
    event.Raise("y");
    EXPECT_EQ(calls, (std::vector<std::string>{"a.second y", "b.first y"}));
}

TEST_F(AdEventTest, ATargetThatHasGoneIsSkippedAndDropped) {
    event.Add({a, &Target::first});
    event.Add({b, &Target::first});
    a->node().destroy();
    // The frame lets the destruction finish, so the event is raised with the node already gone.
    app.frame(1.f / 30);
    event.Raise("z");
    EXPECT_EQ(calls, std::vector<std::string>{"b.first z"});
    // Down from two: the entry itself is removed, not just passed over.
    EXPECT_EQ(event.Count(), 1u);
}

} // namespace
