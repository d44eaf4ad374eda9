#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "screens/widgets/XToggle.h"

#include <string>
#include <vector>

namespace Screens {

// A radio group of named toggles: exactly one is on, and choosing another one raises
// OnToggleTouch with its entry.
class XStaticToggleList : public Engine::Component {
public:
    struct ToggleData {
        XToggle* Toggle = nullptr;
        std::string Name;
    };

    explicit XStaticToggleList(std::vector<ToggleData> toggles);

    Engine::Event<const ToggleData&> OnToggleTouch;

    // Wires every toggle and switches on the one named; std::logic_error when none has the name.
    void Init(const std::string& toggleSelectedName);
    // Drops every change handler of every toggle.
    void OnHidden();

    XToggle* Current() const { return _currentOn; }

private:
    const ToggleData& findToggleDataByName(const std::string& name) const;
    void onAnyChange();
    void setCurrentToggle(XToggle* currentOn);
    void toggleOn(const ToggleData& toggle);

    std::vector<ToggleData> _toggles;
    XToggle* _currentOn = nullptr;
    // Set while the list itself moves toggles, so their reports do not choose again.
    bool _switching = false;
};

} // namespace Screens
