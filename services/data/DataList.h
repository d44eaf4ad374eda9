#pragma once

#include "engine/Json.h"
#include "engine/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace Services::Data {

// The reading of a data file's text: one object whose "list" is an array of records. Text that
// is not such an object gives no records, an entry that cannot be read is left out; both are
// logged under the file's name. Record::FromJson builds one record or throws.
class DataList {
public:
    template <typename Record>
    static std::vector<Record> Read(std::string_view text, const std::string& resource) {
        std::vector<Record> records;
        Engine::Json::Value document;
        try {
            document = Engine::Json::Parse(text);
        } catch (const Engine::Json::Error& e) {
            Engine::Log::error("data: " + resource + " is not valid JSON (" + e.what() + ")");
            return records;
        }
        const auto list = document.is_object() ? document.find("list") : document.end();
        if (list == document.end() || !list->is_array()) {
            Engine::Log::error("data: " + resource + " has no \"list\" array");
            return records;
        }
        for (size_t i = 0; i < list->size(); ++i) {
            try {
                records.push_back(Record::FromJson((*list)[i]));
            } catch (const std::exception& e) {
                Engine::Log::error("data: " + resource + " entry " + std::to_string(i) +
                                   " skipped: " + e.what());
            }
        }
        return records;
    }
};

} // namespace Services::Data
