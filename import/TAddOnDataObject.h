#pragma once

#include "boring/TBasicAdditionalData.h"
#include "import/AddOnInterface.h"

// The program's side of a data object that an add-on made: the add-on's handle, read
// through the functions the handle carries, and the library to hand it back to.
class TAddOnDataObject final : public TBasicAdditionalData {
public:
    explicit TAddOnDataObject(AddOnData* handle) : Handle(handle) {}

    // Empty when the add-on cannot tell.
    QString GetDataName() const override;
    std::int32_t GetDataId() const override;
    TAdditionalModule GetModule() const override { return module; }
    void SetModule(TAdditionalModule library) override { module = library; }

    // Null once the add-on has destroyed it.
    AddOnData* Handle;

private:
    TAdditionalModule module = nullptr;
};

// The add-on's handle of a data object, or null when the object is not one of ours.
AddOnData* AddOnHandleOf(TBasicAdditionalData* object);
