#pragma once
// Bools and lists on top of the settings store. A bool is the int 1 or 0 (only exactly 1 reads true); a list
// is the compact JSON text of an object whose one member "list" holds the items, e.g. {"list":[true,false]}.
// Reading an absent key gives a copy of the default, and reading never writes. A list key that does not hold
// such a list reads as the default and is logged as an error.
//
// Items are bool, int, unsigned, std::string or plain records, whose members are written in declaration
// order:
//
//     struct ChapterInformation {
//         bool isUnlocked = false;
//         int chapterUnlockLevel = 0;
//     };
//     ENGINE_SETTINGS_RECORD(ChapterInformation, isUnlocked, chapterUnlockLevel)
//
// All JSON work is done in typed_settings.cpp; this header only passes references along, so the many files
// that include it never compile the JSON library.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/settings_store.h"

namespace engine::TypedSettings {

bool GetBool(const SettingsStore& store, std::string_view key, bool def);
void SetBool(SettingsStore& store, std::string_view key, bool value);

template <class T>
std::vector<T> GetList(const SettingsStore& store, std::string_view key, const std::vector<T>& def);
template <class T>
void SetList(SettingsStore& store, std::string_view key, const std::vector<T>& list);

// The same on the running game's store.
inline bool GetBool(std::string_view key, bool def) {
    return GetBool(Settings::Store(), key, def);
}
inline void SetBool(std::string_view key, bool value) {
    SetBool(Settings::Store(), key, value);
}
template <class T>
std::vector<T> GetList(std::string_view key, const std::vector<T>& def) {
    return GetList<T>(Settings::Store(), key, def);
}
template <class T>
void SetList(std::string_view key, const std::vector<T>& list) {
    SetList<T>(Settings::Store(), key, list);
}

namespace detail {
using Json = nlohmann::ordered_json;

// Each Read throws when the JSON value is not of the item's type; the list reader reports it.
void Read(const Json& value, bool& out);
void Read(const Json& value, int& out);
void Read(const Json& value, unsigned& out);
void Read(const Json& value, std::string& out);
template <class Record>
void Read(const Json& value, Record& out) {
    from_json(value, out);
}
void Write(Json& slot, bool value);
void Write(Json& slot, int value);
void Write(Json& slot, unsigned value);
void Write(Json& slot, const std::string& value);
template <class Record>
void Write(Json& slot, const Record& value) {
    to_json(slot, value);
}

// A record's member: reading throws when the value is not an object holding it; writing adds it in order.
const Json& Member(const Json& record, const char* name);
Json& Member(Json& record, const char* name);

// Hands each item of the key's list to readItem; false, with the default to be used, when the key is absent
// or its text is not a list (logged) or readItem threw for an item (logged).
bool ReadList(const SettingsStore& store, std::string_view key,
              const std::function<void(const Json&)>& readItem);
// Stores the list that writeItems fills (appending through Append) under the key.
void WriteList(SettingsStore& store, std::string_view key, const std::function<void(Json&)>& writeItems);
Json& Append(Json& list);
}  // namespace detail

template <class T>
std::vector<T> GetList(const SettingsStore& store, std::string_view key, const std::vector<T>& def) {
    std::vector<T> list;
    const bool read = detail::ReadList(store, key, [&list](const detail::Json& item) {
        T value{};
        detail::Read(item, value);
        list.push_back(std::move(value));
    });
    if (!read) return def;
    return list;
}

template <class T>
void SetList(SettingsStore& store, std::string_view key, const std::vector<T>& list) {
    detail::WriteList(store, key, [&list](detail::Json& items) {
        for (const T& item : list) detail::Write(detail::Append(items), item);
    });
}

}  // namespace engine::TypedSettings

// Gives a plain record its JSON form for settings lists; place it after the struct, in its namespace, naming
// every member in declaration order. Members are bool, int, unsigned, std::string or records.
#define ENGINE_SETTINGS_RECORD(Type, ...)                                                    \
    inline void to_json(::engine::TypedSettings::detail::Json& json, const Type& record) {   \
        ENGINE_SETTINGS_FOR_EACH(ENGINE_SETTINGS_WRITE_MEMBER, __VA_ARGS__)                  \
    }                                                                                        \
    inline void from_json(const ::engine::TypedSettings::detail::Json& json, Type& record) { \
        ENGINE_SETTINGS_FOR_EACH(ENGINE_SETTINGS_READ_MEMBER, __VA_ARGS__)                   \
    }

#define ENGINE_SETTINGS_WRITE_MEMBER(member)                                                       \
    ::engine::TypedSettings::detail::Write(::engine::TypedSettings::detail::Member(json, #member), \
                                           record.member);
#define ENGINE_SETTINGS_READ_MEMBER(member)                                                       \
    ::engine::TypedSettings::detail::Read(::engine::TypedSettings::detail::Member(json, #member), \
                                          record.member);

// ENGINE_SETTINGS_FOR_EACH(macro, a, b, c) expands to macro(a) macro(b) macro(c): each step defers the next
// one, and the nested rescans of ENGINE_SETTINGS_EXPAND carry it through up to 64 members.
#define ENGINE_SETTINGS_FOR_EACH(macro, ...) \
    __VA_OPT__(ENGINE_SETTINGS_EXPAND(ENGINE_SETTINGS_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define ENGINE_SETTINGS_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(ENGINE_SETTINGS_FOR_EACH_AGAIN ENGINE_SETTINGS_PARENS(macro, __VA_ARGS__))
#define ENGINE_SETTINGS_FOR_EACH_AGAIN() ENGINE_SETTINGS_FOR_EACH_STEP
#define ENGINE_SETTINGS_PARENS ()
#define ENGINE_SETTINGS_EXPAND(...) \
    ENGINE_SETTINGS_EXPAND3(ENGINE_SETTINGS_EXPAND3(ENGINE_SETTINGS_EXPAND3(__VA_ARGS__)))
#define ENGINE_SETTINGS_EXPAND3(...) \
    ENGINE_SETTINGS_EXPAND2(         \
        ENGINE_SETTINGS_EXPAND2(ENGINE_SETTINGS_EXPAND2(ENGINE_SETTINGS_EXPAND2(__VA_ARGS__))))
#define ENGINE_SETTINGS_EXPAND2(...) \
    ENGINE_SETTINGS_EXPAND1(         \
        ENGINE_SETTINGS_EXPAND1(ENGINE_SETTINGS_EXPAND1(ENGINE_SETTINGS_EXPAND1(__VA_ARGS__))))
#define ENGINE_SETTINGS_EXPAND1(...) __VA_ARGS__
