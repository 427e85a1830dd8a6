#pragma once

#include <QString>
#include <stdexcept>

// Base of the errors that carry a message for the user, kept as the text it was made from.
class EQdException : public std::runtime_error {
public:
    explicit EQdException(const QString& message)
        : std::runtime_error(message.toStdString()), Message(message) {}

    QString Message;
};
