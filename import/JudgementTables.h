#pragma once

#include <QString>
#include <vector>

#include "boring/TBoringLogTable.h"
#include "import/BedDataFrame.h"

// The judgement tables, shared by the data section of a log and the core information of an
// index. Every child is named by the table's name and a suffix ("_コード", "_記号", ...).

// Every class element of that name among the cursor's children, one row each. A class without
// its code or symbol is dropped with the required-element warning; the later classes are read.
// warnTextsAbsent: when a missing class name or description is warned about. True when
// nothing was dropped.
bool ReadClassTables(TBoringXmlCursor& data, const QString& name, std::vector<TBoringLogTable>& list,
                     const ReadContext& context, VersionTest warnTextsAbsent);

// Every item-table element of that name, one table each. Each "…_判定" row is read on its own,
// so a row without its code or symbol is dropped alone, with its warning, and its table kept.
// undefinedFamily: when the table element is reported as not defined. True when nothing was
// dropped.
bool ReadItemTables(TBoringXmlCursor& data, const QString& name, std::vector<TBoringLogItemTable>& list,
                    const ReadContext& context, VersionTest undefinedFamily);
