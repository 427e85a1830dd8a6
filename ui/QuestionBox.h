#pragma once

#include <QString>

// Asks a question with the buttons Yes and No, as plain text, through the dialog runner. True
// only when the user answered Yes.
bool AskYesNo(const QString& text);
