#pragma once

#include <QString>

enum class TQuestionAnswer { Yes, No, Cancel };

// Asks a question with the buttons Yes and No, as plain text, through the dialog runner; Enter
// gives the default answer. True only when the user answered Yes.
bool AskYesNo(const QString& text, TQuestionAnswer defaultAnswer = TQuestionAnswer::Yes);

// Asks a question with the buttons Yes, No and Cancel ("はい", "いいえ", "キャンセル"), as plain
// text, through the dialog runner; closing the box any other way is Cancel.
TQuestionAnswer AskYesNoCancel(const QString& text);
