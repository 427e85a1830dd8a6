#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/QdXmlNode.h"
#include "boring/TDepthDataObject.h"
#include "import/TAddOnDataObject.h"
#include "import/TBasicAdditionalInfo.h"

// A data add-on: it declares data kinds by name, makes one data object per kind for every
// borehole log, reads the log's elements of its kinds into them and destroys them again.
// Each operation gives a fixed answer when its export is not bound.
class TAdditionalDataInfo : public TBasicAdditionalInfo {
public:
    // Reads the declared data kinds and binds the data exports; false when a required
    // export is missing.
    bool BindExports() override;

    // Hands an element of one of the add-on's kinds to the object; 0, without a call, when
    // not bound or when the object is not one this add-on's library made.
    std::int32_t Get(const TQdXmlNode* element, TBasicAdditionalData* object);
    std::int32_t Build(std::uint32_t a, std::uint32_t b);
    // id on success, -1 otherwise. An object the add-on made, even under another id, is
    // told its library so that it goes back there; a malformed one is handed straight back
    // and never kept.
    std::int32_t CreateData(std::int32_t id, std::unique_ptr<TAddOnDataObject>& object);
    // Gives the object back when this add-on made it; -1 when not.
    std::int32_t DestroyData(TBasicAdditionalData* object);
    bool IsDepthText(std::uint32_t a);
    // The depth texts the add-on supplies. Texts read before a failure stay in the list.
    bool GetDepthTexts(std::uint32_t a, bool flag, std::vector<TDepthTextObject>& texts);

    // The declared data-kind names, in the add-on's order; kind j has id DataIdBase + j.
    std::vector<QString> DataNames;

private:
    bool BindDataExports();
    // The handle of an object this add-on's library made, or null for any other object.
    AddOnData** OwnHandle(TBasicAdditionalData* object) const;
    bool ReadDataNames();

    AddOnBuildFunction build = nullptr;
    AddOnGetFunction get = nullptr;
    AddOnCreateDataFunction createData = nullptr;
    AddOnDestroyDataFunction destroyData = nullptr;
    AddOnIsDepthTextFunction isDepthText = nullptr;
    AddOnGetDepthTextFunction getDepthText = nullptr;
    AddOnGetDepthTextCountFunction getDepthTextCount = nullptr;
};
