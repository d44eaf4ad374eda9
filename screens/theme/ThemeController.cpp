/*
 * Keeps the index of the theme in use, restoring it from the preferences at setup and saving it at
 * each switch.
 */
#include "screens/theme/ThemeController.h"

#include "engine/Log.h"
#include "progress/PreferenceHelper.h"

#include <stdexcept>

namespace Screens {

ThemeController::ThemeController() : ThemeController({Data::Theme::Light(), Data::Theme::Dark()}) {}

ThemeController::ThemeController(std::vector<Data::Theme> themes) : _themes(std::move(themes)) {
    if (_themes.size() != 2) throw std::invalid_argument("ThemeController needs exactly two themes");
}

void ThemeController::setup() {
    const int stored = Progress::PreferenceHelper::CurrentTheme();
    if (stored != 0 && stored != 1) {
        Engine::Log::error("theme: stored index " + std::to_string(stored) + " is no theme; using the first");
        // The bad stored value stays as it is until the next ChangeTheme overwrites it.
        _idx = 0;
        return;
    }
    _idx = stored;
}

void ThemeController::ChangeTheme() {
    // Turns 0 into 1 and 1 into 0, which is why the constructor insists on two themes.
    _idx = 1 - _idx;
    Progress::PreferenceHelper::SetCurrentTheme(_idx);
    OnChangeTheme();
}

} // namespace Screens
