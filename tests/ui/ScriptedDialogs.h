#pragma once

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <functional>
#include <vector>

#include "ui/DialogRunner.h"

// While it lives, answers the dialogs of one scenario in the order they come, whatever their class,
// and records their titles. A dialog beyond the script is rejected. `meet`, when given, first does
// with each dialog what a person does before answering it.
class ScriptedDialogs {
public:
    using Answer = std::function<void(QDialog&)>;

    explicit ScriptedDialogs(std::vector<Answer> script, Answer meet = {}) : answers(std::move(script))
    {
        previous = SetDialogRunner([this, meet](QDialog& dialog) {
            titles << dialog.windowTitle();
            if (meet)
                meet(dialog);
            // Taken before it runs: an answer may open the next dialog itself.
            const std::size_t mine = next++;
            if (mine < answers.size())
                answers[mine](dialog);
            else
                dialog.reject();
            return dialog.result();
        });
    }
    ~ScriptedDialogs() { SetDialogRunner(previous); }
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    QStringList titles;

private:
    std::vector<Answer> answers;
    std::size_t next = 0;
    DialogRunner previous;
};

// Answers a dialog of the class through one of its buttons.
template <class Dialog, class Button>
ScriptedDialogs::Answer Press(Button* Dialog::*button)
{
    return [button](QDialog& dialog) { (dynamic_cast<Dialog&>(dialog).*button)->click(); };
}

inline ScriptedDialogs::Answer Reject()
{
    return [](QDialog& dialog) { dialog.reject(); };
}

// Answers a file dialog with the file.
inline ScriptedDialogs::Answer ChooseFile(const QString& path)
{
    return [path](QDialog& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        files.selectFile(path);
        dialog.accept();
    };
}

// Answers an open dialog with several files of one folder, in the order given.
inline ScriptedDialogs::Answer ChooseFiles(const QStringList& paths)
{
    return [paths](QDialog& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        files.setDirectory(QFileInfo(paths.value(0)).absolutePath());
        QStringList quoted;
        for (const QString& path : paths)
            quoted << u'"' + QFileInfo(path).fileName() + u'"';
        files.selectFile(quoted.join(u' '));
        dialog.accept();
    };
}
