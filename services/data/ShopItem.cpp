/*
 * Builds one shop item from a JSON record; a missing type or bad colour throws, so DataList skips
 * the entry, while other missing fields become empty or false.
 */
#include "services/data/ShopItem.h"

#include "services/data/JsonField.h"

namespace Services::Data {

ShopItem ShopItem::FromJson(const Engine::Json::Value& object) {
    ShopItem item;
    item.Name = JsonField::Text(object, "name");
    item.BackgroundColor = JsonField::Colour(object, "background_color");
    // A type that is present but not a whole number reads as 0, which is Free.
    item.Type = static_cast<ProductType>(JsonField::Integer(object, "type"));
    item.ImagePath = JsonField::Text(object, "image_path");
    item.IsVisible = JsonField::Boolean(object, "visible");
    return item;
}

} // namespace Services::Data
