/*
 * Declares the dialog that reports earned hints. Whoever opens it passes an InfoDialogData;
 * creation keeps that record and fills in the message and icon from it, and OK or back closes the
 * dialog.
 */
#pragma once

#include "framework/DialogController.h"
#include "framework/DialogData.h"
#include "screens/BackButton.h"

#include <string>

namespace Screens {

class XButton;
class XImage;
class XText;

// Tells the player how many hints a rewarded video earned.
class Info : public Framework::DialogController, public BackHandler {
public:
    enum class InfoPopupType { None = 0, Earn_Hint = 1 };
    struct InfoDialogData : Framework::DialogData {
        InfoPopupType Type = InfoPopupType::None;
        // Goes into the message as it is, with no check for zero or a negative number.
        int EarnValue = 0;
    };

    // Layout.
    XButton* OKButton = nullptr;
    XText* MessageText = nullptr;
    XImage* Icon = nullptr;

    void onBackPressed() override { OKClicked(); }

protected:
    void onCreate(std::shared_ptr<Framework::DialogData> data) override;
    void onOpen() override;
    void onClose() override;

private:
    std::string getMessageText() const;
    static std::string getIconPath() { return "UI/hint_icon"; }
    void updateData();
    void OKClicked();

    // Set in onCreate, and must be set before the message text is built from it.
    std::shared_ptr<InfoDialogData> _data;
};

} // namespace Screens
