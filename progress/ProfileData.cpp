/*
 * Converts the profile record to and from JSON. Writing lists the fields in a fixed order, with
 * the date as ISO text. Reading starts from a default record and overwrites each field that is
 * present, with counts going through a stricter overload than the other types.
 */
#include "progress/ProfileData.h"

#include "engine/Json.h"
#include "engine/Log.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace Progress {

namespace {
// Handles the bool and text fields. A missing name leaves the field as the caller set it, and a
// value of the wrong type throws from get.
template <typename T> void readField(const Engine::Json::Ordered& json, const char* name, T& field) {
    if (auto it = json.find(name); it != json.end()) field = it->template get<T>();
}

// A count must be a whole number that fits; the reader's own conversion would wrap or truncate.
void readField(const Engine::Json::Ordered& json, const char* name, std::int32_t& field) {
    // Being a non-template, this overload is chosen for std::int32_t fields ahead of the template
    // above.
    auto it = json.find(name);
    if (it == json.end()) return;
    bool fits = false;
    // Unsigned values are tested first because is_number_integer also holds for them. Read as
    // int64, 18446744073709551615 would become -1 and pass the range test. A fraction such as 2.5
    // matches neither branch and is refused.
    if (it->is_number_unsigned())
        fits = it->get<std::uint64_t>() <= INT32_MAX;
    else if (it->is_number_integer())
        fits = it->get<std::int64_t>() >= INT32_MIN && it->get<std::int64_t>() <= INT32_MAX;
    if (!fits) throw std::invalid_argument(std::string("profile field ") + name + " is not a 32-bit integer");
    field = it->get<std::int32_t>();
    // Counts are never negative; a damaged one is read as 0 rather than breaking what counts on it.
    if (field < 0) {
        Engine::Log::error(std::string("profile field ") + name + " holds " + std::to_string(field) +
                           ", outside its range; read as 0");
        field = 0;
    }
}
} // namespace

void to_json(Engine::Json::Ordered& json, const ProfileData& data) {
    json = Engine::Json::Ordered{
        {"CompleteStages", data.CompleteStages},
        {"NeedShowRating", data.NeedShowRating},
        {"IsFirstTimeShowRating", data.IsFirstTimeShowRating},
        {"LastTimeShowRating", data.LastTimeShowRating.ToIsoString()},
        {"IsPlayTutorial", data.IsPlayTutorial},
        {"StartGameCount", data.StartGameCount},
    };
}

void from_json(const Engine::Json::Ordered& json, ProfileData& data) {
    if (!json.is_object()) throw std::invalid_argument("profile record is not a JSON object");
    // Clears leftovers, so a field missing from the JSON gets its default and not the value the
    // caller's object held before.
    data = ProfileData{};
    readField(json, "CompleteStages", data.CompleteStages);
    readField(json, "NeedShowRating", data.NeedShowRating);
    readField(json, "IsFirstTimeShowRating", data.IsFirstTimeShowRating);
    // Seeded with the default date as text, so a missing field still gives Parse valid input and
    // yields the default.
    std::string lastTime = data.LastTimeShowRating.ToIsoString();
    readField(json, "LastTimeShowRating", lastTime);
    data.LastTimeShowRating = DateTime::Parse(lastTime);
    readField(json, "IsPlayTutorial", data.IsPlayTutorial);
    readField(json, "StartGameCount", data.StartGameCount);
}

} // namespace Progress
