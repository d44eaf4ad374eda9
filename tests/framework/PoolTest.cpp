/*
 * Clones and destroys copies of a pooled template and checks that they are reused, while copies of
 * a plain template really go. The constructor registers both templates, empties the asset cache
 * and loads the pooled one. Clone then takes an idle copy from the pool or makes one, and Destroy
 * hands it back; listeners on a child node note both moves.
 */
#include "FrameworkFixture.h"

#include "engine/Node.h"
#include "framework/Assets.h"
#include "framework/IPoolListener.h"
#include "framework/ObjectPool.h"
#include "framework/Poolable.h"

#include <stdexcept>

namespace {

using Framework::Assets;
using Framework::Template;

// Records what the pool tells a part of the copy (which sits on a child node).
class Listener : public Engine::Component, public Framework::IPoolListener {
public:
    // Shared by all copies, so tests can read it without finding a listener. It outlives a test
    // and is cleared in the fixture's constructor.
    static inline std::vector<std::string> heard;
    // The listener sits on the child "Part", so the name of the copy is that of its parent.
    void OnSpawn() override { heard.push_back("spawn " + node().parent()->name()); }
    void OnRecycle() override { heard.push_back("recycle " + node().parent()->name()); }
};

class PoolTest : public FrameworkTest {
protected:
    PoolTest() {
        Listener::heard.clear();
        // Never reset, so copies keep distinct names across tests in a run; tests therefore read a
        // copy's name and do not spell it out.
        static int copies = 0;
        Template::Add(
            "Prefabs/Panel",
            [](Engine::Node* parent) {
                Engine::Node* copy = Engine::Node::create("Panel" + std::to_string(++copies), parent);
                Engine::Node::create("Part", copy)->addComponent<Listener>();
                return copy;
            },
            Template::Copies::Pooled);
        Template::Add("Prefabs/Plain",
                      [](Engine::Node* parent) { return Engine::Node::create("Plain", parent); });
        // Comes after the registrations and before the lookup, so that a result cached earlier for
        // this path cannot be returned.
        Assets::ClearAllCacheAssets();
        panel = Assets::GetAsset<Template>("Prefabs/Panel");
    }

    std::shared_ptr<Template> panel;
};

TEST_F(PoolTest, HandsOutTheMostRecentlyReturnedCopyFirst) {
    Engine::Node* a = Assets::Clone(*panel);
    Engine::Node* b = Assets::Clone(*panel);
    ASSERT_NE(a, b);
    Assets::Destroy(a);
    Assets::Destroy(b);
    // The pool works as a stack: a went in first and b second, so b comes out first, then a.
    EXPECT_EQ(Assets::Clone(*panel), b);
    EXPECT_EQ(Assets::Clone(*panel), a);
    EXPECT_NE(Assets::Clone(*panel), a) << "an empty pool makes a new copy";
}

TEST_F(PoolTest, ReturningAnIdleCopyAgainChangesNothing) {
    Engine::Node* a = Assets::Clone(*panel);
    Assets::Destroy(a);
    Listener::heard.clear();
    Assets::Destroy(a);
    EXPECT_TRUE(Listener::heard.empty());
    // The count stays at one. Were the copy listed twice, the two clones below would be the same
    // node, used in two places at once.
    EXPECT_EQ(a->getComponent<Framework::Poolable>()->Pool->availableCount(), 1u);
    EXPECT_EQ(Assets::Clone(*panel), a);
    EXPECT_NE(Assets::Clone(*panel), a);
}

TEST_F(PoolTest, DestroyHidesAPooledCopyUnderItsPoolAndDestroysAnythingElse) {
    Engine::Node* grid = Engine::Node::create("Grid");
    Engine::Node* cell = Assets::Clone(*panel);
    cell->setParent(grid);
    Engine::Node* plain = Assets::Instantiate("Prefabs/Plain");
    const auto plainHandle = plain->handle();

    // The copy leaves the grid for its pool at this point; under the grid it would be lost with
    // scene A.
    Assets::Destroy(cell);
    Assets::Destroy(plain);
    changeScene("B");

    EXPECT_FALSE(plainHandle.get());
    ASSERT_TRUE(cell->parent()) << "the idle copy survived the scene change inside its pool";
    EXPECT_FALSE(cell->activeSelf());
    EXPECT_EQ(cell->parent()->name(), "Panel Pool");
    EXPECT_EQ(cell->parent()->parent()->name(), "ZPools");
    EXPECT_EQ(Assets::Clone(*panel), cell);
    EXPECT_TRUE(cell->activeSelf());
}

TEST_F(PoolTest, ListenersHearSpawnAndRecycleAndDontReparentKeepsTheParent) {
    Engine::Node* grid = Engine::Node::create("Grid");
    Engine::Node* cell = Assets::Clone(*panel);
    cell->setParent(grid);
    // With this flag set the copy is hidden where it is, which spares a list the moves out of and
    // back into its parent.
    cell->getComponent<Framework::Poolable>()->DontReparent = true;
    Assets::Destroy(cell);
    EXPECT_EQ(cell->parent(), grid);
    EXPECT_FALSE(cell->activeSelf());
    Assets::Clone(*panel);
    const std::string name = cell->name();
    EXPECT_EQ(Listener::heard,
              (std::vector<std::string>{"spawn " + name, "recycle " + name, "spawn " + name}));
}

TEST_F(PoolTest, ACopyWhosePoolIsGoneIsDestroyedWithAWarning) {
    Engine::Node* cell = Assets::Clone(*panel);
    // Keeps the copy from hanging under the pool's node, so that destroying the pool leaves the
    // copy alive.
    cell->setParent(Engine::Node::create("Grid"));
    cell->getComponent<Framework::Poolable>()->Pool->node().destroy();
    step();
    // The name and handle are taken first because the node is gone after the next step.
    const std::string name = cell->name();
    const auto handle = cell->handle();
    Assets::Destroy(cell);
    step();
    EXPECT_FALSE(handle.get());
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(logged.back(), "XXXXWarrning: Object added poolable component, but cannot pool " + name);
    EXPECT_NE(Assets::Clone(*panel), nullptr) << "the template makes itself a new pool";
}

} // namespace
