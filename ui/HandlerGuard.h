#pragma once

#include <new>

#include "base/EQdException.h"
#include "base/LoadLimits.h"
#include "base/MessageSink.h"

// Runs the work of an event handler so that no exception leaves it: an error that carries a
// message for the user (a conversion error among them) is shown, and so is memory exhaustion;
// the window carries on.
template <class Work>
void RunGuarded(Work&& work)
{
    try {
        work();
    } catch (const EQdException& error) {
        ShowMessageBox(error.Message);
    } catch (const std::bad_alloc&) {
        RefuseOutOfMemory();
    }
}
