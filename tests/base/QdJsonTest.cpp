/*
 * Checks the in-memory JSON node tree: how string, integer and boolean leaves convert between
 * kinds, how containers look children up by exact key or by position, and what they give on
 * missing keys, wrong kinds and out-of-range indexes. Reading a container as a value throws a bare
 * bool false, a separate signal from the EConvertError of a failed text-to-integer conversion. A
 * child filled after being added is seen through the tree, and a copy of a container points at the
 * same children. An array clears the key of a named child and reports it once.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/EConvertError.h"
#include "base/QdJson.h"

#include <functional>
#include <optional>

namespace {

// Runs the call and tells whether it threw the plain failure signal (false).
bool ThrowsFalse(const std::function<void()>& call)
{
    // Only a thrown bool is caught here; any other exception leaves the lambda and fails the
    // calling test, and a call that throws nothing gives false.
    try {
        call();
    } catch (bool value) {
        return value == false;
    }
    return false;
}

} // namespace

TEST(QdJson, ValueConversionsFollowTheKindOfTheNode)
{
    struct Case {
        const char* name;
        std::shared_ptr<TQdBasicJsonObject> node;
        QString asString;
        std::optional<int> asInteger; // empty: the conversion error
        bool asBoolean;
    };
    // Text gives true as a boolean for "TRUE" and "True" but not "yes"; an integer gives true when
    // nonzero (2 and -5) and false for 0; a boolean gives "true"/"false" as text and 1/0 as an
    // integer.
    const Case cases[] = {
        {"text TRUE", NewJsonString("", "TRUE"), "TRUE", std::nullopt, true},
        {"text True", NewJsonString("", "True"), "True", std::nullopt, true},
        {"text yes", NewJsonString("", "yes"), "yes", std::nullopt, false},
        {"text 12", NewJsonString("", "12"), "12", 12, false},
        {"text -5", NewJsonString("", "-5"), "-5", -5, false},
        {"empty text", NewJsonString("", ""), "", std::nullopt, false},
        {"integer 2", NewJsonInteger("", 2), "2", 2, true},
        {"integer 0", NewJsonInteger("", 0), "0", 0, false},
        {"integer -5", NewJsonInteger("", -5), "-5", -5, true},
        {"boolean true", NewJsonBoolean("", true), "true", 1, true},
        {"boolean false", NewJsonBoolean("", false), "false", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every leaf kind, whatever its value, counts as data.
        EXPECT_TRUE(c.node->IsData);
        EXPECT_EQ(c.node->AsString(), c.asString);
        if (c.asInteger)
            EXPECT_EQ(c.node->AsInteger(), *c.asInteger);
        else
            EXPECT_THROW(c.node->AsInteger(), EConvertError);
        EXPECT_EQ(c.node->AsBoolean(), c.asBoolean);
    }
}

TEST(QdJson, KindCodesAndKeysOfNewNodes)
{
    EXPECT_EQ(TQdJsonArray().Type, TQdJsonType::Array);
    EXPECT_EQ(TQdJsonObject().Type, TQdJsonType::Object);
    // A container is not data, unlike each leaf kind above.
    EXPECT_FALSE(TQdJsonObject().IsData);
    EXPECT_EQ(NewJsonString("k", "v")->Type, TQdJsonType::String);
    EXPECT_EQ(NewJsonInteger("k", 1)->Type, TQdJsonType::Integer);
    EXPECT_EQ(NewJsonBoolean("k", true)->Type, TQdJsonType::Boolean);
    EXPECT_EQ(TQdJsonObject("paper_setup").Key, "paper_setup");
    EXPECT_EQ(NewJsonInteger("margin_top", 875)->Key, "margin_top");
    // A node that was never added has no parent.
    EXPECT_EQ(TQdJsonString().Parent, nullptr);
}

TEST(QdJson, TextToIntegerAcceptsOnlyA32BitDecimal)
{
    // A leading sign and leading zeros are accepted; the minimum is written as -2147483647 - 1
    // because the literal 2147483648 does not fit in an int before it is negated.
    const std::pair<QString, int> good[] = {
        {"0", 0}, {"-0", 0}, {"+7", 7}, {"007", 7},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
    };
    for (const auto& [text, value] : good)
        EXPECT_EQ(JsonTextToInteger(text), value) << text.toStdString();

    // Refused: empty or sign-only text, any blank, fractions, exponents, hex, full-width digits,
    // and each 32-bit limit passed by one.
    const QString bad[] = {"", "-", "+", " 1", "1 ", "1.0", "1e3", "0x10", "abc", "１２",
                           "2147483648", "-2147483649", "99999999999999999999999"};
    for (const QString& text : bad)
        EXPECT_THROW(JsonTextToInteger(text), EConvertError) << text.toStdString();
}

TEST(QdJson, ContainersThrowFalseWhenReadAsValues)
{
    TQdJsonObject root;
    root.Add(std::make_shared<TQdJsonObject>("object"));
    root.Add(std::make_shared<TQdJsonArray>("array"));

    EXPECT_TRUE(ThrowsFalse([&] { root.AsString(); }));
    EXPECT_TRUE(ThrowsFalse([&] { root.AsInteger(); }));
    EXPECT_TRUE(ThrowsFalse([&] { TQdJsonArray().AsBoolean(); }));
    // A default applies only when the key is missing; a key naming a container still throws false.
    for (const QString key : {"object", "array"}) {
        EXPECT_TRUE(ThrowsFalse([&] { root.GetString(key, "default"); }));
        EXPECT_TRUE(ThrowsFalse([&] { root.GetInteger(key, 1); }));
        EXPECT_TRUE(ThrowsFalse([&] { root.GetBoolean(key, true); }));
    }
}

TEST(QdJson, LookupsSeeTheFirstExactKeyAndConvertOtherKinds)
{
    TQdJsonObject root;
    root.Add(NewJsonString("count", "12"));
    root.Add(NewJsonString("count", "99"));
    root.Add(NewJsonString("letters", "abc"));
    root.Add(NewJsonInteger("minus", -5));
    root.Add(NewJsonBoolean("flag", false));
    root.Add(NewJsonString("upper", "TRUE"));
    root.Add(std::make_shared<TQdJsonObject>("list"));
    root.Add(std::make_shared<TQdJsonArray>("list"));

    // Duplicate keys are kept, so all 8 members count.
    EXPECT_EQ(root.GetCount(), 8);
    // Lookup by key stops at the first "count", giving 12; the second one is reached only by
    // position.
    EXPECT_EQ(root.GetInteger("count", 0), 12);
    EXPECT_EQ(root.GetString("count", ""), "12");
    EXPECT_EQ(root.GetItem(1)->AsString(), "99");
    // Keys are compared case-sensitively, so "Count" finds nothing and the default is given.
    EXPECT_EQ(root.Find("Count"), nullptr);
    EXPECT_EQ(root.GetString("Count", "none"), "none");
    EXPECT_EQ(root.GetString("minus", ""), "-5");
    EXPECT_EQ(root.GetString("flag", ""), "false");
    EXPECT_TRUE(root.GetBoolean("upper", false));
    // The default does not shield a failed conversion: "abc" still raises the conversion error.
    EXPECT_THROW(root.GetInteger("letters", 7), EConvertError);

    // Only the first "list" counts, and it is an object.
    EXPECT_EQ(root.GetArray("list"), nullptr);
    EXPECT_EQ(root.GetArray("missing"), nullptr);
    // Find also stops at the first "list", which is the object, so GetArray above gave null.
    EXPECT_NE(dynamic_cast<TQdJsonObject*>(root.Find("list")), nullptr);
}

TEST(QdJson, EmptyContainerGivesDefaults)
{
    const TQdJsonObject root;
    EXPECT_EQ(root.GetCount(), 0);
    // An empty key, index 0 and a negative index each give null on an empty container instead of
    // failing.
    EXPECT_EQ(root.Find(""), nullptr);
    EXPECT_EQ(root.GetString("a", "d"), "d");
    EXPECT_EQ(root.GetInteger("a", -3), -3);
    EXPECT_TRUE(root.GetBoolean("a", true));
    EXPECT_EQ(root.GetItem(0), nullptr);
    EXPECT_EQ(root.GetObject(-1), nullptr);
}

TEST(QdJson, PositionalAccessGivesObjectsOnlyWhereThereAreObjects)
{
    TQdJsonArray rows("labels");
    auto first = std::make_shared<TQdJsonObject>();
    rows.Add(first);
    rows.Add(NewJsonInteger("", 3));
    rows.Add(std::make_shared<TQdJsonArray>());

    // GetObject hands back the raw pointer of the shared node added, and Add makes the container
    // its parent.
    EXPECT_EQ(rows.GetObject(0), first.get());
    EXPECT_EQ(first->Parent, &rows);
    // An integer and an array at a position both give null from GetObject, and index 3 equals the
    // count, so it is out of range.
    EXPECT_EQ(rows.GetObject(1), nullptr);
    EXPECT_EQ(rows.GetObject(2), nullptr);
    EXPECT_EQ(rows.GetItem(1)->AsInteger(), 3);
    EXPECT_EQ(rows.GetItem(3), nullptr);
    EXPECT_EQ(rows.GetObject(3), nullptr);
}

TEST(QdJson, ContainerFilledAfterAddingIsTheOneInTheTree)
{
    TQdJsonObject root;
    auto setup = std::make_shared<TQdJsonObject>("paper_setup");
    root.Add(setup);
    setup->Add(NewJsonInteger("margin_top", 875));

    // Because setup was filled after root.Add, finding margin_top here shows the tree holds that
    // same node, not a snapshot.
    const auto* found = dynamic_cast<TQdJsonObject*>(root.Find("paper_setup"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetInteger("margin_top", 0), 875);
}

TEST(QdJson, NamedArrayElementIsReportedOnceAndLosesItsName)
{
    MessageRecorder recorder;
    TQdJsonArray array;
    // Add still succeeds for a keyed child; only the key is cleared and one message recorded,
    // while the unnamed second child adds none.
    EXPECT_TRUE(array.Add(NewJsonString("name", "v")));
    EXPECT_TRUE(array.Add(NewJsonString("", "w")));

    EXPECT_EQ(recorder.Messages(), QStringList{"JsonArrayの子オブジェクトはKeyを設定できません"});
    ASSERT_EQ(array.GetCount(), 2);
    EXPECT_EQ(array.GetItem(0)->Key, "");
    EXPECT_EQ(array.GetItem(0)->AsString(), "v");
}

TEST(QdJson, CopyOfAContainerSharesItsChildren)
{
    auto source = std::make_unique<TQdJsonObject>("root");
    source->Add(NewJsonString("a", "kept"));
    const TQdJsonObject copy(*source);
    const TQdBasicJsonObject* child = source->GetItem(0);
    // Destroying the source leaves the child alive at the same address, so the copy holds its own
    // share of each child.
    source.reset();

    EXPECT_EQ(copy.Key, "root");
    ASSERT_EQ(copy.GetCount(), 1);
    EXPECT_EQ(copy.GetItem(0), child);
    EXPECT_EQ(copy.GetString("a", ""), "kept");
}
