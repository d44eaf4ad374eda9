/*
 * Sets an image's picture and switches its rectangle between the picture's own size and a
 * remembered one. Calls do nothing once the control they need is gone.
 */
#include "screens/widgets/XImage.h"

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/Assets.h"

#include <stdexcept>

namespace Screens {

XImage::XImage(Engine::Ui::Image* image, Engine::Ui::RectTransform* imageRect)
    : _image(Engine::handleOf(image)), _imageRect(Engine::handleOf(imageRect)) {
    if (!image) throw std::invalid_argument("XImage needs an image");
}

void XImage::SetImagePath(const std::string& path) {
    Engine::Ui::Image* image = _image.get();
    if (!image) return;
    // An empty path skips the asset lookup and ends in an empty sprite, which clears the picture.
    const auto sprite = path.empty() ? nullptr : Framework::Assets::GetAsset<Engine::Sprite>(path);
    image->sprite = sprite ? *sprite : Engine::Sprite{};
}

void XImage::SetSprite(const Engine::Sprite& sprite) {
    if (sprite.empty()) return;
    if (auto* image = _image.get()) image->sprite = sprite;
}

// Records the size and returns nothing; call it before SetNativeSize if SetOriginalSize is to
// bring the old size back.
void XImage::GetOriginalSize() {
    if (auto* rect = _imageRect.get()) _originalSize = rect->size();
}

void XImage::SetNativeSize() {
    Engine::Ui::Image* image = _image.get();
    if (!image) return;
    // Resizes the image's own node, whereas the remembered size belongs to the rectangle given to
    // the constructor.
    if (auto* rect = image->node().getComponent<Engine::Ui::RectTransform>())
        rect->setSize(image->sprite.nativeSize);
}

void XImage::SetOriginalSize() {
    if (auto* rect = _imageRect.get()) rect->setSize(_originalSize);
}

} // namespace Screens
