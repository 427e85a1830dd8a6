#include "ui/TextCombo.h"

#include <QComboBox>

void SetUpTextCombo(QComboBox& combo, const QStringList& items)
{
    combo.setEditable(true);
    combo.setCompleter(nullptr);
    combo.setInsertPolicy(QComboBox::NoInsert);
    combo.clear();
    combo.addItems(items);
}
