/*
 * Shares a text through the native helper and checks where it ends up: on the clipboard with a
 * notice on screen, or in the share sheet when the backend has one. The notice is observed through
 * the app's state report, and its timing by stepping frames between shares.
 */
#include "ServicesFixture.h"

#include "engine/script/StateReport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "services/NativeHelper.h"

namespace {

using ShareTest = ServicesTest;

// Counts texts in the report instead of looking for one, so two notices on top of each other would
// be noticed.
long noticesShown(Engine::App& app) {
    const auto texts = Engine::StateReport::collect(app)["texts"];
    return std::count_if(texts.begin(), texts.end(),
                         [](const auto& t) { return t["text"] == "Link copied"; });
}

TEST_F(ShareTest, SharingCopiesTheTextAndTheStoreLinkAndSaysSoForAMoment) {
    Services::NativeHelper::ShareGameWithText("Zorvanta");
    wait(0.1f);
    EXPECT_EQ(backend.clipboard,
              "Zorvanta\nhttps://play.google.com/store/apps/details?id=com.zorvanta.onestroke");
    EXPECT_EQ(noticesShown(app), 1);

    wait(1);
    Services::NativeHelper::ShareGameWithText("Zorvanta");
    wait(0.1f);
    EXPECT_EQ(noticesShown(app), 1) << "a second share replaces the notice";
    // Now 1.5 s after the second share but 2.6 s after the first. The last wait makes it 2.1 s
    // after the second, by which time the notice must be gone.
    wait(1.4f);
    EXPECT_EQ(noticesShown(app), 1) << "and its time starts again";
    wait(0.6f);
    EXPECT_EQ(noticesShown(app), 0);
}

TEST_F(ShareTest, AShareSheetTakesTheTextAndTheLinkInsteadOfTheClipboard) {
    backend.hasShareSheet = true;
    Services::NativeHelper::ShareGameWithText("Zorvanta");
    wait(0.1f);
    EXPECT_EQ(backend.shared,
              std::vector<std::string>{
                  "Zorvanta|Zorvanta|https://play.google.com/store/apps/details?id=com.zorvanta.onestroke"});
    EXPECT_EQ(backend.clipboard, "");
    EXPECT_EQ(noticesShown(app), 0);
}

TEST_F(ShareTest, TheNoticeLeavesWhatItCoversTappable) {
    int taps = 0;
    auto& canvas = Engine::Ui::UiBuilder::canvas(nullptr, "Game", 0);
    // The button covers 1080 by 1920, so it lies beneath the notice wherever that appears.
    Engine::Ui::UiBuilder::button(canvas.node(), "GameBt", Engine::Sprite{"panel"}, {1080, 1920})
        .onClick.add([&] { ++taps; });
    Services::NativeHelper::ShareGameWithText("Zorvanta");
    wait(0.1f);
    // Kept in a variable because find() returns a pointer into it.
    const auto state = Engine::StateReport::collect(app);
    const auto* notice = find(state["texts"], "text", "Link copied");
    ASSERT_NE(notice, nullptr);
    tapAt((*notice)["rect"]);
    EXPECT_EQ(taps, 1);
}

} // namespace
