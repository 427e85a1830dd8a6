#include "ui/Cnveltropmain.h"

#include <QWidget>

namespace {

TMainFormCommands* MainFormOf(QObject* owner)
{
    for (QObject* object = owner; object; object = object->parent())
        if (auto* commands = dynamic_cast<TMainFormCommands*>(object))
            return commands;
    return nullptr;
}

}  // namespace

void MainFormApplyPaperSetup(QWidget* owner, const TPaperSetup& paper)
{
    if (TMainFormCommands* mainForm = MainFormOf(owner))
        mainForm->ApplyPaperSetup(paper);
}

void MainFormRedraw(QWidget* owner)
{
    if (TMainFormCommands* mainForm = MainFormOf(owner))
        mainForm->RedrawPreview();
}
