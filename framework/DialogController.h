#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "framework/DialogData.h"

#include <memory>
#include <vector>

namespace Engine::Ui {
class Canvas;
}

namespace Framework {

class DialogTranstion;

// Base of every dialog: a fresh object for every opening, destroyed after closing. The
// manager opens it (onCreate, layers, open animation, onOpen after it) and closes it (onClose,
// close animation, destroyed at the end of a frame). Dialogs wire their buttons in onOpen()
// and release them in onClose(); callers must tolerate onClose() and OnDialogClose running
// twice when everything is force-closed.
class DialogController : public Engine::Component {
public:
    Engine::Event<DialogController*> OnDialogOpen;
    Engine::Event<DialogController*> OnDialogClose;

    // Layout binding: the open/close animation (none: shown and gone at once) and the dialog's
    // drawing layers. Without layers given, every canvas of the dialog's tree is one.
    void Bind(DialogTranstion* transition, std::vector<Engine::Ui::Canvas*> canvases = {});

    void create(std::shared_ptr<DialogData> data) { onCreate(std::move(data)); }
    // Gives the layers the drawing orders min, min + 1, ... keeping their relative order.
    void sortCanvas(int min);
    void show();
    void close();
    void forceClose();
    void focus(bool isFocus) { onFocus(isFocus); }

protected:
    friend class DialogManager;

    virtual void onCreate(std::shared_ptr<DialogData> /*data*/) {}
    virtual void onOpen() {}
    virtual void onClose() {}
    virtual void onFocus(bool /*isFocus*/) {}
    virtual void onPause() {}
    virtual void onResume() {}

private:
    Engine::Routine doShow(bool hasTransition);
    Engine::Routine doClose(bool hasTransition);
    void raiseClose();
    std::vector<Engine::Ui::Canvas*> layers() const;

    Engine::Handle<DialogTranstion> _transition;
    std::vector<Engine::Handle<Engine::Ui::Canvas>> _canvases;
};

} // namespace Framework
