// The two data files, "Data/ShopItems" and "Data/LocalNotifications".
#include "FuzzSupport.h"

#include "services/data/DataList.h"
#include "services/data/LocalNotification.h"
#include "services/data/ShopItem.h"

// The same bytes go through both record types, and no exception is caught, so one that leaves
// either read ends the run as a finding.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto text = FuzzSupport::Text(data, size);
    Services::Data::DataList::Read<Services::Data::ShopItem>(text, "Data/ShopItems");
    Services::Data::DataList::Read<Services::Data::LocalNotification>(text, "Data/LocalNotifications");
    return 0;
}
