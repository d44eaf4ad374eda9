#include "EngineFixture.h"

#include "engine/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <vector>

using namespace Engine;

namespace {

class ComponentLookupTest : public EngineTest {
protected:
    void SetUp() override {
        app.registerScene("A", [] {});
        app.loadScene("A");
    }

    std::vector<DrawCommand> drawn() {
        step();
        return app.lastFrame().commands;
    }
};

// Node answers "which components are a T" from memory once asked; a frame draws every node on
// screen after asking, so what is added later must still reach the draw list.
TEST_F(ComponentLookupTest, ComponentsAddedAfterAFrameAreSeenByTheNextOne) {
    auto& canvas = Ui::UiBuilder::canvas(nullptr, "ui", 0);
    Ui::Image& image = Ui::UiBuilder::image(canvas.node(), "Box", {}, {100, 100});
    Node& node = image.node();
    ASSERT_EQ(drawn().size(), 1u);
    EXPECT_EQ(node.getComponent<Ui::CanvasGroup>(), nullptr);
    EXPECT_EQ(node.getComponent<Ui::Text>(), nullptr);

    auto* group = node.addComponent<Ui::CanvasGroup>();
    group->alpha = 0.5f;
    auto* text = node.addComponent<Ui::Text>();
    text->text = "late";
    EXPECT_EQ(node.getComponent<Ui::CanvasGroup>(), group);
    EXPECT_EQ(node.getComponent<Ui::Graphic>(), &image) << "the first graphic stays first";

    const std::vector<DrawCommand> commands = drawn();
    ASSERT_EQ(commands.size(), 2u) << "the text added later is drawn beside the image";
    EXPECT_EQ(commands[0].kind, DrawCommand::Kind::Rect);
    EXPECT_EQ(commands[1].kind, DrawCommand::Kind::Text);
    EXPECT_EQ(commands[1].text, "late");
    for (const DrawCommand& command : commands)
        EXPECT_FLOAT_EQ(command.color.a, 0.5f) << "the group added later fades both";

    // A canvas added later makes the node a layer of its own, drawn above a later sibling.
    Ui::UiBuilder::image(canvas.node(), "Sibling", {}, {50, 50}, Color(1, 0, 0));
    node.addComponent<Ui::Canvas>()->sortingOrder = 1;
    const std::vector<DrawCommand> layered = drawn();
    ASSERT_EQ(layered.size(), 3u);
    EXPECT_EQ(layered[0].color, Color(1, 0, 0)) << "the sibling stays in the root layer, below";
    EXPECT_EQ(layered[2].text, "late");
}

} // namespace
