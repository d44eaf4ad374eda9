/*
 * Builds a small app from probe screens and dialogs, and keeps a record of the hooks the framework
 * calls on them. A hook goes through the probe's hook() to record(), which adds the frame, fade
 * and loading state of that moment to one shared list; tests read it with events() and at(). The
 * start-up scene has to be loaded first, because it creates the managers that record() and the
 * helpers ask. List and counters outlive a test, so the fixture resets them.
 */
#pragma once

#include "FrameworkFixture.h"

#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "framework/DialogController.h"
#include "framework/DialogManager.h"
#include "framework/FadeDialogTransition.h"
#include "framework/FadeDialogTransition2.h"
#include "framework/FadeTransition.h"
#include "framework/FrameworkLayout.h"
#include "framework/SceneController.h"
#include "framework/SceneManager.h"
#include "framework/Scenes.h"
#include "framework/Template.h"

#include <functional>
#include <string>
#include <vector>

// What a screen or dialog saw at one of its hooks.
struct Seen {
    // A scene name or dialog label, a dot and the hook, such as "Home.willLoad" or
    // "Plain#1.onOpen".
    std::string event;
    // The frame in which the hook ran; tests subtract two of these to measure a wait.
    long long frame;
    float fadeAlpha;
    bool fadeShown;
    bool sceneLoading;
};

// Shared by the probes and the tests, in the order the hooks ran. Clearing it ends any reference
// obtained from at().
inline std::vector<Seen> seen;

inline std::vector<std::string> events() {
    std::vector<std::string> names;
    for (const Seen& s : seen)
        names.push_back(s.event);
    return names;
}

// Needs the scene manager with its "Fade" child, so it can be used once the start-up scene is
// loaded.
inline Engine::Node& fadeNode() {
    return *Framework::SceneManager::GetInstance()->node().find("Fade");
}
inline float fadeAlpha() {
    // The overlay's opacity: 1 covers the screen, 0 leaves it clear.
    return fadeNode().find("Overlay")->getComponent<Engine::Ui::Image>()->color().a;
}

inline void record(const std::string& event) {
    auto* scenes = Framework::SceneManager::GetInstance();
    // The state is copied here, during the hook, since a frame later the fade and the loading flag
    // may have moved on.
    seen.push_back(
        {event, Engine::Time::frameCount(), fadeAlpha(), fadeNode().activeSelf(), scenes->IsSceneLoading()});
}

// A screen whose hooks only record themselves; its scene has a full-screen button counting taps.
class ProbeScreen : public Framework::SceneController {
public:
    static inline int taps = 0;

protected:
    void initialize() override { hook("initialize"); }
    void willLoad() override { hook("willLoad"); }
    void didLoad() override { hook("didLoad"); }
    void deinitialize() override { hook("deinitialize"); }
    void focus(bool isFocus) override { hook(isFocus ? "focus(true)" : "focus(false)"); }
    void onPause() override { hook("onPause"); }
    void onResume() override { hook("onResume"); }

private:
    // The prefix is the name of the scene the controller is in, so one class can serve all three
    // screens and still be told apart.
    void hook(const std::string& what) { record(node().scene()->name() + "." + what); }
};

// A dialog recording its hooks as "<template>#<n>.<hook>".
class ProbeDialog : public Framework::DialogController {
public:
    // The label comes from the template, because a dialog needs a number to tell two copies of one
    // template apart.
    explicit ProbeDialog(std::string label) : _label(std::move(label)) {}
    // Empty unless a test sets it. What it captures by reference has to outlive the dialog.
    std::function<void()> whenDestroyed;

protected:
    void onCreate(std::shared_ptr<Framework::DialogData>) override { hook("onCreate"); }
    void onOpen() override { hook("onOpen"); }
    void onClose() override { hook("onClose"); }
    void onFocus(bool isFocus) override { hook(isFocus ? "onFocus(true)" : "onFocus(false)"); }
    void onPause() override { hook("onPause"); }
    void onResume() override { hook("onResume"); }
    void onDestroy() override {
        if (whenDestroyed) whenDestroyed();
    }

private:
    void hook(const std::string& what) { record(_label + "." + what); }
    std::string _label;
};

// The start-up scene with the framework's managers, three screens, and three dialogs: "Plain"
// (no animation; layers ordered 5, -3 and 40 in its template), "Fade" and "Unfold".
class ScreenTest : public FrameworkTest {
protected:
    static constexpr Engine::Color screenColor{0.2f, 0.4f, 0.6f, 1};
    static constexpr Engine::Color dialogColor{0.9f, 0.8f, 0.1f, 1};

