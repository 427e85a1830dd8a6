#pragma once

#include <QDialog>
#include <functional>

#include "ui/DialogRunner.h"

// While it lives, answers every dialog of the given class instead of a person: looks at it, may
// set its widgets, then presses one of its buttons.
template <class Dialog>
class AnsweredDialogs {
public:
    explicit AnsweredDialogs(std::function<void(Dialog&)> answer)
    {
        previous = SetDialogRunner([answer](QDialog& dialog) {
            answer(dynamic_cast<Dialog&>(dialog));
            return dialog.result();
        });
    }
    ~AnsweredDialogs() { SetDialogRunner(previous); }
    AnsweredDialogs(const AnsweredDialogs&) = delete;
    AnsweredDialogs& operator=(const AnsweredDialogs&) = delete;

private:
    DialogRunner previous;
};
