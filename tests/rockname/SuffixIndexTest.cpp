/*
 * Tests SuffixIndex, which stores texts with places and, for a query, gives the lowest place among
 * the stored texts that end it. LowestPlaceEnding answers for the whole query; LowestPlacesEnding
 * answers for each beginning of the query from a given length up to the whole. Hand-picked cases
 * are entered in both orders, since the tree splits differently but answers must not. Seeded
 * random tests then compare each answer with a plain scan that calls endsWith on every text.
 */
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <iterator>
#include <random>
#include <utility>
#include <vector>

#include "rockname/SuffixIndex.h"

namespace {

// A text to index with the place it is entered under.
struct Entered {
    const char16_t* text;
    std::size_t place;
};

// The index of the texts, entered in the order given or in the reverse order: the tree's
// branches split differently, the answers must not differ.
SuffixIndex IndexOf(const std::vector<Entered>& texts, bool reversed)
{
    SuffixIndex index;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Reversed takes the texts from last to first.
        const Entered& entered = texts[reversed ? texts.size() - 1 - i : i];
        index.Add(QString::fromUtf16(entered.text), entered.place);
    }
    return index;
}

// Also the brute-force scans' start value, so std::min leaves it when nothing matches; that holds
// because every place used is below 1000.
constexpr std::size_t None = SuffixIndex::NoPlace;

// An empty query is ended by no nonempty text, but an empty text ends every query. A repeated text
// keeps its lower place, and a shared ending alone is no match.
TEST(SuffixIndex, GivesTheLowestPlaceOfTheTextsThatEndTheQuery)
{
    const struct {
        const char* what;
        std::vector<Entered> texts;
        const char16_t* query;
        std::size_t place;
    } cases[] = {
        {"one text, the whole query", {{u"砂岩", 4}}, u"砂岩", 4},
        {"one text, the end of the query", {{u"砂岩", 4}}, u"細粒砂岩", 4},
        {"query shorter than the text", {{u"砂岩", 4}}, u"岩", None},
        {"same last character, another before it", {{u"砂岩", 4}}, u"泥岩", None},
        {"no text ends the query", {{u"砂岩", 4}, {u"泥岩", 5}}, u"礫", None},
        {"empty query", {{u"岩", 1}}, u"", None},
        {"the shorter text placed first", {{u"岩", 1}, {u"砂岩", 2}, {u"細粒砂岩", 3}}, u"細粒砂岩", 1},
        {"the longer text placed first", {{u"細粒砂岩", 1}, {u"砂岩", 2}, {u"岩", 3}}, u"細粒砂岩", 1},
        {"the middle length placed first", {{u"細粒砂岩", 3}, {u"砂岩", 1}, {u"岩", 2}}, u"中粒砂岩", 1},
        {"a longer text that differs early", {{u"粗粒砂岩", 1}, {u"岩", 2}}, u"細粒砂岩", 2},
        {"texts that share an end and part", {{u"凝灰角礫岩", 1}, {u"火山角礫岩", 2}, {u"角礫岩", 3}}, u"火山角礫岩", 2},
        {"the branch shared by two texts alone", {{u"凝灰角礫岩", 1}, {u"火山角礫岩", 2}}, u"角礫岩", None},
        {"one text ends inside another's branch", {{u"凝灰角礫岩", 2}, {u"角礫岩", 1}}, u"石灰角礫岩", 1},
        {"a text entered twice keeps its lower place", {{u"砂", 7}, {u"砂", 3}, {u"細砂", 5}}, u"細砂", 3},
        {"a run of one character", {{u"層層層", 1}, {u"層", 3}, {u"層層", 2}}, u"砂岩層層層層", 1},
        {"the run longer than the query", {{u"層層層", 1}, {u"層", 3}, {u"層層", 2}}, u"層層", 2},
        {"the empty text ends every query", {{u"", 6}, {u"岩", 2}}, u"礫", 6},
        {"letter case matters", {{u"Sand", 1}}, u"sand", None},
    };
    for (const auto& c : cases) {
        for (const bool reversed : {false, true}) {
            const SuffixIndex index = IndexOf(c.texts, reversed);
            const QString query = QString::fromUtf16(c.query);
            EXPECT_EQ(index.LowestPlaceEnding(query), c.place) << c.what << (reversed ? ", entered in reverse" : "");
            // With the shortest length equal to the query's, the vector holds one answer, the same
            // as LowestPlaceEnding's.
            EXPECT_EQ(index.LowestPlacesEnding(query, query.size()), std::vector<std::size_t>{c.place})
                << c.what << (reversed ? ", entered in reverse" : "") << ", as the longest beginning";
        }
    }
}

