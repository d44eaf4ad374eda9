#pragma once

#include "engine/Event.h"
#include "framework/DialogController.h"
#include "framework/DialogData.h"
#include "screens/BackButton.h"

#include <string>

namespace Screens {

class XButton;
class XText;

// Asks the player a question; a yes is reported to the opener before the dialog closes.
class YesNo : public Framework::DialogController, public BackHandler {
public:
    enum class YesNoPopupType { Unknown = 0, Rating = 1 };
    struct YesNoDialogData : Framework::DialogData {
        YesNoPopupType Type = YesNoPopupType::Unknown;
    };

    Engine::Event<YesNo*> OnYes;

    // Layout.
    XButton* YesButton = nullptr;
    XButton* NoButton = nullptr;
    XText* TitleText = nullptr;
    XText* MessageText = nullptr;

    // Back is a "no".
    void onBackPressed() override { NoClicked(); }

protected:
    void onCreate(std::shared_ptr<Framework::DialogData> data) override;
    void onOpen() override;
    void onClose() override;

private:
    static std::string getTitleText() { return "Rating"; }
    static std::string getMessageText() { return "We're very happy\nif you can rate us on store!!"; }
    void updateData();
    void YesClicked();
    void NoClicked();

    std::shared_ptr<YesNoDialogData> _data;
};

} // namespace Screens
