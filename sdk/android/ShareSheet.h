#pragma once

#include <string>

namespace Sdk::Android {

// Stand-in for the phone's share sheet. Where the platform has one (a phone's browser) the text
// and link go there. There is no app to share to on the desktop, so there what would be shared
// goes to the clipboard (the text, then the link on a line of its own) and a short notice says
// so over the screen.
class ShareSheet {
public:
    struct Request {
        std::string Text;
        std::string Url;
        std::string Subject;
        std::string MimeType = "text/plain";
        // Whether the system's app chooser is shown, and its title (empty: the system's own).
        bool ShowChooser = true;
        std::string ChooserTitle;
    };

    static constexpr const char* NoticeText = "Link copied";
    static constexpr float NoticeSeconds = 2;

    // Needs a running App. A second share while the notice is up replaces it.
    static void Share(const Request& request);
};

} // namespace Sdk::Android