// Short texts of three characters, so that they end one another and share stretches in every way.
TEST(SuffixIndex, AgreesWithComparingTheQueryWithEveryText)
{
    // Fixed seed so a failure repeats; three letters and lengths 0 to 6 make texts end and share
    // parts of one another often.
    std::mt19937 random(59);
    const auto randomText = [&random](int longest) {
        QString text;
        // Length is uniform from 0 to longest: for 6, random() % 7.
        for (int length = static_cast<int>(random() % static_cast<unsigned>(longest + 1)); length > 0; --length)
            text += QChar(u"ab層"[random() % 3]);
        return text;
    };
    std::vector<std::pair<QString, std::size_t>> texts;
    SuffixIndex index;
    for (int i = 0; i < 300; ++i) {
        texts.emplace_back(randomText(6), random() % 1000);
        index.Add(texts.back().first, texts.back().second);
    }
    for (int i = 0; i < 2000; ++i) {
        const QString query = randomText(9);
        std::size_t lowest = None;
        for (const auto& [text, place] : texts) {
            if (query.endsWith(text))
                lowest = std::min(lowest, place);
        }
        ASSERT_EQ(index.LowestPlaceEnding(query), lowest) << query.toStdString();
    }
}

// The answers for every beginning of a query from one walk, with texts entered between the
// walks, against comparing each beginning with every text. Queries are longer than any text, so
// that the walk begins inside them.
TEST(SuffixIndex, EveryBeginningOfTheQueryAgreesWithComparingItWithEveryText)
{
    // A fourth letter, the space, is added, and three texts are entered before each query, so the
    // index is queried while it grows.
    std::mt19937 random(61);
    const auto randomText = [&random](int longest) {
        QString text;
        for (int length = static_cast<int>(random() % static_cast<unsigned>(longest + 1)); length > 0; --length)
            text += QChar(u"ab層 "[random() % 4]);
        return text;
    };
    std::vector<std::pair<QString, std::size_t>> texts;
    SuffixIndex index;
    for (int round = 0; round < 200; ++round) {
        for (int i = 0; i < 3; ++i) {
            texts.emplace_back(randomText(6), random() % 1000);
            index.Add(texts.back().first, texts.back().second);
        }
        const QString query = randomText(24);
        // Anywhere from 0 to the whole query; with a query of 10 and shortest 4 the walk gives 7
        // answers.
        const auto shortest = static_cast<qsizetype>(random() % static_cast<unsigned>(query.size() + 1));
        const std::vector<std::size_t> places = index.LowestPlacesEnding(query, shortest);
        ASSERT_EQ(places.size(), static_cast<std::size_t>(query.size() - shortest + 1));
        for (qsizetype length = shortest; length <= query.size(); ++length) {
            std::size_t lowest = None;
            for (const auto& [text, place] : texts) {
                if (query.first(length).endsWith(text))
                    lowest = std::min(lowest, place);
            }
            // places[k] answers the beginning of length shortest + k.
            ASSERT_EQ(places[static_cast<std::size_t>(length - shortest)], lowest)
                << query.first(length).toStdString() << " in round " << round;
        }
    }
}

// Long texts cut from the ends of a few long stretches of two characters, so that branches are
// long, split deep down and many texts share one ending; queries made of such pieces too, so that
// their beginnings lead deep into the tree and leave it anywhere.
TEST(SuffixIndex, LongSharedEndingsAgreeWithComparingWithEveryText)
{
    std::mt19937 random(67);
    const auto randomText = [&random](int length) {
        QString text;
        for (; length > 0; --length)
            text += QChar(u"層 "[random() % 2]);
        return text;
    };
    // Two random stretches and one of a single letter; pieces are their endings of 0 to 400
    // letters.
    const QString stretches[] = {randomText(400), randomText(400), QString(400, u'層')};
    const auto piece = [&] {
        const QString& stretch = stretches[random() % std::size(stretches)];
        return stretch.last(static_cast<qsizetype>(random() % 401));
    };
    std::vector<std::pair<QString, std::size_t>> texts;
    SuffixIndex index;
    for (int i = 0; i < 150; ++i) {
        // Up to two random letters before a piece make texts that differ only near their start.
        texts.emplace_back(randomText(static_cast<int>(random() % 3)) + piece(), random() % 1000);
        index.Add(texts.back().first, texts.back().second);
    }
    for (int round = 0; round < 40; ++round) {
        // Up to 802 letters, so the walk's beginnings reach deep into long branches.
        const QString query = piece() + randomText(static_cast<int>(random() % 3)) + piece();
        // From length 0, so places has query.size() + 1 entries, indexed by length.
        const std::vector<std::size_t> places = index.LowestPlacesEnding(query, 0);
        for (qsizetype length = 0; length <= query.size(); ++length) {
            std::size_t lowest = None;
            for (const auto& [text, place] : texts) {
                if (query.first(length).endsWith(text))
                    lowest = std::min(lowest, place);
            }
            ASSERT_EQ(places[static_cast<std::size_t>(length)], lowest) << "round " << round << ", first " << length;
            if (length == query.size()) {
                ASSERT_EQ(index.LowestPlaceEnding(query), lowest) << "round " << round;
            }
        }
    }
}

TEST(SuffixIndex, ClearForgetsEveryText)
{
    // The empty text is stored too, so after Clear it must no longer end every query.
    SuffixIndex index = IndexOf({{u"", 0}, {u"砂岩", 1}}, false);
    index.Clear();
    EXPECT_EQ(index.LowestPlaceEnding(u"砂岩"), None);
    // The index stays usable after Clear.
    index.Add(QStringLiteral("岩"), 5);
    EXPECT_EQ(index.LowestPlaceEnding(u"砂岩"), 5u);
}

} // namespace
