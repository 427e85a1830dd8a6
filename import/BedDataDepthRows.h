#pragma once

#include "boring/TDepthDataObject.h"
#include "import/BedDataFrame.h"

// Row getters for the depths of any depth record, so a table of a derived record can name them
// directly: the depth of a single-depth record (the bottom of a range) and the top of a range.
inline void ReadRecordDepth(const TBoringXmlCursor& found, TBasicDepthDataObject& record)
{
    record.Depth = DepthValue(found);
}

inline void ReadRecordTopDepth(const TBoringXmlCursor& found, TBasicRangeDepthDataObject& record)
{
    record.TopDepth = DepthValue(found);
}
