/*
 * Covers a mode's levels by switching its own node on or off. Beginner mode is uncovered at once;
 * for another mode the caption is written first, then the released check decides whether the cover
 * shows.
 */
#include "screens/levelselect/StageModeLocker.h"

#include "engine/Node.h"
#include "progress/PreferenceHelper.h"
#include "progress/StageModeExtension.h"
#include "screens/widgets/XText.h"

namespace Screens {

using Progress::PreferenceHelper;
using Progress::StageMode;
using Progress::StageModeExtension;

void StageModeLocker::SelectStageMode(StageMode mode) {
    if (mode == StageMode::Beginner) {
        setLock(false);
        return;
    }
    // Written for a released mode too, where the next call hides it.
    Content->SetValue("To try " + StageModeExtension::GetName(mode) + " you must beat 250 stages on " +
                      StageModeExtension::GetName(StageModeExtension::GetNecessaryUnlockMode(mode)));
    setLock(!StageModeExtension::IsReleased(mode));
}

void StageModeLocker::setLock(bool isLock) {
    node().setActive(isLock);
}

} // namespace Screens
