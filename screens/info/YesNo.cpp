/*
 * Fills in and closes a yes/no question: both buttons end in DialogManager's Close, and only a yes
 * raises OnYes first.
 */
#include "screens/info/YesNo.h"

#include "framework/DialogManager.h"
#include "screens/widgets/XButton.h"
#include "screens/widgets/XText.h"

namespace Screens {

void YesNo::onCreate(std::shared_ptr<Framework::DialogData> data) {
    _data = std::dynamic_pointer_cast<YesNoDialogData>(data);
    // Missing data, or data of another type, casts to null and leaves the texts as they were.
    if (_data) updateData();
}

void YesNo::onOpen() {
    YesButton->OnClicked.add([this](XButton&) { YesClicked(); });
    NoButton->OnClicked.add([this](XButton&) { NoClicked(); });
}

void YesNo::onClose() {
    YesButton->RemoveAllListeners();
    NoButton->RemoveAllListeners();
}

void YesNo::updateData() {
    TitleText->SetValue(getTitleText());
    MessageText->SetValue(getMessageText());
}

void YesNo::YesClicked() {
    // Listeners get this pointer while the dialog is still open, so notify before closing.
    OnYes(this);
    Framework::DialogManager::GetInstance()->Close();
}

void YesNo::NoClicked() {
    Framework::DialogManager::GetInstance()->Close();
}

} // namespace Screens
