#pragma once

#include <QString>

// The user's manual, a PDF document that the build places beside the program.
inline const QString ManualFileName = QStringLiteral("QBヴェルトロップ マニュアル.pdf");

// Opens the document with the desktop's application for it. A bare name is taken from the folder of
// the program, whatever the current folder; a name with a folder is used as it stands. When the
// file is missing or the desktop cannot open it, says so with the path and returns false.
bool OpenManual(const QString& fileName);
