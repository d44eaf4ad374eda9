/*
 * Runs ProfileService inside a headless app whose time moves only when a test steps it, and
 * watches the profile file, the scores sent and the logged errors. A change is visible in the
 * service at once but reaches the disk later, through a DelaySaver on a root node of the kept
 * scene: after thirty seconds, or sooner when the app pauses or quits. The constructor already
 * loads or creates the file, so the data folder has to be set before a service is built. A service
 * that is destroyed takes its pending save with it, so cases that hand a record to a next service
 * pause the app first.
 */
#include "progress/ProfileService.h"
#include "engine/App.h"
#include "engine/DataFolder.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "progress/EncryptionUtil.h"
#include "progress/FilePaths.h"
#include "progress/JsonService.h"
#include "services/G.h"
#include "services/NullLeaderboardService.h"
#include "tests/FullDisk.h"
#include "tests/progress/StoreFixture.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

using Progress::DateTime;
using Progress::ProfileData;
using Progress::ProfileService;

namespace {
// Writes into a vector owned by the fixture, so the scores stay readable while the registry owns
// this object. The vector has to outlive it, which the registry reset in TearDown ensures.
class RecordingLeaderboard : public Services::NullLeaderboardService {
public:
    explicit RecordingLeaderboard(std::vector<int>& sent) : _sent(sent) {}
    void SendScore(int score) override { _sent.push_back(score); }

private:
    std::vector<int>& _sent;
};

class ProfileServiceTest : public StoreFixture {
protected:
    // Thirty frames make one second, so n seconds are written as n * 30 frames.
    static constexpr float frameTime = 1.f / 30;

    void SetUp() override {
        StoreFixture::SetUp();
        folder = std::filesystem::temp_directory_path() / ("zorvanta-profile-" + std::to_string(::getpid()));
        // The folder is removed and not made again here. A case that writes the file by hand
        // before a service exists creates the folder first.
        std::filesystem::remove_all(folder);
        Engine::DataFolder::set(folder);
        Services::G::SetLeaderboardService(std::make_unique<RecordingLeaderboard>(sentScores));
    }
    void TearDown() override {
        // The service goes while the app and its folder still exist; the registry then lets go of
        // the profile and leaderboard it holds.
        service.reset();
        Services::G::Reset();
        std::filesystem::remove_all(folder);
        StoreFixture::TearDown();
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            app.frame(frameTime);
    }
    static std::string fileText() {
        std::ifstream in(C::FilePaths::Profile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Goes past the service and reads what is really on disk. A missing or damaged file throws
    // here and fails the test.
    static ProfileData fileRecord() {
        return Progress::JsonService::ToObject<ProfileData>(Progress::EncryptionUtil::Decrypt(fileText()));
    }
    // Finds the saver by its node name, as the service does not expose it. No saver at all and a
    // saver with nothing to do both give false.
    bool pending() {
        for (const auto& root : app.keptScene().roots())
            if (root->name() == "ZDelaySaver_ProfileData")
                return root->getComponent<Progress::DelaySaver>()->IsPending();
        return false;
    }

    std::filesystem::path folder;
    std::vector<int> sentScores;
    // The order of these members matters: the app refers to the backend, so it is declared after
    // it, and the service comes last and is destroyed first.
    Engine::HeadlessBackend backend;
    Engine::App app{backend};
    std::unique_ptr<ProfileService> service;
};
} // namespace

TEST_F(ProfileServiceTest, AFreshInstallWritesTheDefaultsAtOnce) {
    service = std::make_unique<ProfileService>();
    // No frame has run yet, so the defaults must have been written by the constructor and not by a
    // delayed save.
    EXPECT_EQ(fileRecord(), ProfileData{});
    EXPECT_EQ(service->CompleteStages(), 0);
    EXPECT_TRUE(service->NeedShowRating());
    EXPECT_EQ(service->StartGameCount(), 0);
    EXPECT_FALSE(pending());
    ASSERT_EQ(app.keptScene().roots().size(), 1u);
    EXPECT_EQ(app.keptScene().roots()[0]->name(), "ZDelaySaver_ProfileData");

    auto init = app.keptScene().roots()[0]->StartRoutine(service->Init());
    step(2);
    EXPECT_FALSE(init.isRunning());
}

TEST_F(ProfileServiceTest, OnlyANewBestIsStoredAndSent) {
    // The registry points a profile's score reports at the leaderboard.
    const auto profile = std::make_shared<ProfileService>();
    Services::G::SetProfileService(profile);
    profile->SetCompleteStages(7);
    ASSERT_EQ(sentScores, std::vector<int>{7});
    // Writes the save that the 7 left pending. Without it, pending() would still be true for the
    // first rows, which expect no save.
    app.pause(true);

    const struct {
        int offered;
        int stored;
        bool saves;
        std::vector<int> sent;
    } cases[] = {{5, 7, false, {7}}, {7, 7, false, {7}}, {8, 8, true, {7, 8}}};
    // The rows build on each other: with 7 stored, 5 is lower and 7 is equal, so neither is saved
    // or sent; 8 is a new best and is added to the list after the 7.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offered);
        profile->SetCompleteStages(c.offered);
        EXPECT_EQ(profile->CompleteStages(), c.stored);
        EXPECT_EQ(pending(), c.saves);
        EXPECT_EQ(sentScores, c.sent);
    }
}

TEST_F(ProfileServiceTest, ChangesTenSecondsApartMakeOneWriteAtThirtySeconds) {
    service = std::make_unique<ProfileService>();
    std::string last = fileText();
    std::vector<long long> writeFrames;
    // Compares the file after every frame. Each write has a new IV, so even a rewrite of an equal
    // record counts as a change.
    auto watch = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            step();
            if (fileText() != last) {
                writeFrames.push_back(Engine::Time::frameCount());
                last = fileText();
            }
        }
    };

    service->IncreaseStartGameCount(); // frame 0
    watch(300);                        // 10 s
    service->PassTutorial();
    watch(900); // to 40 s
    ASSERT_EQ(writeFrames.size(), 1u);
    // The delay runs from the first change and is not restarted by the second: 30 s * 30 frames =
    // 900, where a restart at frame 300 would give 1200. One frame of tolerance covers the
    // rounding in adding up 1/30.
    EXPECT_NEAR(static_cast<double>(writeFrames[0]), 900, 1);
    const ProfileData written = fileRecord();
    EXPECT_EQ(written.StartGameCount, 1);
    EXPECT_TRUE(written.IsPlayTutorial);
}

