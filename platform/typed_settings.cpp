#include "platform/typed_settings.h"

#include <fmt/format.h>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "platform/log.h"

namespace engine::TypedSettings {

bool GetBool(const SettingsStore& store, std::string_view key, bool def) {
    return store.GetInt(key, def ? 1 : 0) == 1;
}

void SetBool(SettingsStore& store, std::string_view key, bool value) {
    store.SetInt(key, value ? 1 : 0);
}

namespace detail {

namespace {

// An item or member whose JSON value does not fit; thrown through the header's item reader, caught below.
struct ShapeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Enough of a value to recognise it in the log.
constexpr size_t kShownLength = 80;

[[noreturn]] void Mismatch(std::string_view expected, const Json& value) {
    std::string shown = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (shown.size() > kShownLength) shown = shown.substr(0, kShownLength) + "...";
    throw ShapeError(fmt::format("expected {}, found {}", expected, shown));
}

// JSON numbers are read only when they are whole and fit: nlohmann would turn true into 1, 1.5 into 1 and -1
// into a huge unsigned.
template <class Integer>
Integer ReadInteger(const Json& value, std::string_view expected) {
    if (value.is_number_unsigned()) {
        if (const auto number = value.get<uint64_t>(); std::in_range<Integer>(number)) {
            return static_cast<Integer>(number);
        }
    } else if (value.is_number_integer()) {
        if (const auto number = value.get<int64_t>(); std::in_range<Integer>(number)) {
            return static_cast<Integer>(number);
        }
    }
    Mismatch(expected, value);
}

// Deeper than any list the game keeps (a list of records of records); refused before parsing, whose
// recursion a hostile text could otherwise drive off the stack.
constexpr int kMaxNesting = 32;

// Whether arrays and objects nest deeper than kMaxNesting anywhere in the text (brackets in strings aside).
bool NestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxNesting) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// What is wrong with a document that should be {"list":[...]}, or nothing.
std::string_view ListProblem(const Json& document) {
    if (document.is_discarded()) return "the text is not JSON";
    if (!document.is_object()) return "not a JSON object";
    const auto list = document.find("list");
    if (list == document.end()) return "no member \"list\"";
    if (!list->is_array()) return "\"list\" is not an array";
    return {};
}

}  // namespace

void Read(const Json& value, bool& out) {
    if (!value.is_boolean()) Mismatch("true or false", value);
    out = value.get<bool>();
}

void Read(const Json& value, int& out) {
    out = ReadInteger<int>(value, "an int");
}

void Read(const Json& value, unsigned& out) {
    out = ReadInteger<unsigned>(value, "an unsigned int");
}

void Read(const Json& value, std::string& out) {
    if (!value.is_string()) Mismatch("a string", value);
    out = value.get<std::string>();
}

void Write(Json& slot, bool value) {
    slot = value;
}
void Write(Json& slot, int value) {
    slot = value;
}
void Write(Json& slot, unsigned value) {
    slot = value;
}
void Write(Json& slot, const std::string& value) {
    slot = value;
}

const Json& Member(const Json& record, const char* name) {
    if (!record.is_object()) Mismatch("a record", record);
    const auto member = record.find(name);
    if (member == record.end()) throw ShapeError(fmt::format("a record has no member \"{}\"", name));
    return *member;
}

Json& Member(Json& record, const char* name) {
    return record[name];
}

bool ReadList(const SettingsStore& store, std::string_view key,
              const std::function<void(const Json&)>& readItem) {
    if (!store.HasKey(key)) return false;
    const std::string text = store.GetString(key);
    std::string problem;
    Json document;
    if (NestsTooDeep(text)) {
        problem = fmt::format("it nests deeper than {} levels", kMaxNesting);
    } else {
        document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
        problem = ListProblem(document);
    }
    if (problem.empty()) {
        try {
            for (const Json& item : document["list"]) readItem(item);
            return true;
        } catch (const ShapeError& error) {
            problem = error.what();
        }
    }
    Log::Error(
        fmt::format("Settings: key '{}' does not hold a valid list ({}); reading the default", key, problem));
    return false;
}

void WriteList(SettingsStore& store, std::string_view key, const std::function<void(Json&)>& writeItems) {
    Json document = Json::object();
    writeItems(document["list"] = Json::array());
    // Text that is not UTF-8 is stored with replacement characters rather than failing the whole list.
    store.SetString(key, document.dump(-1, ' ', false, Json::error_handler_t::replace));
}

Json& Append(Json& list) {
    return list.emplace_back();
}

}  // namespace detail

}  // namespace engine::TypedSettings
