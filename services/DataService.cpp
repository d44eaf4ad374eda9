#include "services/DataService.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "services/ResourcePaths.h"

#include "engine/Json.h"

namespace Services {

template <typename Record> std::vector<Record> DataService::readList(const std::string& resource) {
    std::vector<Record> records;
    const auto text = Engine::Resources::loadText(resource);
    if (!text) {
        Engine::Log::error("data: " + resource + " is missing");
        return records;
    }
    Engine::Json::Value document;
    try {
        document = Engine::Json::Parse(*text);
    } catch (const Engine::Json::Error& e) {
        Engine::Log::error("data: " + resource + " is not valid JSON (" + e.what() + ")");
        return records;
    }
    const auto list = document.is_object() ? document.find("list") : document.end();
    if (list == document.end() || !list->is_array()) {
        Engine::Log::error("data: " + resource + " has no \"list\" array");
        return records;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        try {
            records.push_back(Record::FromJson((*list)[i]));
        } catch (const std::exception& e) {
            Engine::Log::error("data: " + resource + " entry " + std::to_string(i) + " skipped: " + e.what());
        }
    }
    return records;
}

Engine::Routine DataService::Init() {
    // The files are small text resources, read directly on the frame thread.
    _shopItems = readList<Data::ShopItem>(C::ResourcePaths::ShopItems);
    _localNotificationsData = readList<Data::LocalNotification>(C::ResourcePaths::LocalNotifications);
    co_await Engine::WaitEndOfFrame{};
}

} // namespace Services
