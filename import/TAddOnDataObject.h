#pragma once

#include "boring/TBasicAdditionalData.h"
#include "import/AddOnInterface.h"

// The program's side of a data object that an add-on made: the add-on's handle, read
// through the functions the handle carries, and the library to hand it back to.
class TAddOnDataObject final : public TBasicAdditionalData {
public:
    explicit TAddOnDataObject(AddOnData* handle) : Handle(handle) {}

    // Empty (and NullInt for the id) when the add-on cannot tell.
    QString GetDataName() const override;
    std::int32_t GetDataId() const override;
    TAdditionalModule GetModule() const override { return module; }
    void SetModule(TAdditionalModule library) override { module = library; }

    // Null once the add-on has destroyed it.
    AddOnData* Handle;

private:
    TAdditionalModule module = nullptr;
};

// Whether the program can read the object at all: a header with a function table that
// holds every entry.
bool IsWellFormedAddOnData(const AddOnData* handle);
