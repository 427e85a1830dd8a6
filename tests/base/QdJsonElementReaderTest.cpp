#include <gtest/gtest.h>

#include "base/QdJson.h"

#include <QStringList>
#include <random>

namespace {

// A node and everything under it as one line of text, kinds and names included.
QString Describe(const TQdBasicJsonObject& node)
{
    QString text = QString::number(static_cast<int>(node.Type)) + u'<' + node.Key + u'>';
    if (const auto* container = dynamic_cast<const TQdBasicJsonArray*>(&node)) {
        text += u'(';
        for (const auto& child : container->Children)
            text += Describe(*child) + u',';
        return text + u')';
    }
    return text + node.AsString();
}

class CollectingReader : public TQdJsonElementReader {
public:
    CollectingReader() : TQdJsonElementReader(QStringLiteral("labels")) {}
    void ReadElement(const TQdBasicJsonObject& element) override { Elements << Describe(element); }

    QStringList Elements;
};

// What a load made of a text: the tree or the message it raised; with a reader, its elements
// put back into the array they came from.
QString LoadOutcome(const QByteArray& text, CollectingReader* reader)
{
    TQdJsonObject root;
    try {
        if (!root.LoadFromStream(text, reader))
            return QStringLiteral("false");
    } catch (const EQdException& error) {
        return QStringLiteral("raised ") + error.Message;
    }
    if (!reader)
        return Describe(root);
    // The streamed array is the root's first member of its name; it stays, empty.
    QString tree = QStringLiteral("2<>(");
    bool streamed = false;
    for (const auto& child : root.Children) {
        if (!streamed && child->Key == reader->Key) {
            streamed = true;
            if (child->Type == TQdJsonType::Array) {
                tree += QStringLiteral("1<labels>(");
                for (const QString& element : reader->Elements)
                    tree += element + u',';
                tree += Describe(*child).mid(10) + u',';
                continue;
            }
        }
        tree += Describe(*child) + u',';
    }
    return tree + u')';
}

void ExpectSameAsWholeTree(const QByteArray& text)
{
    CollectingReader reader;
    EXPECT_EQ(LoadOutcome(text, &reader), LoadOutcome(text, nullptr)) << text.toStdString();
}

} // namespace

TEST(QdJsonElementReader, TakesTheElementsOfTheFirstRootMemberOfItsNameOnly)
{
    const char* texts[] = {
        R"({"labels": [{"a": 1, "a": 2}, [3], "x", true, 7, null, 1.5, {"labels": [9]}]})",
        R"({"labels": "not an array", "labels": [{"b": 1}]})",
        R"({"labels": [{"c": 1}], "labels": [{"d": 2}]})",
        R"({"x": {"labels": [{"e": 1}]}, "labels": []})",
        R"({"labels": [{"deep": [[[{"f": "g"}]]]}], "after": 1})",
        R"({"labels": []})",
        R"({"labels": [{"a": 99999999999}]})",
        R"({"labels": [{"a": 1}, {"b": }]})",
        R"({"labels": [{"a": 1})",
    };
    for (const char* text : texts)
        ExpectSameAsWholeTree(text);
}

TEST(QdJsonElementReader, RandomTextsGiveTheSameTreesAndMessagesAsTheWholeTree)
{
    const QByteArray seed = R"({"paper_setup": {"top": 10, "portrait": true},
 "sheets": [{"rows": 2}],
 "labels": [
  {"print": true, "survey": "調査\u0041", "site": "B-1", "count1": "12.50", "length1": 300},
  {"print": false, "survey": "x", "nested": {"labels": [1, 2]}, "sub_num": -1},
  "text", 3, [4, {"five": 5}], null, 6.5
 ],
 "labels": [{"ignored": 1}]
})";
    const QByteArray pieces[] = {"{", "}", "[", "]", ",", ":", "\"", "\"labels\"", "1", "-", "9999999999", "null",
                                 "\\", "\\u00", " ", "\"a\":", "{\"labels\":[", "true"};
    std::mt19937 random(55);
    for (int round = 0; round < 3000; ++round) {
        QByteArray text = seed;
        const int edits = 1 + static_cast<int>(random() % 3);
        for (int i = 0; i < edits; ++i) {
            const auto at = static_cast<qsizetype>(random() % static_cast<unsigned>(text.size()));
            const QByteArray& piece = pieces[random() % std::size(pieces)];
            if (random() % 2)
                text.insert(at, piece);
            else
                text.remove(at, 1 + static_cast<qsizetype>(random() % 4));
        }
        ExpectSameAsWholeTree(text);
    }
}
