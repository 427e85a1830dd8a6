#pragma once

#include <QString>

#include "boring/TFixFloat.h"

class TQdJsonObject;
class TQdJsonArray;

// The part of a label row that both label kinds share. Rows are values: documents keep
// their concrete rows by value.
class TBasicLabelData {
public:
    TBasicLabelData() = default;
    TBasicLabelData(const TBasicLabelData&) = default;
    TBasicLabelData& operator=(const TBasicLabelData&) = default;
    bool operator==(const TBasicLabelData&) const = default;

    // The derived row's own members, after the common ones; the results are not used.
    virtual bool DoLoadFromJson(const TQdJsonObject& row) = 0;
    virtual bool DoSaveToJson(TQdJsonObject& row) const = 0;
    // True when survey, site and company are all empty; derived rows add their own fields.
    virtual bool IsEmpty() const;
    virtual ~TBasicLabelData() = default;

    // Reads the common members of a row object, then the derived ones; members it lacks take
    // the defaults. Always true; a depth text that is no number raises EConvertError.
    bool LoadFromJson(const TQdJsonObject& row);
    // Appends the row's object to the "labels" array. Always true.
    bool SaveToJson(TQdJsonArray& labels) const;

    bool print = true;
    QString survey;
    QString site;
    TDepth st_depth;
    TDepth ed_depth;
    QString company;
};
