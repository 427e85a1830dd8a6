/*
 * Keeps two program-wide lists of errors and warnings, each entry a message with two details. A
 * check can report through AddError or AddWarning and fail in one statement.
 * ClearErrorsAndWarnings empties both lists, and ShowErrorMessage puts up its message box only
 * while ShowErrors is set.
 */
#include "base/QdErrorList.h"

#include "base/MessageSink.h"

std::vector<TQdErrorItem> ErrorList;
std::vector<TQdErrorItem> WarningList;
bool ShowErrors = true;

// The second argument is stored as Detail2 and the third as Detail1.
bool AddError(const QString& message, const QString& detail2, const QString& detail1)
{
    ErrorList.push_back({message, detail1, detail2});
    return false;
}

bool AddWarning(const QString& message, const QString& detail2, const QString& detail1)
{
    WarningList.push_back({message, detail1, detail2});
    return false;
}

void ClearErrorsAndWarnings()
{
    ErrorList.clear();
    WarningList.clear();
}

bool ShowErrorMessage(const QString& text)
{
    // When messages are off, nothing is shown and the caller gets false at once.
    if (!ShowErrors)
        return false;
    ShowMessageBox(text);
    return true;
}
