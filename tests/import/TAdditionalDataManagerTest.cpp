/*
 * Tests how TAdditionalDataManager and TAdditionalDataStore move data between add-on libraries and
 * the program. AddOnSandbox configures add-ons from installed test libraries and records their
 * calls as event strings. A store asks each configured library for one object per declared data
 * kind when it is built, and hands each object back to its library when destroyed. ResetInstance
 * then closes the libraries. ReadAddOns gives each child of an AddOns element to an add-on
 * declaring its name, keeps copies of undeclared elements in the store's UnclaimedElements, and
 * drops declared elements that find no object.
 */
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "AddOnSandbox.h"
#include "base/QdXmlDocument.h"

namespace {

class AddOnDataFlow : public AddOnSandbox {
protected:
    // The good add-on and, after it, one that declares "コア写真" as well.
    void ConfigureTwoAddOns()
    {
        // In these tests, ids start at 100 for addon_good and at 200 for addon_second.
        Configure({{"1", "TestAddOn", Install("addon_good")},
                   {"2", "第二", Install("addon_second")}});
        InstallAddOnSupport();
    }

    TAdditionalDataInfo& FirstAddOn()
    {
        // at(0) throws if no add-on is configured, instead of reading past the end.
        return static_cast<TAdditionalDataInfo&>(
            *TAdditionalDataManager::GetInstance()->AddOnInfos.at(0));
    }
};

// Name and id of one store object, comparable and printable, so a whole store's objects compare in
// one EXPECT_EQ.
struct ObjectSummary {
    QString name;
    std::int32_t id;
    bool operator==(const ObjectSummary&) const = default;
};

// Keeps the store's own order, which the tests expect to follow the add-ons and, within each,
// their kinds.
std::vector<ObjectSummary> Summary(const TAdditionalDataStore& store)
{
    std::vector<ObjectSummary> objects;
    for (const auto& data : store.Datas)
        objects.push_back({data->GetDataName(), data->GetDataId()});
    return objects;
}

// Lets gtest print a summary in failure messages, as the name, a colon and the id, for example
// コア写真:101.
void PrintTo(const ObjectSummary& object, std::ostream* out)
{
    *out << object.name.toStdString() << ":" << object.id;
}

} // namespace

TEST_F(AddOnDataFlow, WithoutAddOnsAStoreIsEmptyAndElementsStayUnclaimed)
{
    // With no add-on configured, the element has nowhere to go: it is kept as unclaimed, and no
    // library is called.
    InstallAddOnSupport();
    TAdditionalDataStore store;
    EXPECT_TRUE(store.Datas.empty());

    TQdXmlDocument document;
    ASSERT_TRUE(document.Parse("<AddOns><コア写真/></AddOns>", XmlEncodingUtf8));
    // Children.at(0) of Root is the AddOns element itself.
    TAdditionalDataManager::GetInstance()->ReadAddOns(document.Root.Children.at(0).get(), &store);
    ASSERT_EQ(store.UnclaimedElements.Children.size(), 1u);
    EXPECT_EQ(store.UnclaimedElements.Children[0]->Name, "コア写真");
    EXPECT_TRUE(Events().isEmpty());
}

TEST_F(AddOnDataFlow, AStoreHoldsOneObjectPerDataKindAndGivesEachBackToItsLibrary)
{
    ConfigureTwoAddOns();
    {
        TAdditionalDataStore store;
        // A 300-character name, reported by addon_good for its third kind, is kept whole.
        const QString longName(300, QChar(u'長'));
        EXPECT_EQ(Summary(store), (std::vector<ObjectSummary>{{"boring_photo", 100},
                                                              {"コア写真", 101},
                                                              {longName, 102},
                                                              {"コア写真", 200},
                                                              {"extra", 201}}));
        // FindByName returns the first object with the name, here addon_good's, although
        // addon_second declares the same name.
        EXPECT_EQ(store.FindByName("コア写真"), store.Datas[1].get());
        EXPECT_EQ(store.FindById(201), store.Datas[4].get());
        // Cleared inside the scope, so only the destruction calls made at the closing brace are
        // recorded.
        ClearEvents();
    }
    // Objects are handed back in the order they were made, each to the library that made it.
    EXPECT_EQ(Events(), QStringList({"addon_good destroy 100", "addon_good destroy 101",
                                     "addon_good destroy 102", "addon_second destroy 200",
                                     "addon_second destroy 201"}));
    ClearEvents();
    TAdditionalDataManager::ResetInstance();
    // Libraries are closed only when the manager is reset, after the store has given back its
    // objects.
    EXPECT_EQ(Events(), QStringList({"addon_good close", "addon_second close"}));
}

