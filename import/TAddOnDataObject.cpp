#include "import/TAddOnDataObject.h"

#include "base/ZelvoNumUtil.h"
#include "import/AddOnText.h"

QString TAddOnDataObject::GetDataName() const
{
    QString name;
    if (!Handle || !ReadAddOnText(
                       [this](char16_t* buffer, std::int32_t capacity, std::int32_t* length) {
                           return Handle->functions->get_data_name(Handle, buffer, capacity,
                                                                   length) != 0;
                       },
                       name))
        return {};
    return name;
}

std::int32_t TAddOnDataObject::GetDataId() const
{
    return Handle ? Handle->functions->get_data_id(Handle) : NullInt;
}

AddOnData* AddOnHandleOf(TBasicAdditionalData* object)
{
    auto* ours = dynamic_cast<TAddOnDataObject*>(object);
    return ours ? ours->Handle : nullptr;
}
