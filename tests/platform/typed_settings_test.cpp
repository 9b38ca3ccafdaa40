/*
 * Writes typed lists and bools into a SettingsStore through the TypedSettings helpers and reads
 * them back. The first test pins the exact stored text as well as the round trip, since a change
 * of format would make lists that are already stored unreadable. The others cover reads that fall
 * back to the caller's default, because the key is absent, holds another type or has malformed
 * text, and check that such a read leaves the store as it was. The tests share no state: each
 * builds its own store, and the malformed cases run through one parameterized body.
 */
#include "platform/typed_settings.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

// Declared out of alphabetical order, so a serializer that sorts members shows.
struct ChapterInformation {
    bool isUnlocked = false;
    int chapterUnlockLevel = 0;
    // EXPECT_EQ on whole lists needs this, and so does the comparison with the default in
    // Malformed.
    bool operator==(const ChapterInformation&) const = default;
};
// The members are written under these names and in this order, which the expected texts below
// spell out.
ENGINE_SETTINGS_RECORD(ChapterInformation, isUnlocked, chapterUnlockLevel)

struct StoreItem {
    std::string name;
    unsigned price = 0;
    ChapterInformation chapter;
    bool operator==(const StoreItem&) const = default;
};
// A record may hold another record: chapter is written as a nested object, so ChapterInformation
// has to be registered as well.
ENGINE_SETTINGS_RECORD(StoreItem, name, price, chapter)

using TypedSettings::GetBool;
using TypedSettings::GetList;
using TypedSettings::SetBool;
using TypedSettings::SetList;

TEST(TypedSettingsTest, ListsAreStoredAsCompactJsonAndReadBack) {
    SettingsStore store;
    const std::vector<bool> bools = {true, false};
    // INT_MAX and, below, 4294967295 are the upper ends of their types; the unsigned one would not
    // fit in an int.
    const std::vector<int> ints = {1, -2, INT_MAX};
    const std::vector<unsigned> unsigneds = {0u, 4294967295u};
    const std::vector<std::string> strings = {"Coin Count", "say \"hi\"", ""};
    const std::vector<ChapterInformation> chapters = {{true, 0}, {false, 12}};
    const std::vector<StoreItem> items = {{"M16", 250u, {true, 3}}};
    SetList(store, "bools", bools);
    SetList(store, "ints", ints);
    SetList(store, "unsigneds", unsigneds);
    SetList(store, "strings", strings);
    SetList(store, "chapters", chapters);
    SetList(store, "items", items);
    // Empty braces give the compiler nothing to deduce the element type from, so it is named here.
    SetList<int>(store, "empty", {});

    // The texts are compared whole, so a space, a reordered member or another wrapper than "list"
    // fails the test.
    const std::pair<const char*, const char*> texts[] = {
        {"bools", R"({"list":[true,false]})"},
        {"ints", R"({"list":[1,-2,2147483647]})"},
        {"unsigneds", R"({"list":[0,4294967295]})"},
        {"strings", R"({"list":["Coin Count","say \"hi\"",""]})"},
        {"chapters", R"({"list":[{"isUnlocked":true,"chapterUnlockLevel":0},)"
                     R"({"isUnlocked":false,"chapterUnlockLevel":12}]})"},
        {"items",
         R"({"list":[{"name":"M16","price":250,"chapter":{"isUnlocked":true,"chapterUnlockLevel":3}}]})"},
        {"empty", R"({"list":[]})"},
    };
    for (const auto& [key, text] : texts) EXPECT_EQ(store.GetString(key), text) << key;

    // An empty default differs from each list stored above, so a read that fell back to it would
    // show.
    EXPECT_EQ(GetList<bool>(store, "bools", {}), bools);
    EXPECT_EQ(GetList<int>(store, "ints", {}), ints);
    EXPECT_EQ(GetList<unsigned>(store, "unsigneds", {}), unsigneds);
    EXPECT_EQ(GetList<std::string>(store, "strings", {}), strings);
    EXPECT_EQ(GetList<ChapterInformation>(store, "chapters", {}), chapters);
    EXPECT_EQ(GetList<StoreItem>(store, "items", {}), items);
    // Here the default is not empty: a stored empty list must come back as empty and not be taken
    // for a missing one.
    EXPECT_EQ(GetList<int>(store, "empty", {5}), std::vector<int>());
}

TEST(TypedSettingsTest, ABoolIsTrueOnlyForTheIntOne) {
    struct Case {
        int stored;
        bool def;
        bool expected;
    };
    SettingsStore store;
    // In each case the default is the opposite of the expected value, so returning the default by
    // mistake fails. The values 2 and -1 show that a nonzero int is not enough to read as true.
    for (const Case& c :
         {Case{1, false, true}, Case{0, true, false}, Case{2, true, false}, Case{-1, true, false}}) {
        store.SetInt("IsMale", c.stored);
        EXPECT_EQ(GetBool(store, "IsMale", c.def), c.expected) << c.stored;
    }
    // This replaces the int under the same key. Reading with both defaults proves that the text
    // "1" is not converted.
    store.SetString("IsMale", "1");
    EXPECT_TRUE(GetBool(store, "IsMale", true)) << "a key of another type reads as the default";
    EXPECT_FALSE(GetBool(store, "IsMale", false));

    SetBool(store, "HavePistolSkill", true);
    // The fallback of -1 is neither 0 nor 1, so a key that was not written, or not written as an
    // int, cannot pass.
    EXPECT_EQ(store.GetInt("HavePistolSkill", -1), 1);
    SetBool(store, "HavePistolSkill", false);
    EXPECT_EQ(store.GetInt("HavePistolSkill", -1), 0);
}

