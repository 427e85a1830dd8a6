#pragma once

#include <memory>
#include <vector>

#include "base/QdXmlNode.h"
#include "boring/TAdditionalDataStore.h"
#include "import/TAdditionalDataInfo.h"
#include "import/TBasicAdditionalManager.h"

// The one program-wide manager of data add-ons: it loads the registered add-ons on first
// use and keeps the accepted ones until the program ends, fills every borehole log's store
// with fresh data objects, gives each object back to its library, and hands a document's
// add-on elements to the add-ons that declare them.
class TAdditionalDataManager : public TBasicAdditionalManager {
public:
    // The product family's key, under which the add-ons are registered.
    static const QString BasePath;

    // Made, with the add-ons loaded, on the first call.
    static TAdditionalDataManager* GetInstance();
    // Unloads every add-on; the next GetInstance loads them again. No store may outlive it.
    static void ResetInstance();
    // The deleter of every data object in a store.
    static void ReleaseData(TBasicAdditionalData* object);

    ~TAdditionalDataManager() override;

    std::unique_ptr<TBasicAdditionalInfo> CreateInfo() override;
    void LoadAddOns();
    // Replaces the store's objects with one fresh object per data kind of every add-on.
    void CreateStoreData(TAdditionalDataStore* store);
    // Each child of the "AddOns" element goes to the first add-on declaring its name, with
    // that add-on's first object of that name in the store (dropped when it has none);
    // children nobody declares are kept as copies in the store. Always true.
    bool ReadAddOns(const TQdXmlNode* addOns, TAdditionalDataStore* store);

    // The accepted add-ons, in registration order.
    std::vector<std::shared_ptr<TBasicAdditionalInfo>> AddOnInfos;

private:
    TAdditionalDataManager() = default;
};

// Lets every borehole log made from now on get its add-on data objects. The program calls
// it once at start, before any borehole log exists; it loads nothing by itself.
void InstallAddOnSupport();
