#include "ServicesFixture.h"

#include "engine/Node.h"
#include "framework/C.h"
#include "sdk/android/NotificationBridge.h"
#include "services/DataService.h"
#include "services/LocalNotificationService.h"
#include "services/NotificationHelper.h"

#include <climits>

using Sdk::Android::NotificationBridge;
using Services::Data::LocalNotification;

namespace {

const std::string bridgeClass = NotificationBridge::ClassName;

class NotificationTest : public ServicesTest {
protected:
    // Started as G.Init starts it, on these slots.
    std::unique_ptr<Services::LocalNotificationService> start(const std::vector<LocalNotification>& slots,
                                                              const std::string& javaClass = bridgeClass) {
        // The class name is looked up when the bridge is called, so a wrong one shows up as logged
        // errors and not as a failure here.
        auto service = std::make_unique<Services::LocalNotificationService>(javaClass);
        app.routines().start(service->Initialize(slots), {}, false);
        wait(0.1f);
        return service;
    }
    // The helper as start-up makes it, with every service started (the data file's slots).
    Services::NotificationHelper& startWithHelper() {
        Services::G::Factories factories;
        factories.LocalNotificationService = [] {
            return std::make_unique<Services::LocalNotificationService>();
        };
        // Set before Init runs, so that start-up gets its notification service from this factory.
        Services::G::SetFactories(factories);
        auto* helper =
            Engine::Node::create("NotificationHelper")->addComponent<Services::NotificationHelper>();
        // Init is a routine that runs on the helper; the second of waiting lets it get through the
        // services.
        helper->StartRoutine(Services::G::Init(*helper));
        wait(1);
        return *helper;
    }
    // The fallback of -1 tells a count that was never stored from a stored 0, which means that no
    // slot could be scheduled.
    static int total() {
        return Engine::Preferences::instance().getInt(Framework::C::TotalNotificationKey, -1);
    }
    // Opening the store again from its own file drops the values in memory, so a count that was
    // not yet written to disk would be missed.
    static int storedTotal() {
        auto& store = Engine::Preferences::instance();
        store.open(store.file());
        return total();
    }
};

// The fields are day, hour, minute and messages. Days run from 1 for Sunday to 7 for Saturday, and
// -1 means daily. A slot's place in this list becomes its notification id.
const std::vector<LocalNotification> threeSlots = {
    {1, 11, 0, {"Sunday one"}}, {-1, 20, 30, {"Daily one"}}, {7, 9, 5, {"Saturday one"}}};

TEST_F(NotificationTest, GoingToTheBackgroundSchedulesEverySlotAndComingBackCancelsThem) {
    const auto service = start(threeSlots);
    service->CancelAllNotifications();
    service->SetupAllNotifications();

    const auto scheduled = NotificationBridge::Scheduled();
    ASSERT_EQ(scheduled.size(), 3u);
    for (int id = 0; id < 3; ++id) {
        const auto& n = scheduled.at(id);
        EXPECT_EQ(n.title, "Pelmora");
        EXPECT_EQ(n.message, threeSlots[id].Contents[0]) << "a slot's only message is always the one";
        EXPECT_EQ(n.dayOfWeek, threeSlots[id].DayOfWeek);
        EXPECT_EQ(n.hour, threeSlots[id].Hour);
        EXPECT_EQ(n.minute, threeSlots[id].Minute);
    }
    EXPECT_EQ(storedTotal(), 3) << "on disk at once: the app may die in the background";

    service->CancelAllNotifications();
    EXPECT_TRUE(NotificationBridge::Scheduled().empty());
    EXPECT_TRUE(logged.empty());
    // Each call reaches the platform too, which has notifications of its own inside a phone app.
    EXPECT_EQ(backend.notificationCalls,
              (std::vector<std::string>{
                  "clear badges", "set 0 Pelmora|Sunday one 1 11:0", "set 1 Pelmora|Daily one -1 20:30",
                  "set 2 Pelmora|Saturday one 7 9:5", "cancel 0", "cancel 1", "cancel 2"}));
}

// A new process cancels what an earlier one left: the count comes from the store, not from what
// this process scheduled.
TEST_F(NotificationTest, ANewRunCancelsWhatAnEarlierRunScheduled) {
    // The service is destroyed at the end of this line, as if its process had ended, while the
    // schedule and the count stay behind.
    start(threeSlots)->SetupAllNotifications();
    // Without slots of its own, the new service can know the three ids only from the stored count.
    const auto next = start({});
    next->CancelAllNotifications();
    EXPECT_TRUE(NotificationBridge::Scheduled().empty());
}

// Started in the foreground, where no reminder may be pending, it cancels them at once; started
// in the background it leaves them for the player to get.
TEST_F(NotificationTest, ANewRunInTheForegroundStartsWithNothingPending) {
    start(threeSlots)->SetupAllNotifications();
    // Must come before the next start, since the service looks at whether the app is paused as it
    // starts.
    app.pause(true);
    start({});
    EXPECT_EQ(NotificationBridge::Scheduled().size(), 3u);
    // No helper is created in this test, so it is the start below, now in the foreground, that
    // clears the three reminders.
    app.pause(false);
    start({});
    EXPECT_TRUE(NotificationBridge::Scheduled().empty());
}

// A tampered count is held to a sane range before the cancel loop, which would run as long as the
// value; the ids an earlier run scheduled, above today's slot count, are still cancelled.
TEST_F(NotificationTest, AStoredCountOutOfRangeIsHeldAndLoggedBeforeCancelling) {
    // One value at the very end of the int range and one that is merely far too large. The message
    // holds the number, so each round finds just its own log line.
    for (const int tampered : {INT_MAX, 5000000}) {
        SCOPED_TRACE(tampered);
        start(threeSlots)->SetupAllNotifications();
        Engine::Preferences::instance().setInt(Framework::C::TotalNotificationKey, tampered);
        // The complaint is logged by the start, before the test itself cancels anything.
        const auto next = start({});
        ASSERT_EQ(loggedMentioning("stored preference \"total_notification\" holds " +
                                   std::to_string(tampered) + ", outside its range"),
                  1);
        next->CancelAllNotifications();
        EXPECT_TRUE(NotificationBridge::Scheduled().empty());
    }
}

TEST_F(NotificationTest, ASlotWithoutMessagesIsSkippedAndLoggedOnce) {
    auto slots = threeSlots;
    // The middle slot, so the ids on both sides of the gap can be checked.
    slots[1].Contents.clear();
    const auto service = start(slots);
    EXPECT_EQ(loggedMentioning("slot 1 has no messages"), 1);
    service->SetupAllNotifications();
    service->SetupAllNotifications();
    const auto scheduled = NotificationBridge::Scheduled();
    EXPECT_EQ(scheduled.size(), 2u);
    EXPECT_FALSE(scheduled.count(1));
    // The count is one past the highest id scheduled, not the number of reminders: ids 0 and 2
    // give 3. With 2 stored, a cancel loop from 0 would never reach id 2.
    EXPECT_EQ(total(), 3);
    EXPECT_EQ(loggedMentioning("slot 1 has no messages"), 1);
}

// The slots before a failed one stay cancellable, even when the failed one is the last.
TEST_F(NotificationTest, AFailedLastSlotStillLeavesTheEarlierOnesCancellable) {
    auto slots = threeSlots;
    // Neither -1 nor a day from 1 to 7, so the bridge refuses the slot with an exception.
    slots[2].DayOfWeek = 9;
    const auto service = start(slots);
    service->SetupAllNotifications();
    EXPECT_EQ(loggedMentioning("notification: SetNotification error: java.lang.IllegalArgumentException"), 1);
    // Ids 0 and 1 went through, so the count is 2 and covers both. Were it stored only after the
    // whole list, the failure would leave them without one.
    EXPECT_EQ(total(), 2);
    service->CancelAllNotifications();
    EXPECT_TRUE(NotificationBridge::Scheduled().empty());
}

TEST_F(NotificationTest, AnUnknownBridgeClassIsLoggedAtEveryCallAndTheGameGoesOn) {
    const auto service = start(threeSlots, "com.example.Missing");
    service->SetupAllNotifications();
    EXPECT_EQ(loggedMentioning("notification: CancelPendingNotification error: "
                               "java.lang.ClassNotFoundException: com.example.Missing"),
              1)
        << "clearing the badges";
    // One error for each slot: a failure does not keep the later ones from being tried.
    EXPECT_EQ(loggedMentioning("notification: SetNotification error: java.lang.ClassNotFoundException"), 3);
    // A stored 0 and not the -1 of a missing value, since the attempt was made but no slot
    // succeeded.
    EXPECT_EQ(total(), 0);
    EXPECT_FALSE(std::filesystem::exists(NotificationBridge::File()));
}

TEST_F(NotificationTest, ADamagedScheduleIsKeptAsideAndScheduledAfresh) {
    // The JSON is well formed, but the entry has no message or time.
    write("notifications.json", R"({"notifications": [{"id": 0, "title": "Pelmora"}]})");
    start(threeSlots)->SetupAllNotifications();
    EXPECT_EQ(loggedMentioning("notifications.json is damaged; it is kept aside"), 1);
    EXPECT_TRUE(std::filesystem::exists(folder / "notifications.json.corrupt"));
    EXPECT_EQ(NotificationBridge::Scheduled().size(), 3u);
}

TEST_F(NotificationTest, AScheduleThatCannotBeReadIsLeftAsItIs) {
    std::filesystem::create_directories(NotificationBridge::File() / "inside"); // unreadable even for root
    start(threeSlots)->SetupAllNotifications();
    EXPECT_GE(loggedMentioning("left as it is"), 1);
    // The inner entry shows that the directory was not removed and made anew.
    EXPECT_TRUE(std::filesystem::is_directory(NotificationBridge::File() / "inside"));
    // Setting aside is for content that was read and found damaged; a file that cannot be read may
    // still be good.
    EXPECT_FALSE(std::filesystem::exists(folder / "notifications.json.corrupt"));
}

TEST_F(NotificationTest, NothingHappensBeforeStartUpReachedTheNotifications) {
    auto* helper = Engine::Node::create("NotificationHelper")->addComponent<Services::NotificationHelper>();
    // Called by hand, without G.Init having run, so the helper has no notification service to turn
    // to yet.
    helper->onApplicationPause(true);
    EXPECT_FALSE(std::filesystem::exists(NotificationBridge::File()));
    EXPECT_EQ(total(), -1);
}

TEST_F(NotificationTest, TheHelperSchedulesInTheBackgroundAndCancelsInTheForeground) {
    startWithHelper();
    const size_t slots = Services::G::DataService().LocalNotificationsData().size();
    // With an empty list the comparisons below would pass without a single reminder being
    // scheduled.
    ASSERT_GT(slots, 0u);

    app.pause(true);
    EXPECT_EQ(NotificationBridge::Scheduled().size(), slots);
    app.pause(false);
    EXPECT_TRUE(NotificationBridge::Scheduled().empty());
    // Cancelling leaves the count in place. Cancelling the same ids once more does no harm,
    // whereas a lost count would leave reminders that nobody can cancel.
    EXPECT_EQ(total(), int(slots)) << "kept, so a cancel after a crash still knows the ids";

    // Quitting from the foreground leaves the reminders as going to the background would; quitting
    // from the background keeps the ones already scheduled.
    app.quit();
    EXPECT_EQ(NotificationBridge::Scheduled().size(), slots);
}

TEST_F(NotificationTest, QuittingFromTheBackgroundKeepsWhatWasScheduled) {
    startWithHelper();
    app.pause(true);
    // The number of reminders would be the same after scheduling them again, so the file's write
    // time is what tells whether that happened.
    const auto scheduled = std::filesystem::last_write_time(NotificationBridge::File());
    app.quit();
    EXPECT_EQ(std::filesystem::last_write_time(NotificationBridge::File()), scheduled);
}

} // namespace
