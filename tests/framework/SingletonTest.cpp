/*
 * Creates several objects of one singleton type and checks which of them survives as the instance.
 * Static counters add up setup and update calls over all of them, so work done by a duplicate
 * would show. The app has to be stepped for setup and for duplicates to disappear, and changing
 * the scene tests what persistence keeps.
 */
#include "FrameworkFixture.h"

#include "engine/Node.h"
#include "framework/Singleton.h"

namespace {

class Jukebox : public Framework::Singleton<Jukebox> {
public:
    static inline int setups = 0;
    static inline int updates = 0;

protected:
    void setup() override { ++setups; }
    void update() override { ++updates; }
};

class SingletonTest : public FrameworkTest {
protected:
    // The counters outlive a test, so they start from zero here.
    SingletonTest() { Jukebox::setups = Jukebox::updates = 0; }

    static Jukebox* makeJukebox(bool persistent) {
        auto* jukebox = Engine::Node::create("Jukebox")->addComponent<Jukebox>();
        // No frame has run since the component was added, so the flag is in place before the first
        // step.
        jukebox->Persistent = persistent; // as a layout sets it, after the component is added
        return jukebox;
    }
};

TEST_F(SingletonTest, DuplicateInALaterSceneDestroysItselfAndTheFirstKeepsRunning) {
    Jukebox* first = makeJukebox(true);
    step();
    ASSERT_EQ(Jukebox::setups, 1);

    changeScene("B");
    Jukebox* duplicate = makeJukebox(true);
    EXPECT_EQ(Jukebox::Instance(), first);
    const auto duplicateNode = duplicate->node().handle();
    // Counts just the coming frame; a total of 2 would mean that the duplicate was updated too.
    Jukebox::updates = 0;
    step();
    EXPECT_FALSE(duplicateNode.get()) << "the duplicate's node is destroyed in the frame it was made";
    EXPECT_EQ(Jukebox::setups, 1) << "setup runs once, for the first only";
    EXPECT_EQ(Jukebox::updates, 1) << "only the first updated";
    EXPECT_EQ(Jukebox::Instance(), first);
}

TEST_F(SingletonTest, OnlyAPersistentInstanceOutlivesItsScene) {
    for (const bool persistent : {true, false}) {
        SCOPED_TRACE(persistent);
        Jukebox* jukebox = makeJukebox(persistent);
        const auto node = jukebox->node().handle();
        step();
        // The first round goes from A to B and the second from B back to A, so both really leave
        // the scene the object was made in.
        changeScene(persistent ? "B" : "A");
        EXPECT_EQ(node.get() != nullptr, persistent);
        // After the scene change the pointer may be stale; it is compared but not followed.
        EXPECT_EQ(Jukebox::Instance() == jukebox, persistent);
        // The persistent one has to be removed by hand, or the next round's object would be a
        // duplicate of it.
        if (persistent) node->destroy();
        step();
    }
}

TEST_F(SingletonTest, InstanceFindsTheLiveObjectAgainAfterTheOldOneIsGone) {
    EXPECT_EQ(Jukebox::Instance(), nullptr);
    Jukebox* first = makeJukebox(false);
    EXPECT_EQ(Jukebox::Instance(), first);
    first->node().destroy();
    Jukebox* second = makeJukebox(false);
    EXPECT_EQ(Jukebox::Instance(), second) << "an instance on its way out is no longer the instance";
    step();
    // Two objects were made but one was set up: the first was on its way out before any frame ran.
    EXPECT_EQ(Jukebox::setups, 1);
}

} // namespace
