/*
 * Tests the additional-data store using fake objects that log their ids when destroyed. A filler
 * installed through the static SetFiller populates every newly built store. For that reason the
 * fixture clears the destruction log before each test and removes the filler afterwards, so that
 * tests stay independent. The tests cover lookup by name and by id, and the order in which a
 * destroyed store releases its objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "boring/TAdditionalDataStore.h"

namespace {

class FakeData : public TBasicAdditionalData {
public:
    FakeData(QString name, std::int32_t id, std::vector<int>* destroyed)
        : name(std::move(name)), id(id), destroyed(destroyed) {}
    // Appends the id to the shared log, so a test can see which objects were released and in what
    // order.
    ~FakeData() override { destroyed->push_back(id); }

    QString GetDataName() const override { return name; }
    std::int32_t GetDataId() const override { return id; }
    TAdditionalModule GetModule() const override { return nullptr; }
    void SetModule(TAdditionalModule) override {}

private:
    QString name;
    std::int32_t id;
    std::vector<int>* destroyed;
};

std::vector<int> destroyedIds;

// Stands in for the add-on manager: two objects share a name, one has none.
void FillWithFakes(TAdditionalDataStore& store)
{
    // Ids 10 and 12 share a name, so lookup by name must return the first of them; id 11 has an
    // empty name.
    store.Datas = {std::make_shared<FakeData>("boring_photo", 10, &destroyedIds),
                   std::make_shared<FakeData>("", 11, &destroyedIds),
                   std::make_shared<FakeData>("boring_photo", 12, &destroyedIds),
                   std::make_shared<FakeData>("core", 20, &destroyedIds)};
}

class AdditionalDataStore : public ::testing::Test {
protected:
    void SetUp() override { destroyedIds.clear(); }
    // The filler is set on the class and outlives the test, so it must be reset or later stores
    // would be filled too.
    void TearDown() override { TAdditionalDataStore::SetFiller(nullptr); }
};

} // namespace

TEST_F(AdditionalDataStore, WithoutFillerStaysEmpty)
{
    TAdditionalDataStore store;
    EXPECT_TRUE(store.Datas.empty());
    EXPECT_EQ(store.FindByName("core"), nullptr);
    EXPECT_EQ(store.FindById(0), nullptr);
}

TEST_F(AdditionalDataStore, FindsTheFirstObjectByNameOrId)
{
    TAdditionalDataStore::SetFiller(FillWithFakes);
    TAdditionalDataStore store;
    ASSERT_EQ(store.Datas.size(), 4u);

    EXPECT_EQ(store.FindByName("boring_photo"), store.Datas[0].get());
    EXPECT_EQ(store.FindByName("core"), store.Datas[3].get());
    // Name lookup is case sensitive.
    EXPECT_EQ(store.FindByName("Core"), nullptr);
    // An object without a name is never found by name.
    EXPECT_EQ(store.FindByName(""), nullptr);
    // Id 12 is the third entry, so lookup by id scans past the two earlier objects.
    EXPECT_EQ(store.FindById(12), store.Datas[2].get());
    EXPECT_EQ(store.FindById(13), nullptr);
}

TEST_F(AdditionalDataStore, DestroyingTheStoreReleasesObjectsInOrder)
{
    TAdditionalDataStore::SetFiller(FillWithFakes);
    {
        TAdditionalDataStore store;
    }
    // The four objects are expected to be released in the order they were listed.
    EXPECT_EQ(destroyedIds, (std::vector<int>{10, 11, 12, 20}));
}
