#pragma once

#include <QStringList>

class QComboBox;
class QWidget;

// Makes the combo offer the items and take typed text as well, exactly as typed: nothing completes
// the text or adds it to the list. Its text is then the first item's.
void SetUpTextCombo(QComboBox& combo, const QStringList& items);

// An empty combo for a font name, wide enough for the usual names; FillFontNameCombo lists the fonts.
QComboBox* MakeFontNameCombo(QWidget* parent);

// Offers the installed font families and shows name, listed or not.
void FillFontNameCombo(QComboBox& combo, const QString& name);
