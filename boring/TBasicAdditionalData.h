#pragma once

#include <QString>
#include <cstdint>

// Identifies the loaded library that made a data object (the handle the loader got for it).
using TAdditionalModule = void*;

// A data object that an add-on library made for one of its data kinds. The data model only
// finds objects by name or id; the import layer makes them, tells them their library and
// hands them back to it.
class TBasicAdditionalData {
public:
    TBasicAdditionalData() = default;
    TBasicAdditionalData(const TBasicAdditionalData&) = delete;
    TBasicAdditionalData& operator=(const TBasicAdditionalData&) = delete;
    virtual ~TBasicAdditionalData() = default;

    virtual QString GetDataName() const = 0;
    virtual std::int32_t GetDataId() const = 0;
    virtual TAdditionalModule GetModule() const = 0;
    virtual void SetModule(TAdditionalModule module) = 0;
};
