#pragma once

#include <QString>
#include <QStringList>

// The attribute part of a start tag, kept as one raw text and split only when asked.
class TQdXmlAttribute {
public:
    TQdXmlAttribute() = default;
    TQdXmlAttribute(const TQdXmlAttribute&) = default;
    TQdXmlAttribute(TQdXmlAttribute&&) = default;
    TQdXmlAttribute& operator=(const TQdXmlAttribute&) = default;
    TQdXmlAttribute& operator=(TQdXmlAttribute&&) = default;
    virtual ~TQdXmlAttribute() = default;

    // Everything after the tag's name up to the end of the tag, trimmed; for a
    // declaration the rest of the declaration.
    QString RawText;

    // The value of the named attribute, quotes removed and entities decoded; empty when
    // the attribute is absent, has no value or is malformed.
    QString GetValue(const QString& name) const;
    // Appends the space-separated items of RawText (quoted runs stay whole, quotes kept).
    // The list is not cleared first.
    void GetItems(QStringList& items) const;
};

// Replaces the five predefined entities (amp, apos, gt, lt, quot); everything else,
// numeric references included, stays as written.
QString DecodeXmlEntities(const QString& text);
