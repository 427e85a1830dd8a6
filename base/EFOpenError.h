#pragma once

#include <QString>
#include <stdexcept>

// Raised when a file that exists cannot be opened or read.
class EFOpenError : public std::runtime_error {
public:
    explicit EFOpenError(const QString& message)
        : std::runtime_error(message.toStdString()), Message(message) {}

    QString Message;
};
