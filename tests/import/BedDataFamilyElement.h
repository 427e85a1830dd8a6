#pragma once

#include <QString>
#include <initializer_list>
#include <utility>

#include "BedDataHarness.h"

// One element of a family: its children named family + "_" + item, with their texts, in the
// order given; attributes (with a leading blank) go into the start tag.
inline QString FamilyElement(const QString& family, std::initializer_list<std::pair<QString, QString>> children,
                             const QString& attributes = QString())
{
    QString text;
    for (const auto& [item, value] : children)
        text += Element(family + u'_' + item, value);
    return QStringLiteral("<%1%2>%3</%1>").arg(family, attributes, text);
}
