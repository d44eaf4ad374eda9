/*
 * Builds a frame's draw commands: first the sprites seen by the main camera, then the UI graphics
 * in the order UiTree::collect() returns them. Scene points count up from the bottom of the screen
 * and the draw list counts down from the top, so centres and clip rectangles are flipped against
 * the current screen height. Graphics that would show nothing yield no command.
 */
#include "engine/Renderer.h"

#include "engine/App.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"

#include <algorithm>

namespace Engine {

namespace {

float screenHeight() {
    return static_cast<float>(Screen::height());
}

// Bottom-left screen point to the draw list's top-left pixels.
Vec2 flip(Vec2 p) {
    return {p.x, screenHeight() - p.y};
}

// Without a main camera no sprite is added and the list keeps its default clear colour.
void drawWorld(App& app, DrawList& list) {
    Camera* camera = Camera::main();
    if (!camera) return;
    list.clearColor = camera->backgroundColor;
    std::vector<SpriteRenderer*> sprites = app.activeComponents<SpriteRenderer>();
    std::erase_if(sprites, [](const SpriteRenderer* s) {
        return !s->isActiveAndEnabled() || s->sprite.empty() || s->color().a <= 0;
    });
    // The sort is stable, so sprites of equal sortingOrder stay in the order activeComponents()
    // gave them.
    std::stable_sort(sprites.begin(), sprites.end(),
                     [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
    const float ppu = camera->pixelsPerUnit();
    for (SpriteRenderer* s : sprites) {
        const Node& node = s->node();
        const Vec2 scale = node.lossyScale();
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::Sprite;
        cmd.shape = s->sprite.shape;
        cmd.center = flip(camera->worldToScreenPoint(node.position()).xy());
        // Sprite sizes are in world units and need pixelsPerUnit to become pixels; UI sizes take
        // only the node's scale.
        cmd.size = {s->size.x * scale.x * ppu, s->size.y * scale.y * ppu};
        cmd.angle = node.rotation();
        cmd.color = s->color();
        list.commands.push_back(std::move(cmd));
    }
}

DrawCommand placedCommand(const Ui::UiTree::Entry& entry, const Ui::RectTransform& rt) {
    const Node& node = rt.node();
    const Rect r = rt.rect();
    const Vec2 scale = node.lossyScale();
    DrawCommand cmd;
    cmd.center = flip(node.transformPoint(r.center()));
    cmd.size = {r.w * scale.x, r.h * scale.y};
    cmd.angle = node.rotation();
    Color c = entry.graphic->color();
    c.a *= entry.alpha;
    cmd.color = c;
    if (entry.clipped) {
        cmd.clipped = true;
        // The clip's top edge becomes its y: on a screen 1000 high, a clip at y 100 with height
        // 200 starts at 1000 - 300 = 700.
        cmd.clip = {entry.clip.x, screenHeight() - (entry.clip.y + entry.clip.h), entry.clip.w, entry.clip.h};
    }
    return cmd;
}

// The smaller ratio wins, so the picture fits inside its box: 200 x 100 with a native 50 x 50
// gives k = 2 and a size of 100 x 100. A native size without area leaves the box unchanged and is
// never divided by.
void fitAspect(DrawCommand& cmd, Vec2 native) {
    if (native.x <= 0 || native.y <= 0) return;
    const float k = std::min(cmd.size.x / native.x, cmd.size.y / native.y);
    cmd.size = {native.x * k, native.y * k};
}

} // namespace

std::optional<DrawCommand> Renderer::uiCommand(const Ui::UiTree::Entry& entry) {
    const Node& node = entry.graphic->node();
    auto* rt = node.getComponent<Ui::RectTransform>();
    if (!rt || entry.alpha <= 0) return std::nullopt;
    // Under a mask of no area (a panel folded shut) nothing shows, not even a pixel row.
    if (entry.clipped && (entry.clip.w <= 0 || entry.clip.h <= 0)) return std::nullopt;
    DrawCommand cmd = placedCommand(entry, *rt);
    // Tested only now because the graphic's own alpha has been multiplied by the entry's.
    if (cmd.color.a <= 0) return std::nullopt;
    if (auto* image = node.componentAs<Ui::Image>(*entry.graphic)) {
        if (image->invisible) return std::nullopt;
        // An image without a sprite still yields a command, of the kind DrawCommand starts with.
        if (!image->sprite.empty()) {
            cmd.kind = DrawCommand::Kind::Sprite;
            cmd.shape = image->sprite.shape;
            if (image->preserveAspect) fitAspect(cmd, image->sprite.nativeSize);
        }
    } else if (auto* text = node.componentAs<Ui::Text>(*entry.graphic)) {
        if (text->text.empty()) return std::nullopt;
        cmd.kind = DrawCommand::Kind::Text;
        cmd.text = text->text;
        cmd.fontSize = text->fontSize * rt->node().lossyScale().y;
        cmd.bold = text->bold;
        cmd.display = text->display;
        cmd.align = text->align;
    } else {
        return std::nullopt;
    }
    return cmd;
}

DrawList Renderer::build(App& app) {
    DrawList list;
    list.commands.reserve(256);
    drawWorld(app, list);
    for (const auto& entry : Ui::UiTree::collect())
        if (std::optional<DrawCommand> cmd = uiCommand(entry)) list.commands.push_back(std::move(*cmd));
    return list;
}

} // namespace Engine
