/*
 * Reads the shop items and local notifications from text resources into two lists. Both are empty
 * until Init runs, and Init fills them before its only wait.
 */
#include "services/DataService.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "services/ResourcePaths.h"
#include "services/data/DataList.h"

namespace Services {

template <typename Record> std::vector<Record> DataService::readList(const std::string& resource) {
    const auto text = Engine::Resources::loadText(resource);
    // Handled without a throw, so one absent file does not stop Init from reading the other.
    if (!text) {
        Engine::Log::error("data: " + resource + " is missing");
        return {};
    }
    return Data::DataList::Read<Record>(*text, resource);
}

Engine::Routine DataService::Init() {
    // The files are small text resources, read directly on the frame thread.
    _shopItems = readList<Data::ShopItem>(C::ResourcePaths::ShopItems);
    _localNotificationsData = readList<Data::LocalNotification>(C::ResourcePaths::LocalNotifications);
    co_await Engine::WaitEndOfFrame{};
}

} // namespace Services
