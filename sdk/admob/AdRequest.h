/*
 * Holds the targeting data of an ad load and the builder that collects it. The builder gathers
 * everything in one Values struct and hands a copy to the finished request, which offers getters
 * but no setters.
 */
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace Sdk::Admob {

// What one load asks of the SDK. Made with AdRequest::Builder.
class AdRequest {
public:
    enum class Gender { Unknown = 0, Male = 1, Female = 2 };
    using Time = std::chrono::system_clock::time_point;

private:
    struct Values {
        std::vector<std::string> keywords;
        std::vector<std::string> testDevices;
        // Empty means the app never called the setter, which differs from an explicit
        // Gender::Unknown or a false child-directed tag.
        std::optional<Gender> gender;
        std::optional<Time> birthday;
        std::optional<bool> childDirected;
    };

public:
    class Builder {
    public:
        Builder& AddKeyword(const std::string& keyword);
        Builder& AddTestDevice(const std::string& deviceId);
        Builder& SetGender(Gender gender);
        Builder& SetBirthday(Time birthday);
        Builder& TagForChildDirectedTreatment(bool tag);
        AdRequest Build() const;

    private:
        Values _values;
    };

    const std::vector<std::string>& Keywords() const { return _values.keywords; }
    const std::vector<std::string>& TestDevices() const { return _values.testDevices; }
    std::optional<Gender> GetGender() const { return _values.gender; }
    std::optional<Time> Birthday() const { return _values.birthday; }
    std::optional<bool> ChildDirected() const { return _values.childDirected; }

private:
    // Private, so code outside has to go through Builder, which as a nested class may call it.
    explicit AdRequest(Values values) : _values(std::move(values)) {}
    Values _values;
};

} // namespace Sdk::Admob
