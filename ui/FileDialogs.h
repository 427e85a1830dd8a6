#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "ui/RecentFolders.h"

class QWidget;

// One file type a file dialog offers: the text shown and its patterns.
struct TFileType {
    QString Text;
    QStringList Patterns;
};

// What a file dialog of the program looks like: its title, its file types (the first selected
// when it opens), the extension, without the dot, given to a saved name that does not end in it, and the
// kind of file whose last folder it opens in.
struct TFileDialogSpec {
    QString Title;
    std::vector<TFileType> Types;
    QString DefaultSuffix;
    TFolderKind Folder = TFolderKind::Documents;
};

// The program's file dialogs.
enum class TFileDialog {
    OpenData,        // "データの読み込み": label documents of either kind
    SaveData,        // "データの保存" of a bottle document
    SaveBoxData,     // "データの保存" of a box document
    OpenSetting,     // "設定の読み込み" of bottle settings
    OpenBoxSetting,  // "設定の読み込み" of box settings
    SaveSetting,     // "設定の保存" of bottle settings
    SaveBoxSetting,  // "設定の保存" of box settings
    ImportBmf,       // "ボーリング管理ファイルによるインポート"
    ImportBoring,    // "BORING.XMLによるインポート"
    ImportBed,       // "柱状図データのインポート": borehole-log files
    PrintPdf,        // "PDFファイルに出力": the file a print to PDF goes to
};
const TFileDialogSpec& FileDialogSpec(TFileDialog dialog);

// Patterns match names in either letter case ("*.slm" also "*.SLM", "BORING.XML" also
// "boring.xml"): the files come from Windows.
// Runs Qt's own open dialog (never the desktop's, so that the dialog runner can answer it) for one
// existing file, in the start folder of the spec's kind (RecentFolders.h), which keeps the folder
// of a confirmed choice. Its absolute path, or empty text when the user cancelled.
QString ExecuteOpenFileDialog(QWidget* owner, const TFileDialogSpec& spec);

// As ExecuteOpenFileDialog, for one or more existing files: their absolute paths in the order the
// dialog lists them, none when the user cancelled.
QStringList ExecuteOpenFilesDialog(QWidget* owner, const TFileDialogSpec& spec);

// Runs Qt's own save dialog. It starts in the folder of `current` with its name filled in when
// `current` is not empty, else in the start folder of the spec's kind; the folder of a confirmed
// choice is kept as that kind's. The absolute path chosen, given the default suffix unless its name
// ends in it already (in any case: "2023.12.01 box" becomes "2023.12.01 box.slb"); the dialog asks
// before that name replaces a file. Empty text when the user cancelled.
QString ExecuteSaveFileDialog(QWidget* owner, const TFileDialogSpec& spec, const QString& current);
