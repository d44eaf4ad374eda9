/*
 * Feeds an ad request through the SDK's builder field by field, leaving unset optional fields at
 * whatever the builder starts with.
 */
#include "ads/admob/AdmobRequest.h"

namespace Ads {

Sdk::Admob::AdRequest AdmobRequest::From(const IAdRequest& request) {
    Sdk::Admob::AdRequest::Builder builder;
    for (const auto& keyword : request.Keywords())
        builder.AddKeyword(keyword);
    for (const auto& device : request.TestDevices())
        builder.AddTestDevice(device);
    // The SDK numbers genders the same way.
    if (const auto gender = request.Gender())
        builder.SetGender(static_cast<Sdk::Admob::AdRequest::Gender>(static_cast<int>(*gender)));
    if (const auto birthday = request.Birthday()) builder.SetBirthday(*birthday);
    // The test is whether a tag was set, not its value: a tag of false is still passed on.
    if (const auto tag = request.TagForChildDirectedTreatment()) builder.TagForChildDirectedTreatment(*tag);
    return builder.Build();
}

} // namespace Ads
