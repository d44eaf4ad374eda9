/*
 * Opens the information and yes/no dialogs in a running application and checks their texts, what
 * they report and that they close. Each test starts the application first, then opens a dialog
 * with a data record of the type it expects, or with none. A wait of 0.6 seconds stands before
 * each tap and before each check that a dialog has gone, so that neither happens halfway through
 * an opening or closing.
 */
#include "ScreensFixture.h"

#include "engine/ui/Image.h"
#include "framework/Dialogs.h"
#include "screens/info/Info.h"
#include "screens/info/YesNo.h"
#include "screens/widgets/XText.h"

namespace {

TEST_F(ScreensTest, AnInfoDialogNamesTheHintsEarnedAndOkClosesIt) {
    startUp();
    auto data = std::make_shared<Screens::Info::InfoDialogData>();
    data->Type = Screens::Info::InfoPopupType::Earn_Hint;
    data->EarnValue = 2;
    show(C::Dialogs::Info, data);
    wait(0.6f);
    EXPECT_EQ(textOf("MessageText"), "You earned\n2 hints");
    EXPECT_EQ(find("Halo")->find("Icon")->getComponent<Engine::Ui::Image>()->sprite.shape, "bulb");
    tap("OKButton");
    wait(0.6f);
    EXPECT_TRUE(dialogs().empty());
    // The record's type must match the dialog: a yes/no record given to the information dialog
    // makes the call throw std::bad_cast. The dialog list has to be empty at once, while the node
    // is looked up only after one more frame.
    EXPECT_THROW(show(C::Dialogs::Info, std::make_shared<Screens::YesNo::YesNoDialogData>()), std::bad_cast);
    EXPECT_TRUE(dialogs().empty());
    app.frame(frameTime);
    EXPECT_EQ(find("Info"), nullptr) << "nothing of the refused dialog is left on screen";
}

TEST_F(ScreensTest, AYesNoAnswerReportsOnlyAYesAndClosesEitherWay) {
    struct Case {
        const char* button;
        int yeses;
    };
    startUp();
    for (const Case c : {Case{"YesButton", 1}, Case{"NoButton", 0}}) {
        SCOPED_TRACE(c.button);
        auto data = std::make_shared<Screens::YesNo::YesNoDialogData>();
        data->Type = Screens::YesNo::YesNoPopupType::Rating;
        auto* question = dynamic_cast<Screens::YesNo*>(show(C::Dialogs::YesNo, data));
        ASSERT_NE(question, nullptr);
        int yeses = 0;
        bool openWhenAsked = false;
        // The callback holds references to this pass's locals, which works because the yes is
        // reported during the tap, well before the pass ends.
        question->OnYes.add([&](Screens::YesNo*) {
            ++yeses;
            openWhenAsked = topDialog<Screens::YesNo>() == question;
        });
        EXPECT_EQ(question->TitleText->Value(), "Rating");
        EXPECT_EQ(question->MessageText->Value(), "We're very happy\nif you can rate us on store!!");
        wait(0.6f);
        tap(c.button);
        EXPECT_EQ(yeses, c.yeses);
        EXPECT_EQ(openWhenAsked, c.yeses > 0) << "the yes is reported before the dialog closes";
        wait(0.6f);
        EXPECT_TRUE(dialogs().empty());
    }
}

TEST_F(ScreensTest, AYesNoWithoutARecordKeepsItsLayoutTexts) {
    startUp();
    auto* question = dynamic_cast<Screens::YesNo*>(show(C::Dialogs::YesNo));
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->TitleText->Value(), "Question");
    EXPECT_EQ(question->MessageText->Value(), "");
}

} // namespace
