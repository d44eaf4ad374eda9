// SDL finger and mouse events becoming the engine's touches.

#include "engine/backend/sdl/SdlTouches.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

const Vec2 kScreen{400, 800};

// SDL gives mouse positions in window points from the top-left corner. A which of 0 stands for an
// ordinary mouse here, as opposed to SDL_TOUCH_MOUSEID.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Unlike the mouse's, x and y are fractions of the window from 0 to 1, as SDL reports fingers.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Steps the input to its next frame before reading it, so each call in a test stands for one frame
// of the game.
std::vector<Touch> frame(Input& input) {
    input.beginFrame();
    return input.allTouches();
}

TEST(SdlTouches, LeftMouseButtonIsAFingerInPixelsFromTheBottomLeft) {
    Input input;
    SdlTouches touches;
    const Vec2 twoPerPoint{2, 2}; // a high-density window: 200 x 400 points
    touches.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), kScreen, twoPerPoint, input);
    auto now = frame(input);
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0].phase, TouchPhase::Began);
    // Two pixels per point: x is 10 * 2 = 20, and y is turned over, 800 - 20 * 2 = 760.
    EXPECT_EQ(now[0].position, Vec2(20, 760));
    touches.handle(mouseMotion(30, 40), kScreen, twoPerPoint, input);
    now = frame(input);
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0].phase, TouchPhase::Moved);
    // Likewise 30 * 2 = 60 and 800 - 40 * 2 = 720.
    EXPECT_EQ(now[0].position, Vec2(60, 720));
    touches.handle(mouseButton(SDL_MOUSEBUTTONUP, 30, 40), kScreen, twoPerPoint, input);
    now = frame(input);
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0].phase, TouchPhase::Ended);
}

TEST(SdlTouches, IgnoresMouseEventsMadeUpFromTouchesAndOtherButtons) {
    Input input;
    SdlTouches touches;
    // SDL can send a mouse event for a finger as well, marked with this id; taking it too would
    // turn one finger into two touches.
    touches.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_TOUCH_MOUSEID), kScreen, {1, 1}, input);
    touches.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, 0, SDL_BUTTON_RIGHT), kScreen, {1, 1}, input);
    touches.handle(mouseMotion(15, 25), kScreen, {1, 1}, input); // moving with no button down
    EXPECT_TRUE(frame(input).empty());
    EXPECT_FALSE(touches.anyDown());
}

TEST(SdlTouches, FingersKeepTheirOwnIdsBesideTheMouse) {
    Input input;
    SdlTouches touches;
    touches.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100), kScreen, {1, 1}, input);
    touches.handle(finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), kScreen, {1, 1}, input);
    const auto now = frame(input);
    ASSERT_EQ(now.size(), 2u);
    EXPECT_NE(now[0].fingerId, now[1].fingerId);
    // The order of the touches is left open, so the finger is found by its place: 0.5 * 400 = 200
    // and 800 - 0.25 * 800 = 600. The mouse is at 100, 700.
    const Touch& f = now[0].position == Vec2(200, 600) ? now[0] : now[1];
    EXPECT_EQ(f.position, Vec2(200, 600)); // normalised 0.5, 0.25 from the top-left
}

TEST(SdlTouches, LosingTheFocusCancelsWhatIsDown) {
    Input input;
    SdlTouches touches;
    touches.handle(finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f), kScreen, {1, 1}, input);
    // Lets the press have its own frame, so that the cancel is seen in the following one.
    frame(input);
    touches.cancelAll(input);
    const auto now = frame(input);
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0].phase, TouchPhase::Canceled);
    EXPECT_FALSE(touches.anyDown());
    // The lifted finger that the window no longer saw ends nothing new.
    touches.handle(finger(SDL_FINGERUP, 5, 0.1f, 0.1f), kScreen, {1, 1}, input);
    // The frame right after the late lift is not checked; the one after it must be empty, so no
    // touch lingers.
    frame(input);
    EXPECT_TRUE(frame(input).empty());
}

} // namespace
