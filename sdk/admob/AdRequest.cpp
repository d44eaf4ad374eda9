/*
 * Fills in a request step by step: single settings overwrite what was set before, while keywords
 * and test devices pile up in call order, duplicates included.
 */
#include "sdk/admob/AdRequest.h"

namespace Sdk::Admob {

AdRequest::Builder& AdRequest::Builder::AddKeyword(const std::string& keyword) {
    _values.keywords.push_back(keyword);
    return *this;
}

AdRequest::Builder& AdRequest::Builder::AddTestDevice(const std::string& deviceId) {
    _values.testDevices.push_back(deviceId);
    return *this;
}

AdRequest::Builder& AdRequest::Builder::SetGender(Gender gender) {
    _values.gender = gender;
    return *this;
}

AdRequest::Builder& AdRequest::Builder::SetBirthday(Time birthday) {
    _values.birthday = birthday;
    return *this;
}

AdRequest::Builder& AdRequest::Builder::TagForChildDirectedTreatment(bool tag) {
    _values.childDirected = tag;
    return *this;
}

// Copies the values, so the builder can be changed and built again without altering requests
// already made.
AdRequest AdRequest::Builder::Build() const {
    return AdRequest(_values);
}

} // namespace Sdk::Admob
