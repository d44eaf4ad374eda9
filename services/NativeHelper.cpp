/*
 * Builds one share request from the caller's text and the game's fixed link and name, then opens
 * Android's share sheet.
 */
#include "services/NativeHelper.h"

#include "framework/C.h"
#include "sdk/android/ShareSheet.h"

namespace Services {

void NativeHelper::ShareGameWithText(const std::string& text) {
    Sdk::Android::ShareSheet::Request request;
    request.Text = text;
    request.Url = Framework::C::StorePageLink();
    request.Subject = Framework::C::GameName;
    Sdk::Android::ShareSheet::Share(request);
}

} // namespace Services
