/*
 * Keeps the profile record in memory and writes it to file with a delay. A setter changes the
 * record and calls save, which asks the DelaySaver component to write later; when that fires, its
 * callback runs forceSave, which writes the file. The component lives on its own scene node, so
 * the service holds only a handle and checks it before each use.
 */
#include "progress/ProfileService.h"

#include "engine/Node.h"
#include "progress/FilePaths.h"

#include <climits>

namespace Progress {

ProfileService::ProfileService() {
    Engine::Node* saverNode = Engine::Node::create("ZDelaySaver_ProfileData");
    saverNode->keepAcrossScenes();
    DelaySaver* saver = saverNode->addComponent<DelaySaver>();
    // The callback captures this, so it has to be cleared before the service goes away;
    // releaseSaver does that.
    saver->Save = [this] { forceSave(); };
    _delaySaver = saver->handle<DelaySaver>();
    _localService = std::make_unique<LocalPersistentService<ProfileData>>(C::FilePaths::Profile(), true);
    // A constructor that throws never runs its destructor, so the node has to be released here
    // before the error is passed on.
    try {
        _localService->Load();
    } catch (...) {
        releaseSaver();
        throw;
    }
}

ProfileService::~ProfileService() {
    releaseSaver();
}

// The saver outlives screens, not its service: it must not call back into a dead one.
void ProfileService::releaseSaver() {
    // The handle yields null once the component is gone, in which case there is nothing left to
    // detach.
    if (DelaySaver* saver = _delaySaver.get()) {
        saver->Save = nullptr;
        saver->node().destroy();
    }
}

Engine::Routine ProfileService::Init() {
    // Points into the record owned by _localService, so _data is valid only as long as that
    // object.
    _data = &_localService->Get();
    co_await Engine::WaitSeconds{0.02f};
    co_await Engine::WaitEndOfFrame{};
}

// Before Init has run, the file service's record is read directly.
ProfileData& ProfileService::data() const {
    return _data ? *_data : _localService->Get();
}

void ProfileService::SetCompleteStages(int completeStages) {
    // With a best of 40 stored, 40 or 35 changes nothing and is not reported; 41 is.
    if (completeStages <= data().CompleteStages) return;
    data().CompleteStages = completeStages;
    save();
    if (_scoreReporter) _scoreReporter(completeStages);
}

void ProfileService::SetNeedShowRating(bool show) {
    data().NeedShowRating = show;
    save();
}

void ProfileService::SetFirstTimeShowRating(bool value) {
    data().IsFirstTimeShowRating = value;
    save();
}

void ProfileService::SetLastTimeShowRating(DateTime time) {
    data().LastTimeShowRating = time;
    save();
}

void ProfileService::PassTutorial() {
    data().IsPlayTutorial = true;
    save();
}

void ProfileService::IncreaseStartGameCount() {
    // Stops at INT_MAX, since incrementing past it would be undefined behaviour.
    if (data().StartGameCount < INT_MAX) ++data().StartGameCount;
    save();
}

void ProfileService::save() {
    if (DelaySaver* saver = _delaySaver.get()) saver->DelaySave();
}

void ProfileService::forceSave() {
    // Drops a pending delayed save, as the write below already covers its changes.
    if (DelaySaver* saver = _delaySaver.get()) saver->CancelCurrentDelaySaveIfAny();
    _localService->Save();
}

} // namespace Progress
