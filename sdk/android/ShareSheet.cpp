#include "sdk/android/ShareSheet.h"

#include "engine/App.h"
#include "sdk/android/Toast.h"

namespace Sdk::Android {

void ShareSheet::Share(const Request& request) {
    Engine::Backend& backend = Engine::App::get().backend();
    if (backend.share(request.Subject, request.Text, request.Url)) return;
    std::string shared = request.Text;
    if (!shared.empty() && !request.Url.empty()) shared += "\n";
    backend.setClipboard(shared + request.Url);
    Toast::Show(NoticeText, NoticeSeconds);
}

} // namespace Sdk::Android
