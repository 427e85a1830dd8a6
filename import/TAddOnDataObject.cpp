/*
 * Reads an add-on data object's name and id through the function table its handle carries,
 * checking that table before every call so that a malformed or cleared handle yields an empty name
 * or NullInt instead of a call.
 */
#include "import/TAddOnDataObject.h"

#include "base/ZelvoNumUtil.h"
#include "import/AddOnText.h"

QString TAddOnDataObject::GetDataName() const
{
    QString name;
    if (!IsWellFormedAddOnData(Handle))
        return {};
    const bool told = ReadAddOnText(
        [this](char16_t* buffer, std::int32_t capacity, std::int32_t* length) {
            return Handle->functions->get_data_name(Handle, buffer, capacity, length) != 0;
        },
        name);
    return told ? name : QString();
}

std::int32_t TAddOnDataObject::GetDataId() const
{
    return IsWellFormedAddOnData(Handle) ? Handle->functions->get_data_id(Handle) : NullInt;
}

bool IsWellFormedAddOnData(const AddOnData* handle)
{
    return handle && handle->functions && handle->functions->get_data_id &&
           handle->functions->get_data_name;
}
