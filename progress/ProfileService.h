#pragma once

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "progress/DateTime.h"
#include "progress/DelaySaver.h"
#include "progress/LocalPersistentService.h"
#include "progress/ProfileData.h"

#include <functional>
#include <memory>

namespace Progress {

// Owns the profile record: loads its file when created, hands out its fields, and writes the
// file at most every 30 seconds after a change, at once when the app goes to the background
// or quits. Needs a running App (the delayed saver is a scene object kept across scenes).
// A profile that cannot be written is kept in memory, so the game never lacks one.
class ProfileService {
public:
    ProfileService();
    ~ProfileService();
    ProfileService(const ProfileService&) = delete;
    ProfileService& operator=(const ProfileService&) = delete;

    // Start-up step: takes the loaded record, then lets a frame pass.
    Engine::Routine Init();

    int CompleteStages() const { return data().CompleteStages; }
    bool NeedShowRating() const { return data().NeedShowRating; }
    bool IsFirstTimeShowRating() const { return data().IsFirstTimeShowRating; }
    DateTime LastTimeShowRating() const { return data().LastTimeShowRating; }
    bool IsPlayTutorial() const { return data().IsPlayTutorial; }
    int StartGameCount() const { return data().StartGameCount; }

    // Only a new best is kept, saved and handed to the score reporter.
    void SetCompleteStages(int completeStages);
    // Where a new best of completed stages goes (the leaderboard, wired by the service registry).
    void SetScoreReporter(std::function<void(int)> reporter) { _scoreReporter = std::move(reporter); }
    void SetNeedShowRating(bool show);
    void SetFirstTimeShowRating(bool value);
    void SetLastTimeShowRating(DateTime time);
    void PassTutorial();
    void IncreaseStartGameCount();

private:
    ProfileData& data() const;
    void save();
    void forceSave();
    void releaseSaver();

    Engine::Handle<DelaySaver> _delaySaver;
    std::unique_ptr<LocalPersistentService<ProfileData>> _localService;
    ProfileData* _data = nullptr;
    std::function<void(int)> _scoreReporter;
};

} // namespace Progress
