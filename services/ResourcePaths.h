#pragma once

namespace C {

// Read-only data files among the resources.
struct ResourcePaths {
    static constexpr const char* ShopItems = "Data/ShopItems";
    static constexpr const char* LocalNotifications = "Data/LocalNotifications";
};

} // namespace C
