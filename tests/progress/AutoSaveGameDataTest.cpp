/*
 * Checks that a scene holding the auto-save component gets the store's entries onto disk when the
 * app pauses or quits. The fixture points the shared store at a temporary file, and each check
 * reads that file through a separate store.
 */
#include "StoreFixture.h"

#include "engine/App.h"
#include "engine/Node.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "progress/AutoSaveGameData.h"

#include <filesystem>
#include <unistd.h>

namespace {

class AutoSaveGameDataTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // The process id keeps test programs running side by side off each other's file.
        file = std::filesystem::temp_directory_path() / ("zorvanta-autosave-" + std::to_string(::getpid()));
        std::filesystem::remove(file);
        store().open(file);
        app.registerScene("A",
                          [] { Engine::Node::create("saver")->addComponent<Progress::AutoSaveGameData>(); });
        app.loadScene("A");
        app.frame(1.f / 30);
    }
    void TearDown() override {
        // The shared store outlives the test, so it leaves the file before the file is removed.
        store().open({});
        std::filesystem::remove(file);
        StoreFixture::TearDown();
    }
    // A store of its own sees only what reached the file, not values still in the shared store's
    // memory; -1 means the key is absent.
    int stored(const std::string& key) {
        Engine::Preferences onDisk;
        onDisk.open(file);
        return onDisk.getInt(key, -1);
    }

    Engine::HeadlessBackend backend;
    Engine::App app{backend};
    std::filesystem::path file;
};

TEST_F(AutoSaveGameDataTest, TheStoreReachesTheDiskWhenTheAppGoesToTheBackgroundOrQuits) {
    store().setInt("HintCount", 9);
    app.pause(false);
    EXPECT_EQ(stored("HintCount"), -1) << "coming back writes nothing";
    app.pause(true);
    EXPECT_EQ(stored("HintCount"), 9);
    store().setInt("HintCount", 8);
    app.quit();
    EXPECT_EQ(stored("HintCount"), 8);
}

} // namespace
