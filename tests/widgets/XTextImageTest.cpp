/*
 * Checks that XText and XImage pass text, colours, pictures and sizes on to the toolkit controls
 * they are given. What they remember is their own and is not read back from the control.
 */
#include "screens/widgets/XImage.h"
#include "screens/widgets/XText.h"
#include "tests/widgets/WidgetFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using Screens::XImage;
using Screens::XText;

namespace {

class XTextImageTest : public WidgetFixture {};

TEST_F(XTextImageTest, TextRemembersItsValueWhateverTheControlShows) {
    auto& control = Engine::Ui::UiBuilder::text(*canvas, "Label", "", 40, {300, 60});
    auto* label = control.node().addComponent<XText>(&control);
    label->SetValue("Level 1 - 3");
    EXPECT_EQ(control.text, "Level 1 - 3");
    // The control is changed behind the widget's back: Value() keeps the text that was set, and
    // callSetter() writes it to the control again.
    control.text = "changed elsewhere";
    EXPECT_EQ(label->Value(), "Level 1 - 3");
    label->callSetter();
    EXPECT_EQ(control.text, "Level 1 - 3");
    label->SetColor({0, 0, 1, 1});
    EXPECT_EQ(control.color(), Engine::Color(0, 0, 1, 1));
}

TEST_F(XTextImageTest, TextWithoutControlIsAnError) {
    EXPECT_THROW(Engine::Node::create("Bare", canvas)->addComponent<XText>(nullptr), std::invalid_argument);
}

TEST_F(XTextImageTest, ImagePathLoadsAPictureOrClearsIt) {
    auto& control = Engine::Ui::UiBuilder::image(*canvas, "Icon", {}, {100, 100});
    auto* image = control.node().addComponent<XImage>(&control);
    // The cases run in order on one image, and a star comes before each case that expects no
    // picture, so those cases prove clearing and not just a control that was never filled.
    const struct {
        const char* path;
        const char* shape; // "" for no picture
    } cases[] = {{"UI/star", "star"}, {"", ""}, {"UI/star", "star"}, {"UI/no_such_picture", ""}};
    for (const auto& c : cases) {
        image->SetImagePath(c.path);
        EXPECT_EQ(control.sprite.shape, c.shape) << "path \"" << c.path << "\"";
    }
}

TEST_F(XTextImageTest, SetSpriteIgnoresNoPicture) {
    auto& control = Engine::Ui::UiBuilder::image(*canvas, "Icon", Engine::Sprite{"star"}, {100, 100});
    auto* image = control.node().addComponent<XImage>(&control);
    // Unlike a path without a picture, an empty sprite leaves the present one in place.
    image->SetSprite({});
    EXPECT_EQ(control.sprite.shape, "star");
    image->SetSprite(Engine::Sprite{"circle"});
    EXPECT_EQ(control.sprite.shape, "circle");
}

TEST_F(XTextImageTest, SizesAreRememberedAndRestored) {
    auto& control =
        Engine::Ui::UiBuilder::image(*canvas, "Icon", Engine::Sprite{"star", {64, 32}}, {100, 100});
    auto* rect = control.node().getComponent<Engine::Ui::RectTransform>();
    auto* image = control.node().addComponent<XImage>(&control, rect);
    // The result is not used: the call is made for the size it remembers, so it comes before
    // SetNativeSize() turns 100 by 100 into the sprite's 64 by 32.
    image->GetOriginalSize();
    image->SetNativeSize();
    EXPECT_EQ(rect->size(), Engine::Vec2(64, 32));
    image->SetOriginalSize();
    EXPECT_EQ(rect->size(), Engine::Vec2(100, 100));
}

} // namespace
