#include "boring/TAdditionalDataStore.h"

#include <algorithm>

namespace {

TAdditionalDataStore::Filler installedFiller = nullptr;

template <typename Predicate>
TBasicAdditionalData* FindFirst(const std::vector<std::shared_ptr<TBasicAdditionalData>>& datas,
                                Predicate matches)
{
    auto found = std::find_if(datas.begin(), datas.end(),
                              [&](const auto& data) { return matches(*data); });
    return found == datas.end() ? nullptr : found->get();
}

} // namespace

void TAdditionalDataStore::SetFiller(Filler filler) noexcept
{
    installedFiller = filler;
}

TAdditionalDataStore::TAdditionalDataStore()
{
    Initialize();
}

// The elements go first; then the objects go back to their libraries in store order,
// which a plain vector does not promise.
TAdditionalDataStore::~TAdditionalDataStore()
{
    UnclaimedElements.Children.clear();
    for (auto& data : Datas)
        data.reset();
}

bool TAdditionalDataStore::Initialize()
{
    if (installedFiller)
        installedFiller(*this);
    return true;
}

TBasicAdditionalData* TAdditionalDataStore::FindByName(const QString& name) const
{
    if (name.isEmpty())
        return nullptr;
    return FindFirst(Datas,
                     [&](const TBasicAdditionalData& data) { return data.GetDataName() == name; });
}

TBasicAdditionalData* TAdditionalDataStore::FindByName(const QString& name,
                                                       TAdditionalModule module) const
{
    if (name.isEmpty())
        return nullptr;
    // The owner is compared first, so other add-ons' objects are not even asked their names.
    return FindFirst(Datas, [&](const TBasicAdditionalData& data) {
        return data.GetModule() == module && data.GetDataName() == name;
    });
}

TBasicAdditionalData* TAdditionalDataStore::FindById(std::int32_t id) const
{
    return FindFirst(Datas,
                     [&](const TBasicAdditionalData& data) { return data.GetDataId() == id; });
}
