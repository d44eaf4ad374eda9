/*
 * Builds the pause dialog's node tree: a canvas with the dialog component, a framed panel with a
 * heading, and three buttons made from one table. The dialog's button fields are filled here,
 * before its onOpen adds listeners to them.
 */
#include "screens/Layouts.h"

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/LayoutKit.h"
#include "screens/pause/Pause.h"
#include "screens/widgets/XButton.h"

namespace Screens::Layouts {

using Engine::Node;
using Engine::Ui::RectTransform;
namespace Kit = LayoutKit;

Node* Pause(Node* parent) {
    Node& root = Kit::canvas(parent, "Pause", 0);
    auto* dialog = root.addComponent<Screens::Pause>();
    Node& panel = *Kit::dialogFrame(root, *dialog, {860, 1060}).content;
    Kit::heading(panel, "Title", "Paused");

    struct Row {
        const char* name;
        bool accent;
        const char* icon;
        const char* label;
        // Address of the dialog's field, so the loop can store the button it makes.
        XButton** field;
    };
    const Row rows[] = {{"ResumeBt", true, "play", "Resume", &dialog->ResumeBt},
                        {"SelectLevelBt", false, "list", "Levels", &dialog->SelectLevelBt},
                        {"HomeBt", false, "home", "Home", &dialog->HomeBt}};
    float y = 250;
    for (const Row& row : rows) {
        XButton& bt = Kit::themedButton(panel, row.name, {620, 170}, row.accent, row.icon, row.label, 60);
        // The offsets come to -335, -555 and -775: each step of 220 is a 170 high button and a gap
        // of 50.
        Kit::place(*bt.node().getComponent<RectTransform>(), {0.5f, 1}, {0, -y - 85});
        *row.field = &bt;
        y += 220;
    }
    return &root;
}

} // namespace Screens::Layouts