    ScreenTest() {
        seen.clear();
        ProbeScreen::taps = 0;
        // Numbering starts again at 1, which lets tests spell out labels such as "Plain#1".
        opened = 0;
        app.registerScene("Start", [] { Framework::FrameworkLayout::Create(); });
        for (const char* name : {C::Scenes::Home, C::Scenes::LevelSelect, C::Scenes::Gameplay})
            app.registerScene(name, buildScreen);
        registerDialogs();
        // Creates the managers, so the dialog manager can be fetched only after this. The screens'
        // scenes and the templates are registered by now.
        app.loadScene("Start");
        auto* dialogs = Framework::DialogManager::GetInstance();
        for (const char* name : {"Plain", "Fade", "Unfold"})
            dialogs->Register(name, std::string("Dialogs/") + name);
    }

    Framework::SceneManager& scenes() { return *Framework::SceneManager::GetInstance(); }
    Framework::DialogManager& dialogs() { return *Framework::DialogManager::GetInstance(); }

    // Steps until the scene change under way has finished entering the new screen.
    void finishLoading() {
        // The limit of 100 frames, about 3.3 s, makes a load that never ends fail the test's own
        // checks and not hang the run.
        for (int i = 0; i < 100 && scenes().IsSceneLoading(); ++i)
            step();
    }
    // Goes to the home screen and waits until the fade-in has finished.
    void enterHome() {
        scenes().GoToScene(C::Scenes::Home);
        finishLoading();
        auto* fade = fadeNode().getComponent<Framework::FadeTransition>();
        // Loading ends while the overlay is still fading in, and until it is hidden it would
        // swallow taps.
        for (int i = 0; i < 100 && fade->isBusy(); ++i)
            step();
        // Drops the hooks of arriving, so a test's list starts with what it does itself.
        seen.clear();
    }
    // A tap in the middle of the screen.
    void tap() {
        // Press and release are reported in separate frames, so a tap moves time on by two frames.
        app.input().report(0, {270, 480}, Engine::TouchPhase::Began);
        step();
        app.input().report(0, {270, 480}, Engine::TouchPhase::Ended);
        step();
    }
    const Seen& at(const std::string& event) {
        // Finds the first match, so a repeat of the same event is not seen. The reference holds
        // until the list grows or is cleared.
        for (const Seen& s : seen)
            if (s.event == event) return s;
        throw std::runtime_error("never seen: " + event);
    }

private:
    // One count for all templates: a "Plain" and then a "Fade" become "Plain#1" and "Fade#2".
    static inline int opened = 0;

    static void buildScreen() {
        using namespace Engine::Ui;
        Engine::Node& canvas = UiBuilder::canvas(nullptr, "Screen", 0).node();
        Button& button = UiBuilder::button(canvas, "ScreenBt", {}, {1080, 1920}, screenColor);
        button.onClick.add([] { ++ProbeScreen::taps; });
        Engine::Node::create("Controller")->addComponent<ProbeScreen>();
    }

    static void registerDialogs() {
        using namespace Engine::Ui;
        Framework::Template::Add("Dialogs/Plain", [](Engine::Node* parent) {
            // The layers are made in the sequence 5, -3, 40, so numbering them by creation gives
            // another result than numbering them by order.
            Canvas& root = UiBuilder::canvas(parent, "Plain", 5);
            UiBuilder::image(root.node(), "Panel", {}, {600, 400}, dialogColor);
            Canvas& below = UiBuilder::canvas(&root.node(), "Below", -3);
            Canvas& above = UiBuilder::canvas(&root.node(), "Above", 40);
            auto* dialog = root.node().addComponent<ProbeDialog>("Plain#" + std::to_string(++opened));
            // No transition is bound, so the dialog opens and closes without a wait; the three
            // canvases are the layers to renumber.
            dialog->Bind(nullptr, {&root, &below, &above});
            return &root.node();
        });
        Framework::Template::Add("Dialogs/Fade", [](Engine::Node* parent) {
            Canvas& root = UiBuilder::canvas(parent, "Fade", 0);
            auto* group = root.node().addComponent<CanvasGroup>();
            auto* dialog = root.node().addComponent<ProbeDialog>("Fade#" + std::to_string(++opened));
            // The group sits on the root, so the fade covers the whole dialog.
            dialog->Bind(root.node().addComponent<Framework::FadeDialogTransition>(*group));
            return &root.node();
        });
        Framework::Template::Add("Dialogs/Unfold", [](Engine::Node* parent) {
            Canvas& root = UiBuilder::canvas(parent, "Unfold", 0);
            auto* backdrop = UiBuilder::fill(root.node(), "Backdrop").node().addComponent<CanvasGroup>();
            // This is the unfolded size, which the panel returns to after starting at height 0.
            RectTransform& panel = UiBuilder::rect(root.node(), "Panel", {600, 400});
            auto* dialog = root.node().addComponent<ProbeDialog>("Unfold#" + std::to_string(++opened));
            // The backdrop's opacity and the panel's height are animated apart, so the transition
            // gets both parts.
            dialog->Bind(root.node().addComponent<Framework::FadeDialogTransition2>(*backdrop, panel));
            return &root.node();
        });
    }
};
