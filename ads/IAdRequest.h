/*
 * Separates gathering the values of an ad request from using them: the nested Builder fills a
 * Values struct, and Build hands a copy of it to the request's private constructor. The request
 * then offers const readers, so a unit's Load can take it by reference and read it without
 * altering it.
 */
#pragma once

#include "ads/IAdGender.h"

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Ads {

// What is asked of a network for one load, whatever the network; fixed once built.
class IAdRequest {
public:
    using Time = std::chrono::system_clock::time_point;

private:
    // Shared by the builder and the request, so a new value needs one field here plus a setter and
    // the readers. The optionals tell a value that was not set apart from one set to false or to
    // Unknown.
    struct Values {
        std::vector<std::string> testDevices;
        std::vector<std::string> keywords;
        std::optional<Time> birthday;
        std::optional<IAdGender> gender;
        std::optional<bool> tagForChildDirectedTreatment;
        std::map<std::string, std::string> extras;
    };

public:
    class Builder {
    public:
        Builder& AddKeyword(const std::string& keyword);
        Builder& AddTestDevice(const std::string& deviceId);
        Builder& SetBirthday(Time birthday);
        Builder& SetGender(IAdGender gender);
        Builder& TagForChildDirectedTreatment(bool flag);
        // Throws std::invalid_argument for a key already present; the first value stays.
        Builder& AddExtra(const std::string& key, const std::string& value);
        IAdRequest Build() const;

        const std::vector<std::string>& TestDevices() const { return _values.testDevices; }
        const std::vector<std::string>& Keywords() const { return _values.keywords; }
        std::optional<Time> Birthday() const { return _values.birthday; }
        std::optional<IAdGender> Gender() const { return _values.gender; }
        std::optional<bool> ChildDirectedTreatmentTag() const { return _values.tagForChildDirectedTreatment; }
        const std::map<std::string, std::string>& Extras() const { return _values.extras; }

    private:
        Values _values;
    };

    const std::vector<std::string>& TestDevices() const { return _values.testDevices; }
    const std::vector<std::string>& Keywords() const { return _values.keywords; }
    std::optional<Time> Birthday() const { return _values.birthday; }
    std::optional<IAdGender> Gender() const { return _values.gender; }
    std::optional<bool> TagForChildDirectedTreatment() const { return _values.tagForChildDirectedTreatment; }
    const std::map<std::string, std::string>& Extras() const { return _values.extras; }

private:
    // Private, so other code gets a request from Builder, which may call this as a nested class,
    // or by copying an existing one.
    explicit IAdRequest(Values values) : _values(std::move(values)) {}
    Values _values;
};

} // namespace Ads
