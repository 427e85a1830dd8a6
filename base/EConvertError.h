#pragma once

#include "base/EQdException.h"

// Raised by the text-to-number conversions on text that holds no number.
class EConvertError : public EQdException {
public:
    using EQdException::EQdException;
};
