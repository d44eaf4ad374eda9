#include "engine/Json.h"

#include <iterator>

namespace Engine {

namespace {
// Refuses text whose arrays and objects nest deeper than the limit, by a scan that tracks
// only brackets outside strings; the parser itself reports every other fault.
void checkDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > Json::MaxDepth)
                throw Json::Error("nested deeper than " + std::to_string(Json::MaxDepth) + " levels");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

template <typename Tree> Tree parse(std::string_view text) {
    checkDepth(text);
    try {
        return Tree::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        throw Json::Error(Log::excerpt(e.what(), Json::MessageLength));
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
