#pragma once

#include "framework/SceneTransition.h"

namespace Engine::Ui {
class Image;
}

namespace Framework {

// Fades a full-screen image in and out over the screen. Its own node is shown only while the
// image is not transparent, so while shown it takes every touch.
class FadeTransition : public SceneTransition {
public:
    // img: the overlay (its colour comes from the layout; only its alpha is animated).
    explicit FadeTransition(Engine::Ui::Image& img) : _img(img) {}

protected:
    void awake() override;
    void show2(float durationInSeconds) override;
    void hide2(float durationInSeconds) override;

private:
    Engine::Ui::Image& _img;
};

} // namespace Framework
