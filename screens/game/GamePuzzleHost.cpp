/*
 * Turns the puzzle's requests into calls on the sound manager and into records for the level
 * complete dialog, keeping no state of its own. Without a sound manager, a sound request does
 * nothing.
 */
#include "screens/game/GamePuzzleHost.h"

#include "screens/levelcomplete/LevelCompleteData.h"
#include "screens/sound/Audio.h"
#include "screens/sound/SoundManager.h"

namespace Screens {

namespace {
const char* nameOf(Core::IPuzzleHost::Sound sound) {
    using S = C::Audio::Sound;
    switch (sound) {
    case Core::IPuzzleHost::Sound::OpenStage:
        return S::OpenStage;
    case Core::IPuzzleHost::Sound::Hint:
        return S::Hint;
    // Shares the final return, which also covers a value outside the enumeration, so each path
    // yields a name.
    case Core::IPuzzleHost::Sound::LineComplete:
        break;
    }
    return S::LevelComplete;
}
} // namespace

void GamePuzzleHost::PlaySE(Sound sound) {
    if (auto* manager = SoundManager::Instance()) manager->PlaySE(nameOf(sound));
}

void GamePuzzleHost::PlaySEDrawLine(int panelCount) {
    if (auto* manager = SoundManager::Instance()) manager->PlaySEDrawLine(panelCount);
}

std::shared_ptr<Framework::DialogData> GamePuzzleHost::LevelCompleteData(Progress::StageMode mode, int level,
                                                                         int stageNumber) {
    return std::make_shared<Screens::LevelCompleteData>(mode, level, stageNumber);
}

std::shared_ptr<Framework::DialogData> GamePuzzleHost::DailyCompleteData(const std::string& day) {
    auto data = std::make_shared<Screens::LevelCompleteData>();
    // A non-empty day is what makes the dialog treat the record as the daily stage; the address
    // stays as default constructed.
    data->Daily = day;
    return data;
}

} // namespace Screens
