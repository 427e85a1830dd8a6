#include "ui/FileDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>

#include "ui/DialogRunner.h"
#include "ui/QuestionBox.h"

namespace {

// Qt reads the patterns from the last parenthesised part; that part is hidden, so the dialog shows
// the text alone.
QStringList NameFilters(const std::vector<TFileType>& types)
{
    QStringList filters;
    for (const TFileType& type : types) {
        QStringList patterns;
        for (const QString& pattern : type.Patterns)
            for (const QString& spelling : {pattern, pattern.toLower(), pattern.toUpper()})
                if (!patterns.contains(spelling))
                    patterns << spelling;
        filters << QStringLiteral("%1 (%2)").arg(type.Text, patterns.join(QLatin1Char(' ')));
    }
    return filters;
}

const TFileType AllFiles{QStringLiteral("全てのファイル(*.*)"), {QStringLiteral("*")}};

// A dialog with one file type and every file.
TFileDialogSpec OneTypeSpec(const char* title, const char* text, const char* pattern, const char* suffix,
    TFolderKind folder)
{
    return TFileDialogSpec{QString::fromUtf8(title), {{QString::fromUtf8(text), {QString::fromUtf8(pattern)}}, AllFiles},
        QString::fromUtf8(suffix), folder};
}

void SetUp(QFileDialog& dialog, const TFileDialogSpec& spec)
{
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(NameFilters(spec.Types));
    dialog.setDefaultSuffix(spec.DefaultSuffix);
}

}  // namespace

const TFileDialogSpec& FileDialogSpec(TFileDialog dialog)
{
    static const TFileDialogSpec specs[] = {
        {QStringLiteral("データの読み込み"),
            {
                {QStringLiteral("ラベルデータファイル(*.slm,*.slb)"), {QStringLiteral("*.slm"), QStringLiteral("*.slb")}},
                {QStringLiteral("標本瓶データファイル(*.slm)"), {QStringLiteral("*.slm")}},
                {QStringLiteral("標本箱データファイル(*.slb)"), {QStringLiteral("*.slb")}},
                AllFiles,
            },
            QStringLiteral("slm"), TFolderKind::Documents},
        OneTypeSpec("データの保存", "標本瓶データファイル(*.slm)", "*.slm", "slm", TFolderKind::Documents),
        OneTypeSpec("データの保存", "標本箱データファイル(*.slb)", "*.slb", "slb", TFolderKind::Documents),
        OneTypeSpec("設定の読み込み", "標本瓶設定ファイル(*.slms)", "*.slms", "", TFolderKind::Settings),
        OneTypeSpec("設定の読み込み", "標本箱設定ファイル(*.slbs)", "*.slbs", "", TFolderKind::Settings),
        OneTypeSpec("設定の保存", "標本瓶設定ファイル(*.slms)", "*.slms", "slms", TFolderKind::Settings),
        OneTypeSpec("設定の保存", "標本箱設定ファイル(*.slbs)", "*.slbs", "slbs", TFolderKind::Settings),
        OneTypeSpec("ボーリング管理ファイルによるインポート", "ボーリング管理ファイル(*.bmf)", "*.bmf", "bmf",
            TFolderKind::Imports),
        OneTypeSpec("BORING.XMLによるインポート", "BORINGファイル(BORING.XML)", "BORING.XML", "xml", TFolderKind::Imports),
        // Only existing files can be chosen, so no extension is ever added to a typed name.
        {QStringLiteral("柱状図データのインポート"),
            {{QStringLiteral("柱状図データファイル(*.bdf;*.xml)"), {QStringLiteral("*.bdf"), QStringLiteral("*.xml")}}, AllFiles},
            QString(), TFolderKind::Imports},
        OneTypeSpec("PDFファイルに出力", "PDFファイル(*.pdf)", "*.pdf", "pdf", TFolderKind::PdfOutput),
    };
    return specs[static_cast<int>(dialog)];
}

namespace {

QStringList ChosenExistingFiles(QWidget* owner, const TFileDialogSpec& spec, QFileDialog::FileMode mode)
{
    QFileDialog dialog(owner, spec.Title);
    SetUp(dialog, spec);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(mode);
    dialog.setDirectory(StartFolder(spec.Folder));
    if (RunDialog(dialog) != QDialog::Accepted)
        return {};
    QStringList files;
    for (const QString& file : dialog.selectedFiles())
        files << QFileInfo(file).absoluteFilePath();
    if (!files.isEmpty())
        RememberFolder(spec.Folder, files.constFirst());
    return files;
}

}  // namespace

QString ExecuteOpenFileDialog(QWidget* owner, const TFileDialogSpec& spec)
{
    const QStringList files = ChosenExistingFiles(owner, spec, QFileDialog::ExistingFile);
    return files.isEmpty() ? QString() : files.constFirst();
}

QStringList ExecuteOpenFilesDialog(QWidget* owner, const TFileDialogSpec& spec)
{
    return ChosenExistingFiles(owner, spec, QFileDialog::ExistingFiles);
}

namespace {

// The name with the extension of what is saved, unless it ends in it already in any case: Qt adds
// its default suffix only to a name without a dot, so "2023.12.01 box" would be written bare and
// never be taken for the kind of file it is.
QString WithExtension(const QString& fileName, const QString& suffix)
{
    const QString extension = QLatin1Char('.') + suffix;
    if (suffix.isEmpty() || fileName.endsWith(extension, Qt::CaseInsensitive))
        return fileName;
    return fileName + extension;
}

// A save dialog that asks before the name it will be given (WithExtension) replaces a file, as Qt
// asks for the name typed, which is not the one written. No keeps the dialog open.
class SaveFileDialog : public QFileDialog {
public:
    SaveFileDialog(QWidget* owner, const TFileDialogSpec& spec)
        : QFileDialog(owner, spec.Title), suffix(spec.DefaultSuffix)
    {
        SetUp(*this, spec);
        setOption(QFileDialog::DontConfirmOverwrite);
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
    }

    void accept() override
    {
        const QStringList chosen = selectedFiles();
        // Qt opens a folder that was typed instead of closing.
        if (chosen.size() != 1 || QFileInfo(chosen.constFirst()).isDir()) {
            QFileDialog::accept();
            return;
        }
        const QFileInfo file(WithExtension(chosen.constFirst(), suffix));
        if (file.exists() && !AskYesNo(QCoreApplication::translate("QFileDialog",
                                           "%1 already exists.\nDo you want to replace it?").arg(file.fileName()),
                                 TQuestionAnswer::No))
            return;
        QFileDialog::accept();
    }

private:
    QString suffix;
};

}  // namespace

QString ExecuteSaveFileDialog(QWidget* owner, const TFileDialogSpec& spec, const QString& current)
{
    SaveFileDialog dialog(owner, spec);
    if (!current.isEmpty()) {
        const QFileInfo file(current);
        dialog.setDirectory(file.absolutePath());
        dialog.selectFile(file.fileName());
    } else {
        dialog.setDirectory(StartFolder(spec.Folder));
    }
    if (RunDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString chosen =
        QFileInfo(WithExtension(dialog.selectedFiles().constFirst(), spec.DefaultSuffix)).absoluteFilePath();
    RememberFolder(spec.Folder, chosen);
    return chosen;
}
