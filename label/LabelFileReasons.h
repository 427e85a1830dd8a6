#pragma once

#include <QString>

#include "label/TBasicVeltropData.h"

class TQdJsonObject;

// Why a label document or settings file was not read, each as one line of a message that names
// the file elsewhere.
inline const QString NoSuchFileReason = QStringLiteral("ファイルがありません");
inline const QString NotLabelFileReason = QStringLiteral("ラベルデータのファイルではありません");
inline const QString BadSheetsReason = QStringLiteral("シートのデータが正しくありません");
inline const QString BadRowsReason = QStringLiteral("ラベル行のデータが正しくありません");

// Why a document of the kind takes no setup from the root: it is no label file, holds the setup
// of the other kind ("標本箱データのファイルです" in a bottle document, "標本瓶データのファイルです"
// in a box document), or a paper or label layout that cannot be used.
QString WhySetupUnread(const TQdJsonObject& root, TLabelKind kind);
