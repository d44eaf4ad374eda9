#pragma once

#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

// The program's one way into JSON: the tree types, one entry point that parses text, and one
// that reads a record out of a tree. Every failure of the library comes out as Json::Error with
// a message saying what was wrong, and nothing else in the game includes the library, so limits
// on what is read belong here alone.
class Json {
public:
    using Value = nlohmann::json;
    // Keeps object keys in insertion order: records written field by field, reports.
    using Ordered = nlohmann::ordered_json;

    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Deeper documents are refused before they are parsed: the library recurses per level
    // when it copies, compares or writes a tree, so hostile nesting would end the program.
    static constexpr int MaxDepth = 64;
    // The library's messages quote the offending input, which may be long or not even text.
    static constexpr size_t MessageLength = 200;

    // Text that is not one JSON value (trailing text included), or nested deeper than
    // MaxDepth, is an Error.
    static Value Parse(std::string_view text);
    static Ordered ParseOrdered(std::string_view text);
    // Reads the whole stream; used for files.
    static Value Parse(std::istream& in);

    // A record from a tree through its from_json; an Error when the tree does not fit the record.
    template <typename T, typename Tree> static T To(const Tree& tree) {
        try {
            return tree.template get<T>();
        } catch (const nlohmann::json::exception& e) {
            throw Error(Log::excerpt(e.what(), MessageLength));
        }
    }
    // The tree as text, compact unless an indent is given; invalid UTF-8 in texts is replaced
    // rather than thrown on.
    template <typename Tree> static std::string Dump(const Tree& tree, int indent = -1) {
        return tree.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    // A value of outside data fit for a message: its text cut short, never the whole subtree.
    template <typename Tree> static std::string Excerpt(const Tree& tree) {
        if (tree.is_array() || tree.is_object())
            return tree.empty() ? Dump(tree) : std::string(tree.is_array() ? "[...]" : "{...}");
        return Log::excerpt(Dump(tree), 40);
    }
};

} // namespace Engine