TEST_F(AddOnDataFlow, ElementsGoToTheFirstAddOnDeclaringThemAndTheRestAreKept)
{
    ConfigureTwoAddOns();
    TAdditionalDataStore store;
    TQdXmlDocument document;
    ASSERT_TRUE(document.Parse("<AddOns>"
                               "<unknown kind=\"1\">text<c>inner</c></unknown>"
                               "<コア写真 value=\"a&amp;b\">本文<a/><b/></コア写真>"
                               "<extra/>"
                               "<other/>"
                               "</AddOns>",
                               XmlEncodingUtf8));
    // Construction events are cleared, so only the get calls made by ReadAddOns are compared.
    ClearEvents();
    EXPECT_TRUE(TAdditionalDataManager::GetInstance()->ReadAddOns(
        document.Root.Children.at(0).get(), &store));

    // Each event shows the receiving id and what the library read: the unescaped attribute, the
    // text and the child names. コア写真 goes to addon_good's object 101, though addon_second declares
    // it too.
    EXPECT_EQ(Events(), QStringList({"addon_good get 101 コア写真 value=a&b text=本文 children=a,b",
                                     "addon_second get 201 extra value= text= children="}));
    // unknown and other are declared by neither add-on, so they are kept with their attributes and
    // nested elements, reparented under UnclaimedElements.
    const auto& unclaimed = store.UnclaimedElements.Children;
    ASSERT_EQ(unclaimed.size(), 2u);
    EXPECT_EQ(unclaimed[0]->Name, "unknown");
    EXPECT_EQ(unclaimed[0]->Attributes.GetValue("kind"), "1");
    ASSERT_EQ(unclaimed[0]->Children.size(), 1u);
    EXPECT_EQ(unclaimed[0]->Children[0]->Text, "inner");
    EXPECT_EQ(unclaimed[1]->Name, "other");
    EXPECT_EQ(unclaimed[1]->Parent, &store.UnclaimedElements);
    // Copies: the document may go.
    EXPECT_NE(unclaimed[0].get(), document.Root.Children[0]->Children[0].get());

    // A declared kind for which the store has no object is dropped, not kept.
    TAdditionalDataStore::SetFiller(nullptr);
    TAdditionalDataStore bare;
    ClearEvents();
    TAdditionalDataManager::GetInstance()->ReadAddOns(document.Root.Children.at(0).get(), &bare);
    EXPECT_TRUE(Events().isEmpty());
    // Two elements remain: unknown and other are kept again, while the declared コア写真 and extra,
    // finding no object in this store, are dropped.
    EXPECT_EQ(bare.UnclaimedElements.Children.size(), 2u);
}

TEST_F(AddOnDataFlow, AKindWithoutNameIsLeftOutAndTheIdsFollowTheList)
{
    Configure({{"1", "TestAddOn", Install("addon_skip_kind")}});
    InstallAddOnSupport();
    // The nameless kind is absent from DataNames, and the created objects take the consecutive ids
    // 100 and 101.
    EXPECT_EQ(FirstAddOn().DataNames, (std::vector<QString>{"a", "c"}));
    TAdditionalDataStore store;
    EXPECT_EQ(Events().filter("create"),
              QStringList({"addon_skip_kind create 100", "addon_skip_kind create 101"}));
}

TEST_F(AddOnDataFlow, AnObjectMadeUnderAnotherIdStillGoesBackToItsLibrary)
{
    Configure({{"1", "TestAddOn", Install("addon_wrong_id")}});
    InstallAddOnSupport();
    {
        TAdditionalDataStore store;
        // The summaries show ids 101 and 102, yet destruction still reaches addon_wrong_id for
        // both objects.
        EXPECT_EQ(Summary(store), (std::vector<ObjectSummary>{{"boring_photo", 101},
                                                              {"コア写真", 102}}));
    }
    EXPECT_EQ(Events().filter("destroy"),
              QStringList({"addon_wrong_id destroy 101", "addon_wrong_id destroy 102"}));
}

TEST_F(AddOnDataFlow, ForwardsBuildAndDepthTexts)
{
    ConfigureTwoAddOns();
    TAdditionalDataInfo& addOn = FirstAddOn();
    // Build is forwarded to the library, which returns 34 for 3 and 4.
    EXPECT_EQ(addOn.Build(3, 4), 34);
    EXPECT_TRUE(addOn.IsDepthText(1));
    EXPECT_FALSE(addOn.IsDepthText(2));

    // The one stale entry shows that the call replaces the vector's contents instead of appending
    // to them.
    std::vector<TDepthTextObject> texts(1);
    ClearEvents();
    ASSERT_TRUE(addOn.GetDepthTexts(1, true, texts));
    ASSERT_EQ(texts.size(), 3u);
    // The first text holds 2000 characters, more than the first 1024-character buffer, so the
    // library is asked again with a 2000-character buffer.
    EXPECT_EQ(texts[0].Text, QString(1999, 'x') + "y");
    EXPECT_EQ(texts[0].Depth.Value, 150000);
    // A depth the add-on leaves alone repeats the previous one.
    EXPECT_EQ(texts[1].Text, "中粒砂");
    EXPECT_EQ(texts[1].Depth.Value, 150000);
    EXPECT_EQ(texts[2].Text, "end");
    EXPECT_EQ(texts[2].Depth.Value, 225000);
    // The buffer grows once and stays grown.
    EXPECT_EQ(Events(), QStringList({"addon_good depth_text 1 0 1024",
                                     "addon_good depth_text 1 0 2000",
                                     "addon_good depth_text 1 1 2000",
                                     "addon_good depth_text 1 2 2000"}));

    // With false, kind 1 yields two texts instead of three.
    ASSERT_TRUE(addOn.GetDepthTexts(1, false, texts));
    EXPECT_EQ(texts.size(), 2u);
    // Kind 2 succeeds with no texts and empties the vector, while kind 3 fails.
    EXPECT_TRUE(addOn.GetDepthTexts(2, false, texts));
    EXPECT_TRUE(texts.empty());
    EXPECT_FALSE(addOn.GetDepthTexts(3, false, texts));
    // An enormous request is refused, not allocated; so is a second request for more.
    EXPECT_FALSE(addOn.GetDepthTexts(4, false, texts));
    EXPECT_FALSE(addOn.GetDepthTexts(5, false, texts));
    // The refused requests leave texts empty.
    EXPECT_TRUE(texts.empty());
}