TEST(TypedSettingsTest, ReadingAnAbsentKeyGivesTheDefaultAndNeverWrites) {
    SettingsStore store;
    EXPECT_TRUE(GetBool(store, "IsMale", true));
    EXPECT_FALSE(GetBool(store, "IsMale", false));
    EXPECT_EQ(GetList<int>(store, "Pistol GunList", {3, 4}), std::vector<int>({3, 4}));
    EXPECT_EQ(GetList<ChapterInformation>(store, "Chapters", {{true, 2}}),
              std::vector<ChapterInformation>({{true, 2}}));
    EXPECT_FALSE(store.HasKey("IsMale"));
    EXPECT_FALSE(store.HasKey("Pistol GunList"));
    EXPECT_FALSE(store.HasKey("Chapters"));
    // Checked after the four reads, so it would also catch a write that marked the store as
    // changed without adding one of these keys.
    EXPECT_FALSE(store.HasUnsavedChanges());
}

// A list key whose stored text is not a list of the type asked for; read reports whether the default came
// back.
struct MalformedList {
    const char* name;
    // The element type is hidden inside the two functions, so cases for int, bool, string and
    // record lists can share one parameter type.
    std::function<void(SettingsStore&)> store;
    std::function<bool(const SettingsStore&)> readsDefault;
};
// GoogleTest finds this by argument lookup and prints the case's name in place of the raw bytes of
// the struct.
void PrintTo(const MalformedList& list, std::ostream* out) {
    *out << list.name;
}

template <class T>
MalformedList Malformed(const char* name, std::string text, std::vector<T> def) {
    // Both lambdas capture by value because they run long after this call has returned. The
    // defaults passed in are not empty, so a read that gave back an empty list would not count as
    // the default.
    return {name, [text](SettingsStore& store) { store.SetString("Broken List", text); },
            [def](const SettingsStore& store) { return GetList<T>(store, "Broken List", def) == def; }};
}

class MalformedListTest : public ::testing::TestWithParam<MalformedList> {};

TEST_P(MalformedListTest, ReadsAsTheDefaultAndLogsTheKey) {
    SettingsStore store;
    GetParam().store(store);
    // Read before the capture starts, so nothing this call might print can end up in the log
    // checked below. For the key that holds an int, it is simply whatever GetString gives,
    // compared with itself afterwards.
    const std::string text = store.GetString("Broken List");

    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(GetParam().readsDefault(store));
    // This also ends the capture, so it has to run before anything else should reach the real
    // stderr.
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Error"), std::string::npos) << log;
    EXPECT_NE(log.find("'Broken List'"), std::string::npos) << log;
    EXPECT_EQ(store.GetString("Broken List"), text) << "reading never repairs the key";
}

const std::vector<int> kInts = {7, 8};
const std::vector<ChapterInformation> kChapters = {{true, 5}};

// Each text breaks one expectation: the outer object, the "list" member, the element type, its
// range, or the members of a record. For example, 2147483648 is one more than INT_MAX. In the last
// nested case, 32 array brackets inside the outer object make 33 levels.
INSTANTIATE_TEST_SUITE_P(
    Settings, MalformedListTest,
    ::testing::Values(
        Malformed("NotJson", "{list:[1]}", kInts), Malformed("NotAnObject", "[1,2]", kInts),
        Malformed("NoListMember", R"({"items":[1]})", kInts),
        Malformed("ListNotAnArray", R"({"list":5})", kInts),
        Malformed("StringForInt", R"({"list":[1,"2"]})", kInts),
        Malformed("BoolForInt", R"({"list":[true]})", kInts),
        Malformed("FractionForInt", R"({"list":[1.5]})", kInts),
        Malformed("IntOutOfRange", R"({"list":[2147483648]})", kInts),
        Malformed("NegativeUnsigned", R"({"list":[-1]})", std::vector<unsigned>{1u}),
        Malformed("IntForBool", R"({"list":[1]})", std::vector<bool>{true}),
        Malformed("NumberForString", R"({"list":[3]})", std::vector<std::string>{"a"}),
        Malformed("RecordNotAnObject", R"({"list":[5]})", kChapters),
        Malformed("RecordMissingAMember", R"({"list":[{"isUnlocked":true}]})", kChapters),
        Malformed("RecordMemberOfWrongType", R"({"list":[{"isUnlocked":1,"chapterUnlockLevel":0}]})",
                  kChapters),
        Malformed("NestedAHundredThousandDeep",
                  R"({"list":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}", kInts),
        Malformed("NestedThirtyThreeDeep", R"({"list":)" + std::string(32, '[') + std::string(32, ']') + "}",
                  kInts),
        MalformedList{
            "KeyHoldsAnInt", [](SettingsStore& store) { store.SetInt("Broken List", 3); },
            [](const SettingsStore& store) { return GetList<int>(store, "Broken List", kInts) == kInts; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TypedSettingsTest, BracketsInsideStringsDoNotCountAsNesting) {
    SettingsStore store;
    // The second string is {"[\" followed by 40 braces. Its quotes and backslash are escaped in
    // the stored text, so a scan that took an escaped quote for the end of the string would go on
    // to count the braces as nesting.
    const std::vector<std::string> brackets = {std::string(40, '['), "{\"[\\\"" + std::string(40, '{')};
    SetList(store, "Names", brackets);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(GetList<std::string>(store, "Names", {}), brackets);
    // An empty log shows that the list was read without an error being reported, not just that the
    // values match.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace engine
