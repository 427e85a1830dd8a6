/*
 * Sets up combo boxes that take typed text exactly as typed. SetUpTextCombo turns off completion
 * and insertion before listing the items, and FillFontNameCombo uses it to list the installed font
 * families, then shows the given name.
 */
#include "ui/TextCombo.h"

#include <QComboBox>
#include <QFontDatabase>

void SetUpTextCombo(QComboBox& combo, const QStringList& items)
{
    combo.setEditable(true);
    combo.setCompleter(nullptr);
    combo.setInsertPolicy(QComboBox::NoInsert);
    combo.clear();
    combo.addItems(items);
}

QComboBox* MakeFontNameCombo(QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setMinimumContentsLength(16);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return combo;
}

void FillFontNameCombo(QComboBox& combo, const QString& name)
{
    SetUpTextCombo(combo, QFontDatabase::families());
    combo.setCurrentText(name);
}
