/*
 * Collects request values in a builder whose setters return the builder, so calls chain, and turns
 * them into an IAdRequest at Build. Keywords and test devices accumulate, single values are
 * overwritten by the last call, and extras refuse a repeated key.
 */
#include "ads/IAdRequest.h"

#include <stdexcept>

namespace Ads {

IAdRequest::Builder& IAdRequest::Builder::AddKeyword(const std::string& keyword) {
    _values.keywords.push_back(keyword);
    return *this;
}

IAdRequest::Builder& IAdRequest::Builder::AddTestDevice(const std::string& deviceId) {
    _values.testDevices.push_back(deviceId);
    return *this;
}

IAdRequest::Builder& IAdRequest::Builder::SetBirthday(Time birthday) {
    _values.birthday = birthday;
    return *this;
}

IAdRequest::Builder& IAdRequest::Builder::SetGender(IAdGender gender) {
    _values.gender = gender;
    return *this;
}

IAdRequest::Builder& IAdRequest::Builder::TagForChildDirectedTreatment(bool flag) {
    _values.tagForChildDirectedTreatment = flag;
    return *this;
}

IAdRequest::Builder& IAdRequest::Builder::AddExtra(const std::string& key, const std::string& value) {
    if (!_values.extras.emplace(key, value).second)
        throw std::invalid_argument("ad request extra \"" + key + "\" is already set");
    return *this;
}

// Copies the values, so the builder can go on changing and build again without touching requests
// already made.
IAdRequest IAdRequest::Builder::Build() const {
    return IAdRequest(_values);
}

} // namespace Ads
