#pragma once

#include <QByteArray>
#include <memory>

#include "base/QdJson.h"
#include "label/TBasicVeltropData.h"

// The rows of a label document as it writes them to its file, for comparing row for row.
inline QByteArray RowsText(const TBasicVeltropData& document)
{
    TQdJsonObject root;
    auto labels = std::make_shared<TQdJsonArray>(QStringLiteral("labels"));
    document.WriteLabels(*labels);
    root.Add(labels);
    QByteArray text;
    root.SaveToStream(text);
    return text;
}
