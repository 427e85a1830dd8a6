#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/QdXmlNode.h"
#include "boring/TBasicAdditionalData.h"

// The add-on data of one borehole log: one object per data kind of every loaded add-on,
// and the add-on elements of its document that none of them claims.
class TAdditionalDataStore {
public:
    // Fills a new store with fresh objects. The import layer installs it; without one, and
    // so without any add-on, every store stays empty.
    using Filler = void (*)(TAdditionalDataStore& store);
    static void SetFiller(Filler filler) noexcept;

    TAdditionalDataStore();
    TAdditionalDataStore(const TAdditionalDataStore&) = delete;
    TAdditionalDataStore& operator=(const TAdditionalDataStore&) = delete;
    ~TAdditionalDataStore();

    bool Initialize();
    // The first object of that name; an empty name finds nothing.
    TBasicAdditionalData* FindByName(const QString& name) const;
    // The first object of that name that the library made: an add-on is handed only its own
    // objects, whatever names the others' objects report.
    TBasicAdditionalData* FindByName(const QString& name, TAdditionalModule module) const;
    TBasicAdditionalData* FindById(std::int32_t id) const;

    // Per add-on in registration order, within one in the order of its data kinds. Each
    // pointer's deleter hands the object back to the library that made it.
    std::vector<std::shared_ptr<TBasicAdditionalData>> Datas;
    // Nameless, parentless node holding copies of the add-on elements no loaded add-on
    // declares; empty until a document is read.
    TQdXmlNode UnclaimedElements;
};
