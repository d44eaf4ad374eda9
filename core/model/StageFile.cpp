/*
 * Turns the text of a stage file into checked rows and then into a stage that has a start cell.
 * Size limits are applied from the outside in, first bytes, then rows, then entries per row, so
 * oversized input is refused before the next step works on it. Each refusal is a StageLoadError
 * carrying the source name given by the caller.
 */
#include "core/model/StageFile.h"

#include "core/model/StageLoadError.h"
#include "engine/Json.h"

#include <algorithm>
#include <limits>

namespace Core {

namespace {
using Json = Engine::Json::Value;

bool isInt32(const Json& entry) {
    // Unsigned values are compared as unsigned first: read as a signed 64-bit number,
    // 18446744073709551615 would become -1 and pass the range test.
    if (entry.is_number_unsigned())
        return entry.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!entry.is_number_integer()) return false;
    const auto value = entry.get<std::int64_t>();
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

std::vector<std::int32_t> readRow(const Json& row, const std::string& source, size_t index) {
    if (!row.is_array()) throw StageLoadError(source, "row " + std::to_string(index) + " is not an array");
    if (row.size() > StageFile::MaxSide)
        throw StageLoadError(source, "row " + std::to_string(index) + " has more than " +
                                         std::to_string(StageFile::MaxSide) + " entries");
    std::vector<std::int32_t> values;
    values.reserve(row.size());
    for (const Json& entry : row) {
        // Checked before the conversion below, which could otherwise silently narrow a fraction or
        // a large number.
        if (!isInt32(entry))
            throw StageLoadError(source, "row " + std::to_string(index) + " holds " +
                                             Engine::Json::Excerpt(entry) + ", not a 32-bit integer");
        values.push_back(entry.get<std::int32_t>());
    }
    return values;
}
} // namespace

Stage::Rows StageFile::ReadRows(std::string_view text, const std::string& source) {
    // Tested before parsing, so the parser never sees text over the limit, even when the caller
    // made no check of its own.
    CheckSize(text.size(), source);
    Json document;
    try {
        document = Engine::Json::Parse(text);
    } catch (const Engine::Json::Error& e) {
        throw StageLoadError(source, "not JSON", e.what());
    }
    if (!document.is_array()) throw StageLoadError(source, "not an array of rows");
    if (document.size() > MaxSide)
        throw StageLoadError(source, "more than " + std::to_string(MaxSide) + " rows");
    Stage::Rows rows;
    // Both this count and each row's length are capped by MaxSide, which bounds the memory
    // reserved.
    rows.reserve(document.size());
    // Rows are named as a person counts them in the file: from 1, top first.
    for (size_t i = 0; i < document.size(); ++i)
        rows.push_back(readRow(document[i], source, i + 1));
    // The file lists rows top first; row 0 is the bottom of the grid.
    std::reverse(rows.begin(), rows.end());
    return rows;
}

void StageFile::CheckSize(std::uintmax_t bytes, const std::string& source) {
    if (bytes > MaxBytes)
        throw StageLoadError(source, "larger than " + std::to_string(MaxBytes >> 10) + " KB");
}

Stage StageFile::Read(std::string_view text, const std::string& source) {
    return Playable(ReadRows(text, source), source);
}

Stage StageFile::Playable(const Stage::Rows& rows, const std::string& source) {
    if (rows.empty()) throw StageLoadError(source, "no rows");
    Stage stage = Stage::FromRows(rows);
    // Entries below 1 are holes, so a file holding only zeros has rows but no start and is refused
    // here.
    if (!stage.Start()) throw StageLoadError(source, "no start cell (no entry 1)");
    return stage;
}

} // namespace Core
