/*
 * Keeps one toggle of a group on by answering each toggle's change report. A tap leads through
 * onAnyChange to toggleOn, which moves the whole group and then tells the owner.
 */
#include "screens/widgets/XStaticToggleList.h"

#include <stdexcept>

namespace Screens {

XStaticToggleList::XStaticToggleList(std::vector<ToggleData> toggles) : _toggles(std::move(toggles)) {}

void XStaticToggleList::Init(const std::string& toggleSelectedName) {
    for (const auto& entry : _toggles)
        entry.Toggle->OnChange.add([this](bool) { onAnyChange(); });
    // Goes past toggleOn, so the first choice raises no OnToggleTouch.
    setCurrentToggle(findToggleDataByName(toggleSelectedName).Toggle);
}

const XStaticToggleList::ToggleData& XStaticToggleList::findToggleDataByName(const std::string& name) const {
    for (const auto& entry : _toggles)
        if (entry.Name == name) return entry;
    throw std::logic_error("no toggle named \"" + name + "\" in the list");
}

void XStaticToggleList::onAnyChange() {
    if (_switching) return;
    // Looks for a toggle that is on but not current. With A current and B tapped, both are on, B
    // is found, and A is switched off. If A itself is tapped, none is found and A goes back on
    // without an event.
    for (const auto& entry : _toggles)
        if (entry.Toggle->IsOn() && entry.Toggle != _currentOn) {
            toggleOn(entry);
            return;
        }
    // The player tapped the chosen toggle off; a radio group keeps one on.
    if (_currentOn) setCurrentToggle(_currentOn);
}

void XStaticToggleList::setCurrentToggle(XToggle* currentOn) {
    _currentOn = currentOn;
    _switching = true;
    for (const auto& entry : _toggles)
        entry.Toggle->SetIsOn(entry.Toggle == currentOn);
    _switching = false;
}

void XStaticToggleList::toggleOn(const ToggleData& toggle) {
    if (toggle.Toggle == _currentOn) return;
    setCurrentToggle(toggle.Toggle);
    OnToggleTouch(toggle);
}

void XStaticToggleList::OnHidden() {
    for (const auto& entry : _toggles)
        entry.Toggle->RemoveAllListeners();
}

} // namespace Screens