TEST_F(ProfileServiceTest, PauseAndQuitWriteAPendingSaveAtOnceAndOnlyThen) {
    service = std::make_unique<ProfileService>();
    const std::string fresh = fileText();
    app.pause(true);
    EXPECT_EQ(fileText(), fresh) << "nothing pending, nothing written";

    service->SetNeedShowRating(false);
    app.pause(true);
    const std::string paused = fileText();
    EXPECT_NE(paused, fresh);
    EXPECT_FALSE(fileRecord().NeedShowRating);
    EXPECT_FALSE(pending());

    app.pause(true);
    app.pause(false);
    // Forty seconds, well past the thirty-second delay, so a save that the pause had failed to
    // cancel would show here.
    step(40 * 30);
    EXPECT_EQ(fileText(), paused) << "the dropped delayed save must not write later";

    service->SetFirstTimeShowRating(false);
    // No pause comes before it, so the quit has to write the pending change by itself.
    app.quit();
    EXPECT_FALSE(fileRecord().IsFirstTimeShowRating);
}

TEST_F(ProfileServiceTest, TheNextRunReadsEveryField) {
    // Every field is moved away from its default, so one that was not written or not read back
    // shows up.
    service = std::make_unique<ProfileService>();
    service->SetCompleteStages(42);
    service->SetNeedShowRating(false);
    service->SetFirstTimeShowRating(false);
    service->SetLastTimeShowRating(DateTime::Parse("2026-01-02T03:04:05.5"));
    service->PassTutorial();
    service->IncreaseStartGameCount();
    service->IncreaseStartGameCount();
    // Puts the changes on disk before the service goes; destroying it would drop the delayed save.
    app.pause(true);
    service.reset();

    ProfileService next;
    EXPECT_EQ(next.CompleteStages(), 42);
    EXPECT_FALSE(next.NeedShowRating());
    EXPECT_FALSE(next.IsFirstTimeShowRating());
    EXPECT_EQ(next.LastTimeShowRating().ToIsoString(), "2026-01-02T03:04:05.5");
    EXPECT_TRUE(next.IsPlayTutorial());
    EXPECT_EQ(next.StartGameCount(), 2);
}

