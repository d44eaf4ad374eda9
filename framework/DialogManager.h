#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "framework/DialogData.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Node;
}

namespace Framework {

class DialogController;

// Opens dialogs by name over the current screen, stacks them (each in front of the last, its
// layers renumbered 10, 20, ...), passes the focus down and back, and closes them one at a time
// or all at once. One lives for the whole app, kept across scene changes.
class DialogManager : public Engine::Component {
public:
    static constexpr float TRANSITION_TIME = 0.5f;

    struct StringMap {
        std::string Name;
        std::string ResPath; // path of the dialog's template asset
    };

    // dialogRoot: the node open dialogs go under (drawn above every screen); loading: the
    // dialog layer's waiting indicator (hidden from the start).
    DialogManager(Engine::Node& dialogRoot, Engine::Node& loading);

    static DialogManager* GetInstance() { return _instance.get(); }

    // Layout configuration: the template opened for a dialog name (the first entry wins).
    void Register(const std::string& name, const std::string& resPath);

    // Opens a new dialog; data may be null. Throws std::logic_error for a name with no entry or
    // an entry whose template is missing, and then nothing is opened.
    DialogController* Show(const std::string& dialogName, std::shared_ptr<DialogData> data = nullptr);
    // Closes the top dialog with its animation.
    void Close();
    // Closes every dialog at once, without animation (before leaving the screen).
    void ForceCloseAll();
    // Pause or resume the most recently opened dialog around the loading indicator.
    void ShowLoading();
    void HideLoading();

    // The open dialogs, bottom first.
    std::vector<DialogController*> Dialogs() const;

protected:
    void awake() override;

private:
    const std::string& resPathOf(const std::string& dialogName) const;
    DialogController& create(const std::string& dialogName, const std::shared_ptr<DialogData>& data);
    void takeFocus();
    void giveFocusBack();
    DialogController* top() const;

    static inline Engine::Handle<DialogManager> _instance;

    std::vector<StringMap> _maps;
    Engine::Handle<Engine::Node> _dialogRoot;
    Engine::Handle<Engine::Node> _loading;
    std::vector<Engine::Handle<DialogController>> _dialogs;
    Engine::Handle<DialogController> _currentController;
};

} // namespace Framework
