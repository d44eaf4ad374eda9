/*
 * Opens and closes dialogs over the home screen and compares the hooks they fire, in order, with
 * what is expected. Hooks land in the shared list of the screen fixture, which tests clear once
 * the setup they don't care about is done. Stepping matters: close and focus hooks fire inside the
 * call, while onOpen and the removal of nodes need frames to pass.
 */
#include "ScreenFixture.h"

#include <stdexcept>

namespace {

using Strings = std::vector<std::string>;

class DialogTest : public ScreenTest {
protected:
    // Tests start with the fade-in over and an empty record, so the first events they see are
    // their own.
    DialogTest() { enterHome(); }

    // Runs fn inside the next frame's update step, as a button handler or a screen would.
    void duringFrame(std::function<void()> fn) {
        struct Once : Engine::Component {
            std::function<void()> fn;
            void update() override {
                // The function is emptied before it is called, so it runs once although the
                // component stays and is updated in later frames.
                if (fn) std::exchange(fn, nullptr)();
            }
        };
        Engine::Node::create("Once")->addComponent<Once>()->fn = std::move(fn);
        // The function has run by the time this returns, so callers may capture their locals by
        // reference.
        step();
    }
    int count(const std::string& event) const {
        int n = 0;
        for (const Seen& s : seen)
            n += s.event == event;
        return n;
    }
};

TEST_F(DialogTest, FocusPassesDownAndBackThroughTwoStackedDialogs) {
    dialogs().Show("Plain");
    step();
    dialogs().Show("Plain");
    step();
    dialogs().Close();
    step();
    dialogs().Close();
    // There is no step after the last Close, so its onClose and the screen's regained focus must
    // come from within the call.
    EXPECT_EQ(events(),
              (Strings{"Plain#1.onCreate", "Home.focus(false)", "Plain#1.onOpen", "Plain#2.onCreate",
                       "Plain#1.onFocus(false)", "Plain#2.onOpen", "Plain#2.onClose", "Plain#1.onFocus(true)",
                       "Plain#1.onClose", "Home.focus(true)"}));
    EXPECT_TRUE(dialogs().Dialogs().empty());
}

TEST_F(DialogTest, EachDialogsLayersAreRenumberedFromTenPerDialogAndDrawAboveTheScreen) {
    // Returns the orders of the root, Below and Above layers, in that sequence. Sorted by template
    // order they are -3, 5, 40, so the first dialog gets Below 10, root 11, Above 12, and the
    // second the same ranks from 20.
    auto orders = [](Framework::DialogController* dialog) {
        Engine::Node& root = dialog->node();
        return std::vector<int>{root.getComponent<Engine::Ui::Canvas>()->sortingOrder,
                                root.find("Below")->getComponent<Engine::Ui::Canvas>()->sortingOrder,
                                root.find("Above")->getComponent<Engine::Ui::Canvas>()->sortingOrder};
    };
    EXPECT_EQ(orders(dialogs().Show("Plain")), (std::vector<int>{11, 10, 12})) << "template orders 5, -3, 40";
    EXPECT_EQ(orders(dialogs().Show("Plain")), (std::vector<int>{21, 20, 22}));

    step();
    const auto& drawn = backend.lastFrame.commands;
    // Gives the index of the first draw command of a colour, or the number of commands if there is
    // none. A lower index is drawn earlier and so lies underneath; the check for the dialog's
    // colour comes first because a missing colour would also compare as late.
    auto firstWith = [&](Engine::Color c) {
        for (size_t i = 0; i < drawn.size(); ++i)
            if (drawn[i].color == c) return i;
        return drawn.size();
    };
    ASSERT_LT(firstWith(dialogColor), drawn.size());
    EXPECT_LT(firstWith(screenColor), firstWith(dialogColor));
    tap();
    EXPECT_EQ(ProbeScreen::taps, 0) << "the dialog takes the tap";
}

TEST_F(DialogTest, OnOpenComesHalfASecondLaterWithATransitionAndAtTheEndOfTheFrameWithout) {
    struct Case {
        const char* dialog;
        const char* label;
        long long framesLater;
    };
    // The numbers in the labels run on through the loop because the dialog counter restarts per
    // test, not per case. With a transition the wait is 0.5 s, which is 15 frames.
    for (const Case& c :
         {Case{"Plain", "Plain#1", 0}, Case{"Fade", "Fade#2", 15}, Case{"Unfold", "Unfold#3", 15}}) {
        SCOPED_TRACE(c.dialog);
        seen.clear();
        long long shownAt = 0;
        // Show runs inside a frame so that the frame number read beside it is that of the same
        // frame; 0 then means onOpen came before that frame ended.
        duringFrame([&] {
            dialogs().Show(c.dialog);
            shownAt = Engine::Time::frameCount();
        });
        step(20);
        EXPECT_EQ(at(std::string(c.label) + ".onOpen").frame - shownAt, c.framesLater);
        dialogs().ForceCloseAll();
        step();
    }
}

TEST_F(DialogTest, ClosingDuringTheOpenAnimation) {
    // Closed normally, it still hears onOpen when its wait ends, then goes.
    const auto closed = dialogs().Show("Fade")->handle<Framework::DialogController>();
    step(5);
    dialogs().Close();
    step(10);
    EXPECT_EQ(events(), (Strings{"Fade#1.onCreate", "Home.focus(false)", "Fade#1.onClose", "Home.focus(true)",
                                 "Fade#1.onOpen"}));
    // Fifteen frames after Show and ten after Close, the dialog has heard onOpen but still lives.
    // Six more make sixteen since Close, and it is gone.
    EXPECT_TRUE(closed.get());
    step(6);
    EXPECT_FALSE(closed.get());

    // Force-closed, it goes at the end of the frame and never hears onOpen.
    seen.clear();
    const auto forced = dialogs().Show("Fade")->handle<Framework::DialogController>();
    step(5);
    dialogs().ForceCloseAll();
    step();
    EXPECT_FALSE(forced.get());
    // Twenty more frames go well past the fifteenth, where onOpen would have come had the wait
    // outlived the dialog.
    step(20);
    EXPECT_EQ(count("Fade#2.onOpen"), 0);
}

TEST_F(DialogTest, ForceCloseAllClosesTheMostRecentDialogTwice) {
    const auto lower = dialogs().Show("Plain")->handle<Framework::DialogController>();
    const auto upper = dialogs().Show("Plain")->handle<Framework::DialogController>();
    step();
    seen.clear();
    dialogs().ForceCloseAll();
    // The upper dialog closes, then the lower, then the upper again, so an onClose handler has to
    // cope with a second call. The nodes themselves go in the next step.
    EXPECT_EQ(events(), (Strings{"Plain#2.onClose", "Plain#1.onClose", "Plain#2.onClose"}))
        << "and no focus call";
    EXPECT_TRUE(dialogs().Dialogs().empty());
    step();
    EXPECT_FALSE(lower.get());
    EXPECT_FALSE(upper.get());
}

TEST_F(DialogTest, AnUnknownNameRaisesAndLeavesTheStackAsItWas) {
    Framework::DialogController* open = dialogs().Show("Plain");
    Engine::Node& root = *open->node().parent();
    // Drops the hooks of the first Show, so that an empty list later proves the failed one fired
    // none.
    seen.clear();
    EXPECT_THROW(dialogs().Show("Nope"), std::logic_error);
    EXPECT_EQ(dialogs().Dialogs(), std::vector<Framework::DialogController*>{open});
    // One child under the shared parent means that the failed Show left no half-built dialog
    // behind.
    EXPECT_EQ(root.childCount(), 1u);
    EXPECT_TRUE(seen.empty()) << "no focus taken";
}

TEST_F(DialogTest, UnfoldingStartsAndEndsFoldedAndTransparent) {
    Framework::DialogController* dialog = dialogs().Show("Unfold");
    auto* panel = dialog->node().find("Panel")->getComponent<Engine::Ui::RectTransform>();
    auto* backdrop = dialog->node().find("Backdrop")->getComponent<Engine::Ui::CanvasGroup>();
    // Checked before any step: the panel is folded in height but already has its full width, so
    // nothing shows unfolded at first.
    EXPECT_EQ(panel->size().y, 0.f);
    EXPECT_EQ(panel->size().x, 600.f);
    EXPECT_EQ(backdrop->alpha, 0.f);
    // Twelve frames are 0.4 s, when the backdrop is done; three more reach 0.5 s, when the panel
    // has its full height.
    step(12);
    EXPECT_EQ(backdrop->alpha, 1.f) << "opaque at 0.4 s";
    step(3);
    EXPECT_EQ(panel->size().y, 400.f);

    // The start values of -1 cannot be mistaken for the expected 0, so a callback that never ran
    // would fail the checks.
    Engine::Vec2 finalSize{-1, -1};
    float finalAlpha = -1;
    // The end state is read while the dialog is being destroyed, since the panel and backdrop
    // can't be asked afterwards. The cast holds because the fixture's templates put a ProbeDialog
    // on their roots.
    static_cast<ProbeDialog*>(dialog)->whenDestroyed = [&] {
        finalSize = panel->size();
        finalAlpha = backdrop->alpha;
    };
    dialogs().Close();
    step(16);
    EXPECT_EQ(finalSize.x, 600.f);
    EXPECT_EQ(finalSize.y, 0.f);
    EXPECT_EQ(finalAlpha, 0.f);
}

TEST_F(DialogTest, TheLoadingIndicatorPausesTheMostRecentDialog) {
    Engine::Node& indicator = *dialogs().node().find("Loading");
    dialogs().Show("Plain");
    seen.clear();
    dialogs().ShowLoading();
    EXPECT_TRUE(indicator.activeSelf());
    dialogs().HideLoading();
    EXPECT_FALSE(indicator.activeSelf());
    EXPECT_EQ(events(), (Strings{"Plain#1.onPause", "Plain#1.onResume"}));
    // The flag in the log line tells whether there was no current dialog: False while one is open,
    // True once all are closed. Hiding the indicator with no dialog open is allowed.
    EXPECT_EQ(logged.back(), "HideLoading: _currentController?False");

    dialogs().ForceCloseAll();
    step();
    dialogs().HideLoading();
    EXPECT_EQ(logged.back(), "HideLoading: _currentController?True");
}

} // namespace
