#pragma once

#include <QStringList>

class QComboBox;

// Makes the combo offer the items and take typed text as well, exactly as typed: nothing completes
// the text or adds it to the list. Its text is then the first item's.
void SetUpTextCombo(QComboBox& combo, const QStringList& items);
