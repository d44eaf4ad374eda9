#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "engine/Vec2.h"

#include <string>

namespace Engine::Ui {
class Image;
class RectTransform;
} // namespace Engine::Ui

namespace Screens {

// An image that loads its picture by asset path and can remember and restore its size.
class XImage : public Engine::Component {
public:
    // Throws std::invalid_argument without an image; imageRect is optional.
    explicit XImage(Engine::Ui::Image* image, Engine::Ui::RectTransform* imageRect = nullptr);

    // An empty path, or one with no picture behind it, leaves the image without a picture.
    void SetImagePath(const std::string& path);
    // Shows the picture; no picture changes nothing.
    void SetSprite(const Engine::Sprite& sprite);
    void GetOriginalSize();
    void SetNativeSize();
    void SetOriginalSize();

private:
    Engine::Handle<Engine::Ui::Image> _image;
    Engine::Handle<Engine::Ui::RectTransform> _imageRect;
    Engine::Vec2 _originalSize;
};

} // namespace Screens