// The first add-on claims "コア写真" but has no object of it; the second has an object that
// reports that name, as its kind or falsely. Neither add-on is handed the other's object,
// and the element, claimed without an object, is dropped.
TEST_F(AddOnDataFlow, AnAddOnIsHandedOnlyItsOwnObjects)
{
    // Support is installed once. Each variant reconfigures the add-ons and resets the manager at
    // the end of its turn.
    InstallAddOnSupport();
    TQdXmlDocument document;
    ASSERT_TRUE(document.Parse("<AddOns><コア写真/></AddOns>", XmlEncodingUtf8));
    const TQdXmlNode* addOns = document.Root.Children.at(0).get();
    for (const QString variant : {"addon_second", "addon_mislabelled"}) {
        SCOPED_TRACE(variant.toStdString());
        // Each library variant is configured with its own add-on name: 第二 for addon_second, 偽 for
        // addon_mislabelled.
        const QString name = variant == "addon_second" ? "第二" : "偽";
        Configure({{"1", "空", Install("addon_no_object")}, {"2", name, Install(variant)}});
        {
            TAdditionalDataStore store;
            ASSERT_FALSE(store.Datas.empty());
            // A lookup by name alone would find the other add-on's object.
            EXPECT_EQ(store.FindByName("コア写真"), store.Datas[0].get());
            ClearEvents();
            TAdditionalDataManager::GetInstance()->ReadAddOns(addOns, &store);
            // Asking the first add-on directly to read into the second add-on's object returns 0
            // without calling the library.
            EXPECT_EQ(FirstAddOn().Get(addOns->Children.at(0).get(), store.Datas[0].get()), 0);
            EXPECT_TRUE(Events().filter(" get ").isEmpty()) << Events().join('|').toStdString();
            // The element is declared, so it is not kept as unclaimed either, even though no
            // add-on could take it.
            EXPECT_TRUE(store.UnclaimedElements.Children.empty());
        }
        TAdditionalDataManager::ResetInstance();
    }
}

// An object the program could not read is handed straight back and never kept, so reading
// a document with its element neither crashes nor reaches the add-on.
TEST_F(AddOnDataFlow, MalformedObjectsAreHandedBackAndNeverKept)
{
    InstallAddOnSupport();
    TQdXmlDocument document;
    ASSERT_TRUE(document.Parse("<AddOns><コア写真/></AddOns>", XmlEncodingUtf8));
    // events lists what each library records during one store's life and one reading, without the
    // variant prefix.
    struct Case {
        QString variant;
        QString name;
        QStringList events;
    };
    // Both of these variants make an object the program cannot use, and it is destroyed right
    // after its creation.
    const std::vector<Case> cases = {
        {"addon_no_table", "TestAddOn",
         {"create 100", "destroy 100", "create 101", "destroy 101"}},
        {"addon_no_name_entry", "TestAddOn",
         {"create 100", "destroy 100", "create 101", "destroy 101"}},
        // No object at all: nothing to hand back.
        {"addon_no_object", "空", {"create 300"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant.toStdString());
        Configure({{"1", c.name, Install(c.variant)}});
        ClearEvents();
        {
            TAdditionalDataStore store;
            EXPECT_TRUE(store.Datas.empty());
            TAdditionalDataManager::GetInstance()->ReadAddOns(document.Root.Children.at(0).get(),
                                                              &store);
            // Declared but without a kept object, the element is dropped rather than kept as
            // unclaimed.
            EXPECT_TRUE(store.UnclaimedElements.Children.empty());
        }
        QStringList expected;
        for (const QString& event : c.events)
            expected.append(c.variant + " " + event);
        // Only create, destroy and get events count; a get here would mean a malformed object
        // reached the add-on.
        EXPECT_EQ(Events().filter(QRegularExpression(" (create|destroy|get) ")), expected);
        // The reset closes this variant's libraries before the next variant is configured.
        TAdditionalDataManager::ResetInstance();
    }
}
