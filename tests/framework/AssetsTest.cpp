/*
 * Loads assets by path through a shared cache and destroys nodes after a delay. The fixture
 * empties the cache before and after a test, so a path looked up in one test, found or not, cannot
 * answer in the next. Files come from a temporary resource root, while sprites are checked through
 * the shapes registered once at start-up.
 */
#include "FrameworkFixture.h"

#include "engine/Node.h"
#include "engine/Resources.h"
#include "framework/Assets.h"
#include "framework/Destroyer.h"
#include "screens/art/ScreenShapes.h"
#include "tests/TestFolder.h"

#include <any>
#include <filesystem>
#include <fstream>

namespace {

using Framework::Assets;
using Framework::Template;

class AssetsTest : public FrameworkTest {
protected:
    AssetsTest() { Assets::ClearAllCacheAssets(); }
    ~AssetsTest() override {
        Assets::ClearAllCacheAssets();
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder; // a test's resources, if it makes any
};

// The game's art, which the sprite paths name.
const bool gameShapes = (Screens::ScreenShapes::Register(), true);

TEST_F(AssetsTest, AMissIsCachedUntilTheCacheIsCleared) {
    const std::string path = "Prefabs/LateArrival";
    EXPECT_EQ(Assets::GetAsset<Template>(path), nullptr);
    // Registering the template after the failed lookup does not touch the cached null, so the path
    // stays missing until the cache is cleared.
    Template::Add(path, [](Engine::Node* parent) { return Engine::Node::create("LateArrival", parent); });
    EXPECT_EQ(Assets::GetAsset<Template>(path), nullptr) << "the miss is remembered, nothing is loaded again";
    Assets::ClearAllCacheAssets();
    ASSERT_NE(Assets::GetAsset<Template>(path), nullptr);
    EXPECT_EQ(Assets::GetAsset<Template>(path), Assets::GetAsset<Template>(path)) << "loaded once";
}

TEST_F(AssetsTest, EachKindLoadsByPathAndAnotherTypeIsACastError) {
    folder = FreshTestFolder("zorvanta-assets");
    std::filesystem::create_directories(folder / "Data");
    std::ofstream(folder / "Data" / "Note.txt") << "hello";
    const auto previousRoot = Engine::Resources::root();
    Engine::Resources::setRoot(folder);

    ASSERT_NE(Assets::GetAsset<Framework::TextAsset>("Data/Note"), nullptr);
    EXPECT_EQ(Assets::GetAsset<Framework::TextAsset>("Data/Note")->text, "hello");
    // The path is already cached as a TextAsset, so asking for another type throws and does not
    // read as a miss.
    EXPECT_THROW(Assets::GetAsset<Template>("Data/Note"), std::bad_any_cast);
    // The root is shared state, so it goes back before the sprite cases run.
    Engine::Resources::setRoot(previousRoot);

    struct Case {
        std::string path, shape;
    };
    for (const Case& c :
         {Case{"UI/star", "star"}, Case{"UI/hint_icon", "bulb"}, Case{"UI/no_such_art", ""}}) {
        SCOPED_TRACE(c.path);
        auto sprite = Assets::GetAsset<Engine::Sprite>(c.path);
        // An unknown sprite gives null, which is compared here as an empty shape name.
        EXPECT_EQ(sprite ? sprite->shape : "", c.shape);
    }
    EXPECT_THROW(Assets::Instantiate("Prefabs/Nowhere"), std::invalid_argument);
}

TEST_F(AssetsTest, DelayedDestroyAndDestroyerWaitTheirTime) {
    Engine::Node* delayed = Engine::Node::create("Delayed");
    Assets::Destroy(delayed, 0.5f);
    Engine::Node* effect = Engine::Node::create("Effect");
    effect->addComponent<Framework::Destroyer>(); // one second by default
    // Handles are taken while both nodes live, because a raw pointer could not tell later that its
    // node is gone.
    const auto delayedHandle = delayed->handle(), effectHandle = effect->handle();

    // At 30 frames per second 0.5 s is 15 frames: 14 steps (0.47 s) are too few and 16 are enough.
    // The last 16 bring the total to 32, just past the one second of the other node.
    step(14);
    EXPECT_TRUE(delayedHandle.get());
    step(2);
    EXPECT_FALSE(delayedHandle.get());
    EXPECT_TRUE(effectHandle.get());
    step(16);
    EXPECT_FALSE(effectHandle.get());
}

} // namespace
