#pragma once

#include <QString>
#include <vector>

// What went wrong while the last borehole log or index file was read.
struct TQdErrorItem {
    QString Message;
    QString Detail1;
    QString Detail2;
};

extern std::vector<TQdErrorItem> ErrorList;
extern std::vector<TQdErrorItem> WarningList;
// Whether ShowErrorMessage shows anything; nothing in the program turns it off.
extern bool ShowErrors;

// Both append and return false, so that a check can report and fail in one step.
bool AddError(const QString& message, const QString& detail2, const QString& detail1);
bool AddWarning(const QString& message, const QString& detail2, const QString& detail1);
void ClearErrorsAndWarnings();

// Shows the text modally; true once it has been closed, false when messages are switched off.
bool ShowErrorMessage(const QString& text);
