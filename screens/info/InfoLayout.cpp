/*
 * Builds two dialogs in the same way: a canvas, the dialog's controller on it, a frame, and the
 * controls inside the frame's content panel, each stored in the controller's pointers. The Info
 * pointers must be set before its onCreate runs, because that fills the message and the icon
 * through them at once.
 */
#include "screens/Layouts.h"

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/LayoutKit.h"
#include "screens/info/Info.h"
#include "screens/info/YesNo.h"
#include "screens/widgets/XButton.h"
#include "screens/widgets/XImage.h"
#include "screens/widgets/XText.h"

namespace Screens::Layouts {

using Engine::Node;
using Engine::Ui::RectTransform;
using Role = ThemePaint::Role;
namespace Kit = LayoutKit;
using LayoutKit::rectOf;

Node* Info(Node* parent) {
    Node& root = Kit::canvas(parent, "Info", 0);
    auto* dialog = root.addComponent<Screens::Info>();
    Node& panel = *Kit::dialogFrame(root, *dialog, {820, 920}).content;

    auto& halo = Kit::panel(panel, "Halo", {300, 300}, Kit::Gold, 150, {0.5f, 1}, {0, -90});
    // Thins the gold to 22 percent, so the icon in full gold stands out against it.
    halo.setColor(Kit::Gold.withAlpha(0.22f));
    halo.raycastTarget = false;
    // Made without art; the dialog gives the picture its path through the XImage when it is
    // created.
    auto& icon = Kit::icon(halo.node(), "Icon", "", 200, Kit::Gold);
    dialog->Icon = icon.node().addComponent<XImage>(&icon);

    XText& message = Kit::xtext(panel, "MessageText", "", 70, {740, 240}, Role::Text, true);
    Kit::place(rectOf(message), {0.5f, 0.5f}, {0, -50});
    dialog->MessageText = &message;

    XButton& ok = Kit::themedButton(panel, "OKButton", {480, 170}, true, "tick", "OK");
    Kit::place(rectOf(ok), {0.5f, 0}, {0, 80});
    dialog->OKButton = &ok;
    return &root;
}

Node* YesNo(Node* parent) {
    Node& root = Kit::canvas(parent, "YesNo", 0);
    auto* dialog = root.addComponent<Screens::YesNo>();
    Node& panel = *Kit::dialogFrame(root, *dialog, {900, 900}).content;

    Engine::Ui::Text& title = Kit::heading(panel, "TitleText", "Question");
    // The heading is a plain text, so it is wrapped in an XText for the controller to use. The
    // next line passes the wrapper the words already shown, so both start with the same title.
    dialog->TitleText = title.node().addComponent<XText>(&title);
    dialog->TitleText->SetValue(title.text);

    auto& stars = Kit::icon(panel, "Stars", "star", 150, Kit::Gold);
    Kit::place(rectOf(stars), {0.5f, 1}, {0, -300});

    XText& message = Kit::xtext(panel, "MessageText", "", Kit::BodySize, {800, 220}, Role::Text);
    Kit::place(rectOf(message), {0.5f, 0.5f}, {0, -60});
    dialog->MessageText = &message;

    // No stands left and Yes right. Both are 340 wide and centred 190 from the middle, which
    // leaves 40 between them.
    XButton& no = Kit::themedButton(panel, "NoButton", {340, 160}, false, "close", "No");
    Kit::place(rectOf(no), {0.5f, 0}, {-190, 80});
    XButton& yes = Kit::themedButton(panel, "YesButton", {340, 160}, true, "tick", "Yes");
    Kit::place(rectOf(yes), {0.5f, 0}, {190, 80});
    dialog->NoButton = &no;
    dialog->YesButton = &yes;
    return &root;
}

} // namespace Screens::Layouts
