#pragma once

#include "engine/Routine.h"
#include "services/data/LocalNotification.h"
#include "services/data/ShopItem.h"

#include <string>
#include <vector>

namespace Services {

// The game's data files, read once at start-up and kept for the whole run. A file that cannot
// be read gives an empty list, an entry that cannot be read is left out; both are logged.
class DataService {
public:
    Engine::Routine Init();

    const std::vector<Data::ShopItem>& ShopItems() const { return _shopItems; }
    const std::vector<Data::LocalNotification>& LocalNotificationsData() const {
        return _localNotificationsData;
    }

private:
    template <typename Record> static std::vector<Record> readList(const std::string& resource);

    std::vector<Data::ShopItem> _shopItems;
    std::vector<Data::LocalNotification> _localNotificationsData;
};

} // namespace Services