TEST_F(ProfileServiceTest, ATruncatedFileStartsADefaultRecordAndStartUpCompletes) {
    service = std::make_unique<ProfileService>();
    service->SetCompleteStages(12);
    app.pause(true);
    service.reset();
    const std::string whole = fileText();
    // The temporary stream closes at the end of the statement, so the shortened file is complete
    // before the new service reads it.
    std::ofstream(C::FilePaths::Profile(), std::ios::binary | std::ios::trunc)
        << whole.substr(0, whole.size() / 3);

    service = std::make_unique<ProfileService>();
    // A damaged profile must not hold up the start: the Init routine still has to finish within a
    // few frames.
    auto init = Engine::Node::create("starter")->StartRoutine(service->Init());
    step(3);
    EXPECT_FALSE(init.isRunning());
    EXPECT_EQ(service->CompleteStages(), 0);
    EXPECT_EQ(fileRecord(), ProfileData{});
    EXPECT_TRUE(std::filesystem::exists(C::FilePaths::Profile().string() + ".corrupt"));
    EXPECT_EQ(errors.size(), 1u);
}

// A save that failed (the disk full, then freed) is tried again at the next save point: going to
// the background, the delay's end, or the quit.
TEST_F(ProfileServiceTest, AFailedWriteIsLoggedAndRetriedAtTheNextSavePoint) {
    // The delay entry steps 31 seconds, just past the 30. The rounds share one app, and the quit
    // is the last of them.
    const std::function<void(Engine::App&)> savePoints[] = {
        [](Engine::App& app) { app.pause(true); },
        [this](Engine::App&) { step(31 * 30); },
        [](Engine::App& app) { app.quit(); },
    };
    for (const auto& nextSavePoint : savePoints) {
        service.reset();
        step(); // the earlier saver goes at the frame's end
        service = std::make_unique<ProfileService>();
        errors.clear();
        // Only a higher number is stored, and the file carries over between rounds, so each round
        // adds one to what it finds.
        service->SetCompleteStages(service->CompleteStages() + 1);
        {
            // The disk is full only inside this block. The pause tries the write, logs one error
            // and leaves the save pending for the next save point, which finds room again.
            const FullDisk full;
            EXPECT_NO_THROW(app.pause(true));
            app.pause(false);
        }
        EXPECT_EQ(errors.size(), 1u);
        EXPECT_TRUE(pending());
        nextSavePoint(app);
        EXPECT_EQ(fileRecord().CompleteStages, service->CompleteStages());
        app.pause(false);
    }
}

TEST_F(ProfileServiceTest, AServiceGoneBeforeItsDelayedSaveIsNotCalledBack) {
    service = std::make_unique<ProfileService>();
    const std::string before = fileText();
    service->PassTutorial();
    // The service is destroyed with a save still pending. Stepping past the delay shows that
    // nothing calls back into it, and the saver's node has gone from the kept scene too.
    service.reset();
    step(31 * 30);
    EXPECT_EQ(fileText(), before);
    EXPECT_TRUE(app.keptScene().roots().empty());
}

TEST_F(ProfileServiceTest, AFirstFileThatCannotBeWrittenStillGivesAWorkingProfile) {
    // In force from before the constructor to the end of the case, so neither the first file nor
    // the later save can be written. Both failures are logged, not thrown, and the record works in
    // memory.
    const FullDisk full;
    service = std::make_unique<ProfileService>();
    EXPECT_EQ(service->StartGameCount(), 0);
    service->IncreaseStartGameCount();
    EXPECT_EQ(service->StartGameCount(), 1);
    EXPECT_NO_THROW(app.pause(true));
    EXPECT_FALSE(errors.empty());
}

TEST_F(ProfileServiceTest, AStartCountAtItsLimitStaysThere) {
    std::filesystem::create_directories(folder);
    // The count is the largest 32-bit int, and one more would overflow. The other fields are left
    // out and take their defaults.
    std::ofstream(C::FilePaths::Profile())
        << Progress::EncryptionUtil::Encrypt(R"({"StartGameCount":2147483647})");
    service = std::make_unique<ProfileService>();
    service->IncreaseStartGameCount();
    EXPECT_EQ(service->StartGameCount(), 2147483647);
}
