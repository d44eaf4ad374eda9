#include "sdk/android/ShareSheet.h"

#include "engine/App.h"
#include "sdk/android/Toast.h"

namespace Sdk::Android {

void ShareSheet::Share(const Request& request) {
    std::string shared = request.Text;
    if (!shared.empty() && !request.Url.empty()) shared += "\n";
    Engine::App::get().backend().setClipboard(shared + request.Url);
    Toast::Show(NoticeText, NoticeSeconds);
}

} // namespace Sdk::Android
