#pragma once

#include "base/EQdException.h"

// Raised when a file that exists cannot be opened or read.
class EFOpenError : public EQdException {
public:
    using EQdException::EQdException;
};
