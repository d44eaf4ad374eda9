/*
 * Keeps a stack of open dialogs and moves the focus between them and the current screen. Show()
 * builds a dialog from its registered template, numbers its layers, starts it and takes the focus
 * from whatever was in front before pushing it; Close() pops first and then gives the focus to
 * what is now in front. The stack holds handles, so dialogs destroyed elsewhere drop out when it
 * is read. _currentController separately remembers the last dialog shown, and Close() does not
 * clear it.
 */
#include "framework/DialogManager.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "framework/Assets.h"
#include "framework/DialogController.h"
#include "framework/SceneController.h"
#include "framework/SceneManager.h"

#include <stdexcept>

namespace Framework {

namespace {
SceneController* currentScreen() {
    SceneManager* scenes = SceneManager::GetInstance();
    return scenes ? scenes->Current() : nullptr;
}
} // namespace

DialogManager::DialogManager(Engine::Node& dialogRoot, Engine::Node& loading)
    : _dialogRoot(dialogRoot.handle()), _loading(loading.handle()) {}

void DialogManager::awake() {
    _instance = handle<DialogManager>();
    if (Engine::Node* loading = _loading.get()) loading->setActive(false);
}

void DialogManager::Register(const std::string& name, const std::string& resPath) {
    _maps.push_back({name, resPath});
}

// The reference points into _maps, so a Register() call may invalidate it; use it before anything
// can add an entry.
const std::string& DialogManager::resPathOf(const std::string& dialogName) const {
    for (const StringMap& map : _maps)
        if (map.Name == dialogName) return map.ResPath;
    throw std::logic_error("no dialog named \"" + dialogName + "\"");
}

DialogController& DialogManager::create(const std::string& dialogName,
                                        const std::shared_ptr<DialogData>& data) {
    const std::string& path = resPathOf(dialogName);
    auto templ = Assets::GetAsset<Template>(path);
    if (!templ) throw std::logic_error("dialog \"" + dialogName + "\" has no template at " + path);
    // Made in place under the root, as its last child: in front of the dialogs already open.
    Engine::Node* node = templ->instantiate(_dialogRoot.get());
    auto* dialog = node->getComponent<DialogController>();
    // onCreate() is the dialog's own code and may throw. The half-made node is destroyed before
    // the error goes on, and Show() has not yet touched the stack or the focus.
    try {
        if (!dialog) throw std::logic_error("template " + path + " is not a dialog");
        dialog->onCreate(data);
    } catch (...) {
        node->destroy();
        throw;
    }
    return *dialog;
}

DialogController* DialogManager::Show(const std::string& dialogName, std::shared_ptr<DialogData> data) {
    DialogController& dialog = create(dialogName, data);
    // With two dialogs open the new one starts at 10 * 2 + 10 = 30, which leaves it the orders 30
    // to 39 before it reaches the next dialog's range.
    dialog.sortCanvas(10 * static_cast<int>(Dialogs().size()) + 10);
    dialog.show();
    // Has to come before the push: top() must still find the dialog being covered, not the new
    // one.
    takeFocus();
    _dialogs.push_back(dialog.handle<DialogController>());
    _currentController = dialog.handle<DialogController>();
    return &dialog;
}

void DialogManager::takeFocus() {
    if (DialogController* front = top())
        front->onFocus(false);
    else if (SceneController* screen = currentScreen())
        screen->Focus(false);
}

void DialogManager::Close() {
    // Dead handles go first, so that back() is a live dialog and its pointer needs no check.
    std::erase_if(_dialogs, [](const Engine::Handle<DialogController>& d) { return !d; });
    if (_dialogs.empty()) return;
    DialogController* front = _dialogs.back().get();
    // Popped before the focus is given back, since the closing dialog's node lives on through its
    // animation and top() would still find it.
    _dialogs.pop_back();
    front->close();
    giveFocusBack();
}

void DialogManager::giveFocusBack() {
    if (DialogController* front = top())
        front->onFocus(true);
    else if (SceneController* screen = currentScreen())
        screen->Focus(true);
}

void DialogManager::ForceCloseAll() {
    // A separate list, front dialog last, so the loop is not disturbed if an onClose() handler
    // changes the stack. The focus is not handed back here.
    const auto open = Dialogs();
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        (*it)->forceClose();
    _dialogs.clear();
    // The most recently opened dialog is closed again even when it was on the stack: its
    // onClose() and OnDialogClose handlers run twice.
    if (DialogController* recent = _currentController.get()) recent->forceClose();
    _currentController = {};
}

void DialogManager::ShowLoading() {
    if (DialogController* recent = _currentController.get()) recent->onPause();
    if (Engine::Node* loading = _loading.get()) loading->setActive(true);
}

void DialogManager::HideLoading() {
    DialogController* recent = _currentController.get();
    // The logged word answers whether the controller is null: False means there is a dialog to
    // resume.
    Engine::Log::info(std::string("HideLoading: _currentController?") + (recent ? "False" : "True"));
    if (recent) recent->onResume();
    if (Engine::Node* loading = _loading.get()) loading->setActive(false);
}

std::vector<DialogController*> DialogManager::Dialogs() const {
    std::vector<DialogController*> open;
    for (const auto& dialog : _dialogs)
        if (DialogController* d = dialog.get()) open.push_back(d);
    return open;
}

DialogController* DialogManager::top() const {
    const auto open = Dialogs();
    return open.empty() ? nullptr : open.back();
}

} // namespace Framework
