/*
 * Runs one dialog from opening to destruction. show() and close() start the bound animation and
 * leave the waiting to a routine: doShow() announces the opening once the animation time is over,
 * while doClose() only destroys the node, because raiseClose() has already told the dialog and its
 * listeners. The animation and the layers are held as handles, so either may be gone by the time
 * it is used.
 */
#include "framework/DialogController.h"

#include "engine/Node.h"
#include "engine/ui/Canvas.h"
#include "framework/DialogManager.h"
#include "framework/DialogTranstion.h"

#include <algorithm>

namespace Framework {

void DialogController::Bind(DialogTranstion* transition, std::vector<Engine::Ui::Canvas*> canvases) {
    _transition = Engine::handleOf(transition);
    _canvases.clear();
    for (Engine::Ui::Canvas* canvas : canvases)
        _canvases.push_back(Engine::handleOf(canvas));
}

std::vector<Engine::Ui::Canvas*> DialogController::layers() const {
    if (_canvases.empty()) return node().getComponentsInChildren<Engine::Ui::Canvas>(true);
    std::vector<Engine::Ui::Canvas*> live;
    for (const auto& canvas : _canvases)
        if (canvas) live.push_back(canvas.get());
    return live;
}

// With min 20, layers ordered 0, 5, 5 become 20, 21, 22; the stable sort leaves the two equal ones
// in the order layers() gave them.
void DialogController::sortCanvas(int min) {
    auto canvases = layers();
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const auto* a, const auto* b) { return a->sortingOrder < b->sortingOrder; });
    for (Engine::Ui::Canvas* canvas : canvases)
        canvas->sortingOrder = min++;
}

void DialogController::show() {
    DialogTranstion* transition = _transition.get();
    if (transition) {
        transition->BeforeShow();
        transition->Show(DialogManager::TRANSITION_TIME);
    }
    StartRoutine(doShow(transition != nullptr));
}

// Without an animation it still waits for the end of the frame, so the dialog is on the manager's
// stack before onOpen() runs.
Engine::Routine DialogController::doShow(bool hasTransition) {
    if (hasTransition)
        co_await Engine::WaitSeconds{DialogManager::TRANSITION_TIME};
    else
        co_await Engine::WaitEndOfFrame{};
    onOpen();
    OnDialogOpen(this);
}

void DialogController::raiseClose() {
    onClose();
    OnDialogClose(this);
}

void DialogController::close() {
    raiseClose();
    DialogTranstion* transition = _transition.get();
    if (transition) transition->Hide(DialogManager::TRANSITION_TIME);
    StartRoutine(doClose(transition != nullptr));
}

void DialogController::forceClose() {
    raiseClose();
    StartRoutine(doClose(false));
}

Engine::Routine DialogController::doClose(bool hasTransition) {
    if (hasTransition) co_await Engine::WaitSeconds{DialogManager::TRANSITION_TIME};
    co_await Engine::WaitEndOfFrame{};
    node().destroy();
}

} // namespace Framework
