#pragma once

#include <QString>
#include <exception>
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

// As RunGuarded, for work whose failure the user must hear of however it fails (the check before
// the program closes): whatever it throws is caught, and the message is `failure` with the
// error's own text on the next line where it carries one. Whether the work ran to its end.
// Nothing leaves it: a message that cannot be shown is given up.
template <class Work>
bool RunGuardedSaying(const QString& failure, Work&& work) noexcept
{
    try {
        QString reason;
        try {
            work();
            return true;
        } catch (const EQdException& error) {
            reason = error.Message;
        } catch (const std::bad_alloc&) {
            reason = OutOfMemoryText();
        } catch (const std::exception& error) {
            reason = QString::fromUtf8(error.what());
        } catch (...) {
        }
        ShowMessageBox(reason.isEmpty() ? failure : failure + u'\n' + reason);
    } catch (...) {
    }
    return false;
}
