#include "import/TAdditionalDataManager.h"

namespace {

// Destroyed at program exit, which closes and unloads every accepted add-on.
std::unique_ptr<TAdditionalDataManager> instance;

TAdditionalDataInfo& DataInfo(const std::shared_ptr<TBasicAdditionalInfo>& info)
{
    return static_cast<TAdditionalDataInfo&>(*info);
}

void FillStore(TAdditionalDataStore& store)
{
    TAdditionalDataManager::GetInstance()->CreateStoreData(&store);
}

} // namespace

const QString TAdditionalDataManager::BasePath =
    QStringLiteral("\\Software\\ZelvoSoftware\\Fennimax\\Common\\data");

TAdditionalDataManager* TAdditionalDataManager::GetInstance()
{
    if (!instance) {
        std::unique_ptr<TAdditionalDataManager> manager(new TAdditionalDataManager);
        manager->LoadAddOns();
        instance = std::move(manager);
    }
    return instance.get();
}

void TAdditionalDataManager::ResetInstance()
{
    instance.reset();
}

void TAdditionalDataManager::ReleaseData(TBasicAdditionalData* object)
{
    // The wrapper is ours in any case; the add-on's object goes back only to its library.
    std::unique_ptr<TBasicAdditionalData> owned(object);
    if (!instance || !object)
        return;
    for (const auto& info : instance->AddOnInfos) {
        if (info->Module == object->GetModule()) {
            DataInfo(info).DestroyData(object);
            return;
        }
    }
}

// The records go from the first to the last.
TAdditionalDataManager::~TAdditionalDataManager()
{
    for (auto& info : AddOnInfos)
        info.reset();
}

std::unique_ptr<TBasicAdditionalInfo> TAdditionalDataManager::CreateInfo()
{
    return std::make_unique<TAdditionalDataInfo>();
}

void TAdditionalDataManager::LoadAddOns()
{
    AddOnInfos.clear();
    const TAddOnLoadRules rules = ReadAddOnLoadRules(BasePath);
    if (!rules.Enabled)
        return;

    std::vector<std::shared_ptr<TBasicAdditionalInfo>> candidates;
    ReadAddOnEntries(*OpenAddOnsKey(BasePath), rules, candidates);
    for (const auto& candidate : candidates) {
        if (candidate->Load())
            AddOnInfos.push_back(candidate);
    }
    // Dropping the candidates closes the refused ones.
}

void TAdditionalDataManager::CreateStoreData(TAdditionalDataStore* store)
{
    std::vector<std::shared_ptr<TBasicAdditionalData>> datas;
    for (const auto& info : AddOnInfos) {
        TAdditionalDataInfo& dataInfo = DataInfo(info);
        for (std::size_t j = 0; j < dataInfo.DataNames.size(); ++j) {
            // Wraps around as the add-on's own 32-bit arithmetic would.
            const auto id = static_cast<std::int32_t>(
                static_cast<std::uint32_t>(dataInfo.DataIdBase) + static_cast<std::uint32_t>(j));
            std::unique_ptr<TAddOnDataObject> object;
            dataInfo.CreateData(id, object);
            if (object)
                datas.emplace_back(object.release(), ReleaseData);
        }
    }
    store->Datas = std::move(datas);
}

bool TAdditionalDataManager::ReadAddOns(const TQdXmlNode* addOns, TAdditionalDataStore* store)
{
    // The copies are made in the store's own node, so that their parent lives as long as
    // they do.
    TQdXmlNode& unclaimed = store->UnclaimedElements;
    unclaimed = TQdXmlNode();
    for (const auto& child : addOns->Children) {
        bool claimed = false;
        for (const auto& info : AddOnInfos) {
            TAdditionalDataInfo& dataInfo = DataInfo(info);
            const auto& names = dataInfo.DataNames;
            if (std::find(names.begin(), names.end(), child->Name) == names.end())
                continue;
            // Without an object of its own the element is dropped; another add-on's object of
            // that name is never handed over.
            if (TBasicAdditionalData* object = store->FindByName(child->Name, dataInfo.Module))
                dataInfo.Get(child.get(), object);
            claimed = true;
            break;
        }
        if (!claimed)
            unclaimed.AddChildCopy(child.get());
    }
    return true;
}

void InstallAddOnSupport()
{
    TAdditionalDataStore::SetFiller(FillStore);
}
