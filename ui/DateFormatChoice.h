#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QGroupBox;
class QLabel;
class QWidget;

// The choice of the pattern in which labels write dates, shared by the label setup dialogs.

// The patterns offered, in the order offered; the last one is empty.
const QStringList& LabelDateFormats();

// 7 January of the current year written in the pattern, as the labels write dates.
QString DateFormatSample(const QString& pattern);

// Makes the combo offer the patterns, taking typed text as it stands, and has the sample label show
// DateFormatSample of the combo's text now and after every change of it, chosen or typed.
void SetUpDateFormatChoice(QComboBox& combo, QLabel& sample);

// The group "日付の表示形式": the pattern combo above its sample, set up as by SetUpDateFormatChoice.
QGroupBox* MakeDateFormatGroup(QWidget* parent, QComboBox*& combo, QLabel*& sample);
