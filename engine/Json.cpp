#include "engine/Json.h"

#include <iterator>

namespace Engine {

namespace {
template <typename Tree> Tree parse(std::string_view text) {
    try {
        return Tree::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        throw Json::Error(e.what());
    }
}
} // namespace

Json::Value Json::Parse(std::string_view text) {
    return parse<Value>(text);
}

Json::Ordered Json::ParseOrdered(std::string_view text) {
    return parse<Ordered>(text);
}

Json::Value Json::Parse(std::istream& in) {
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return Parse(text);
}

} // namespace Engine
