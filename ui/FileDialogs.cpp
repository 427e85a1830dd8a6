#include "ui/FileDialogs.h"

#include <QFileDialog>

#include "ui/DialogRunner.h"

namespace {

// Qt reads the patterns from the last parenthesised part; that part is hidden, so the dialog shows
// the text alone.
QStringList NameFilters(const std::vector<TFileType>& types)
{
    QStringList filters;
    for (const TFileType& type : types)
        filters << QStringLiteral("%1 (%2)").arg(type.Text, type.Patterns.join(QLatin1Char(' ')));
    return filters;
}

}  // namespace

const TFileDialogSpec& OpenDataDialogSpec()
{
    static const TFileDialogSpec spec{
        QStringLiteral("データの読み込み"),
        {
            {QStringLiteral("ラベルデータファイル(*.slm,*.slb)"), {QStringLiteral("*.slm"), QStringLiteral("*.slb")}},
            {QStringLiteral("標本瓶データファイル(*.slm)"), {QStringLiteral("*.slm")}},
            {QStringLiteral("標本箱データファイル(*.slb)"), {QStringLiteral("*.slb")}},
            {QStringLiteral("全てのファイル(*.*)"), {QStringLiteral("*")}},
        },
        QStringLiteral("slm"),
    };
    return spec;
}

QString ExecuteOpenFileDialog(QWidget* owner, const TFileDialogSpec& spec)
{
    QFileDialog dialog(owner, spec.Title);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(NameFilters(spec.Types));
    dialog.setDefaultSuffix(spec.DefaultSuffix);
    if (RunDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
}
