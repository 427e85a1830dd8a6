#pragma once

#include <QString>

#include "boring/TFixFloat.h"

// The base of every record that belongs to one depth. Lists of records sort by Depth:
// unset depths first and equal among themselves, so any standard sort is safe.
class TBasicDepthDataObject {
public:
    TBasicDepthDataObject() = default;
    TBasicDepthDataObject(const TBasicDepthDataObject&) = default;
    TBasicDepthDataObject& operator=(const TBasicDepthDataObject&) = default;
    virtual ~TBasicDepthDataObject() = default;

    bool operator<(const TBasicDepthDataObject& other) const { return Depth < other.Depth; }

    TDepth Depth;
};

class TDepthTextObject : public TBasicDepthDataObject {
public:
    QString Text;
};

class TDepthIntObject : public TBasicDepthDataObject {
public:
    std::int32_t Number = 0;
};

// A record over a range of depths. Depth is the bottom (or end) and stays the key;
// TopDepth is the top (or start), 0 m until a reader sets it.
class TBasicRangeDepthDataObject : public TBasicDepthDataObject {
public:
    TDepth TopDepth{0};
};

class TRangeDepthTextObject : public TBasicRangeDepthDataObject {
public:
    QString Text;
};

class TRangeDepthIntObject : public TBasicRangeDepthDataObject {
public:
    std::int32_t Number = 0;
};
