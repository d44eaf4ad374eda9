#pragma once

#include "engine/Color.h"
#include "services/data/ProductType.h"

#include "engine/Json.h"

#include <string>

namespace Services::Data {

// One entry of the shop.
struct ShopItem {
    std::string Name;
    Engine::Color BackgroundColor;
    ProductType Type = ProductType::Free;
    // Resource path of the item's icon.
    std::string ImagePath;
    // The shop lists only visible items.
    bool IsVisible = false;

    // Throws when "type" is missing or "background_color" is not a colour.
    static ShopItem FromJson(const Engine::Json::Value& object);
};

} // namespace Services::Data
