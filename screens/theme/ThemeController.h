#pragma once

#include "engine/Event.h"
#include "framework/Singleton.h"
#include "screens/theme/Theme.h"

#include <vector>

namespace Screens {

// Holds the two colour themes and tells screens when the player switches between them.
class ThemeController : public Framework::Singleton<ThemeController> {
public:
    // The light theme at index 0 and the dark one at index 1.
    ThemeController();
    explicit ThemeController(std::vector<Data::Theme> themes);

    const Data::Theme& CurrentTheme() const { return _themes[_idx]; }
    int CurrentIndex() const { return _idx; }
    // Switches to the other theme, stores its index and raises OnChangeTheme.
    void ChangeTheme();

    // Screens subscribe when set up, unsubscribe when shut down, and recolour in the handler.
    Engine::Event<> OnChangeTheme;

protected:
    void setup() override;

private:
    std::vector<Data::Theme> _themes;
    int _idx = 0;
};

} // namespace Screens
