#pragma once

#include <QString>
#include <stdexcept>

// Raised by the text-to-number conversions on text that holds no number.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const QString& message)
        : std::runtime_error(message.toStdString()), Message(message) {}

    QString Message;
};
