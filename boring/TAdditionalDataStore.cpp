#include "boring/TAdditionalDataStore.h"

#include <algorithm>

namespace {

TAdditionalDataStore::Filler installedFiller = nullptr;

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
    auto found = std::find_if(Datas.begin(), Datas.end(),
                              [&](const auto& data) { return data->GetDataName() == name; });
    return found == Datas.end() ? nullptr : found->get();
}

TBasicAdditionalData* TAdditionalDataStore::FindById(std::int32_t id) const
{
    auto found = std::find_if(Datas.begin(), Datas.end(),
                              [&](const auto& data) { return data->GetDataId() == id; });
    return found == Datas.end() ? nullptr : found->get();
}
