#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

// One file type a file dialog offers: the text shown and its patterns.
struct TFileType {
    QString Text;
    QStringList Patterns;
};

// What a file dialog of the program looks like: its title, its file types (the first selected
// when it opens) and the extension, without the dot, given to a typed name that has none.
struct TFileDialogSpec {
    QString Title;
    std::vector<TFileType> Types;
    QString DefaultSuffix;
};

// "データの読み込み": label documents of either kind.
const TFileDialogSpec& OpenDataDialogSpec();

// Runs Qt's own open dialog (never the desktop's, so that the dialog runner can answer it) for one
// existing file. Its absolute path, or empty text when the user cancelled.
QString ExecuteOpenFileDialog(QWidget* owner, const TFileDialogSpec& spec);
