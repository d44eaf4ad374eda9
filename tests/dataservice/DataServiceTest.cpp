/*
 * Feeds DataService chosen JSON files and checks the shop items, the notification slots and the
 * error lines that come out. A test calls useResources() to write the files and point the resource
 * root at them, then runInit() to drive the loading routine through one frame, and then looks at
 * service and errors. A test that skips useResources() reads from the root that was already in
 * force. The resource root and the log sink are shared by the whole process, so the fixture saves
 * both and puts them back.
 */
#include "services/DataService.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/RoutineScheduler.h"
#include "engine/Time.h"
#include "tests/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

using Services::DataService;

// Runs DataService::Init the way start-up does, over resources of the test's choosing.
class DataServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        _previousRoot = Engine::Resources::root();
        // The sink captures this fixture, so it must be replaced before the fixture is destroyed;
        // TearDown does that.
        _previousSink = Engine::Log::setSink([this](Engine::Log::Level level, const std::string& line) {
            // Lines of other levels are dropped, so the counts of errors in the tests are not
            // disturbed by them.
            if (level == Engine::Log::Level::Error) errors.push_back(line);
        });
    }
    void TearDown() override {
        Engine::Resources::setRoot(_previousRoot);
        Engine::Log::setSink(_previousSink);
        // The path stays empty when a test never called useResources(), and then there is nothing
        // to delete.
        if (!_folder.empty()) std::filesystem::remove_all(_folder);
    }

    // An empty string means that the file is not written at all, which is how a test asks for a
    // missing resource.
    void useResources(const std::string& shopItems, const std::string& notifications) {
        _folder = FreshTestFolder("zorvanta-data");
        std::filesystem::create_directories(_folder / "Data");
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Init reads it.
        if (!shopItems.empty()) std::ofstream(_folder / "Data/ShopItems.json") << shopItems;
        if (!notifications.empty()) std::ofstream(_folder / "Data/LocalNotifications.json") << notifications;
        Engine::Resources::setRoot(_folder);
    }

    void runInit() {
        Engine::RoutineScheduler scheduler;
        // The handle is kept to tell when the routine ends: tick() alone must leave it running,
        // and tickEndOfFrame() must finish it.
        auto handle = scheduler.start(service.Init(), {}, false);
        Engine::Time::beginFrame(1.f / 30);
        scheduler.tick();
        EXPECT_TRUE(handle.isRunning()); // ends at the end of the frame, not before
        scheduler.tickEndOfFrame();
        EXPECT_FALSE(handle.isRunning());
    }

    DataService service;
    std::vector<std::string> errors;

private:
    std::filesystem::path _folder;
    std::filesystem::path _previousRoot;
    Engine::Log::Sink _previousSink;
};

TEST_F(DataServiceTest, UnreadableEntriesAreLoggedAndLeftOutTheRestKeepTheirOrder) {
    // Item B shows the looser forms that still load: a colour without the hash, a type given as
    // text, and a visible value of "no", which hides the item but does not drop it.
    useResources(R"({"list": [
                       {"name": "A", "background_color": "#FF8000", "type": 0, "visible": true},
                       {"name": "no type", "background_color": "#FF8000"},
                       {"name": "B", "background_color": "26AF55", "type": "0", "visible": "no"}]})",
                 R"({"list": [{"hh_mm": "9:00", "contents": ["x"]},
                              {"day_of_week": 2, "hh_mm": "19:30", "contents": ["m1", "m2"]}]})");
    runInit();

    ASSERT_EQ(service.ShopItems().size(), 2u);
    EXPECT_EQ(service.ShopItems()[0].Name, "A");
    EXPECT_EQ(service.ShopItems()[1].Name, "B");
    ASSERT_EQ(service.LocalNotificationsData().size(), 1u);
    EXPECT_EQ(service.LocalNotificationsData()[0].DayOfWeek, 2);
    ASSERT_EQ(errors.size(), 2u);
    // Entries are numbered from 0 in the log, so entry 1 is the second item, the one without a
    // type. The notification entry 0 fails because "9:00" lacks its leading zero.
    EXPECT_NE(errors[0].find("Data/ShopItems entry 1"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("Data/LocalNotifications entry 0"), std::string::npos) << errors[1];
}

TEST_F(DataServiceTest, ABadFileGivesAnEmptyListAndALogLine) {
    const std::pair<const char*, const char*> files[] = {
        {"", "missing"},
        {"{\"list\": [", "not valid JSON"},
        {"{\"items\": []}", "no \"list\" array"},
        {"{\"list\": {}}", "no \"list\" array"},
        {"[1, 2]", "no \"list\" array"},
    };
    for (auto [text, reason] : files) {
        SCOPED_TRACE(text);
        // Errors and service start afresh on each pass, so the two expected lines, one for each
        // file, belong to this text alone.
        errors.clear();
        service = DataService();
        useResources(text, text);
        runInit();
        EXPECT_TRUE(service.ShopItems().empty());
        EXPECT_TRUE(service.LocalNotificationsData().empty());
        ASSERT_EQ(errors.size(), 2u);
        EXPECT_NE(errors[0].find(reason), std::string::npos) << errors[0];
    }
}

TEST_F(DataServiceTest, TheShippedFilesReadCleanly) {
    runInit();
    EXPECT_TRUE(errors.empty());

    const auto& items = service.ShopItems();
    auto freeHints = std::find_if(items.begin(), items.end(), [](const auto& item) {
        return item.IsVisible && item.Type == Services::Data::ProductType::Free &&
               item.ImagePath == "UI/hint_icon";
    });
    EXPECT_NE(freeHints, items.end());

    // A week of reminders: every day once, each with a choice of messages.
    std::set<int> days;
    for (const auto& slot : service.LocalNotificationsData()) {
        days.insert(slot.DayOfWeek);
        EXPECT_GE(slot.Contents.size(), 3u) << slot.DayOfWeek;
        for (const auto& message : slot.Contents)
            EXPECT_FALSE(message.empty());
    }
    EXPECT_EQ(days, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
    // Together with the set above this proves one slot for each day: a repeated day would give
    // either more than 7 slots or fewer than 7 distinct days.
    EXPECT_EQ(service.LocalNotificationsData().size(), 7u);
}
