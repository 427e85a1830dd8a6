#pragma once

#include <QString>
#include <QStringList>

#include "base/QdErrorList.h"

// Texts shared by the reader tests.

// "<name>text</name>"
inline QString Element(const QString& name, const QString& text)
{
    return QStringLiteral("<%1>%2</%1>").arg(name, text);
}

// The messages of the warning list, in order.
inline QStringList Warnings()
{
    QStringList messages;
    for (const TQdErrorItem& item : WarningList)
        messages << item.Message;
    return messages;
}
