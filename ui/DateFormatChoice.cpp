/*
 * Supplies the date patterns that the label setup dialogs offer, and ties a pattern combo to a
 * label that shows a sample date in the pattern. SetUpDateFormatChoice fills the combo through
 * SetUpTextCombo and keeps the label following the combo's text.
 */
#include "ui/DateFormatChoice.h"

#include <QComboBox>
#include <QGroupBox>
#include <QVBoxLayout>
#include <QLabel>

#include "base/FormatDateTime.h"
#include "base/Zelvodatacheck.h"
#include "ui/TextCombo.h"

const QStringList& LabelDateFormats()
{
    // Built once, on the first call, and shared by every caller.
    static const QStringList patterns = {
        QStringLiteral("yyyy/mm/dd"), QStringLiteral("yyyy年mm月dd日"), QStringLiteral("ggE年mm月dd日"),
        QStringLiteral("yyyy/m/d"),   QStringLiteral("yyyy年m月d日"),   QStringLiteral("ggE年m月d日"),
        QStringLiteral("mm/dd"),      QStringLiteral("mm月dd日"),       QStringLiteral("m/d"),
        QStringLiteral("m月d日"),     QString(),
    };
    return patterns;
}

QString DateFormatSample(const QString& pattern)
{
    // A month and day alone fall in the current year.
    return FormatDateTime(pattern, TextToDate(QStringLiteral("1/7")));
}

void SetUpDateFormatChoice(QComboBox& combo, QLabel& sample)
{
    SetUpTextCombo(combo, LabelDateFormats());
    QLabel* shown = &sample;
    // With the label as context, the connection ends when the label is destroyed.
    QObject::connect(&combo, &QComboBox::currentTextChanged, shown,
                     [shown](const QString& pattern) { shown->setText(DateFormatSample(pattern)); });
    // The signal fires only on later changes, so the sample for the starting text is set here.
    sample.setText(DateFormatSample(combo.currentText()));
}

QGroupBox* MakeDateFormatGroup(QWidget* parent, QComboBox*& combo, QLabel*& sample)
{
    auto* group = new QGroupBox(QStringLiteral("日付の表示形式"), parent);
    combo = new QComboBox(group);
    sample = new QLabel(group);
    SetUpDateFormatChoice(*combo, *sample);
    auto* lines = new QVBoxLayout(group);
    lines->addWidget(combo);
    lines->addWidget(sample);
    return group;
}
