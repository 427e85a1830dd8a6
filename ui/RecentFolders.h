#pragma once

#include <QString>

// The kinds of file that the file dialogs remember a folder for, each apart from the others.
enum class TFolderKind {
    Documents,  // label documents, opened and saved
    Settings,   // settings files of either label kind
    Imports,    // borehole logs, "BORING.XML" and boring management files
    PdfOutput,  // the files a print to PDF goes to
};

// The folder a file dialog of the kind opens in: the one a dialog of that kind was last confirmed
// in, kept in the user's settings under the program's key, while it exists; else the user's
// documents folder (the home folder when there is none).
QString StartFolder(TFolderKind kind);

// Keeps the folder of the file the user chose in a dialog of the kind, for StartFolder.
void RememberFolder(TFolderKind kind, const QString& chosenFile);
