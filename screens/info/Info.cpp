/*
 * Fills the dialog from its data as it is created, and closes it by the same path for OK and for
 * back.
 */
#include "screens/info/Info.h"

#include "framework/DialogManager.h"
#include "screens/widgets/XButton.h"
#include "screens/widgets/XImage.h"
#include "screens/widgets/XText.h"

#include <stdexcept>

namespace Screens {

void Info::onCreate(std::shared_ptr<Framework::DialogData> data) {
    // Gives null for missing data as well as for another type, so both end in the throw, before
    // updateData reads the record.
    _data = std::dynamic_pointer_cast<InfoDialogData>(data);
    if (!_data) throw std::bad_cast();
    updateData();
}

void Info::onOpen() {
    OKButton->OnClicked.add([this](XButton&) { OKClicked(); });
}

void Info::onClose() {
    OKButton->RemoveAllListeners();
}

std::string Info::getMessageText() const {
    return "You earned\n" + std::to_string(_data->EarnValue) + " hints";
}

void Info::updateData() {
    MessageText->SetValue(getMessageText());
    Icon->SetImagePath(getIconPath());
}

void Info::OKClicked() {
    Framework::DialogManager::GetInstance()->Close();
}

} // namespace Screens
