/*
 * Lets child windows run the main window's commands without holding a pointer to it. Each function
 * walks the Qt parent chain from the given object to the first one that implements
 * TMainFormCommands and calls one of its methods. With no such ancestor, or a null owner, nothing
 * happens. The file commands all pass through RunOnMainForm, each with its own TFileCommand value.
 */
#include "ui/Cnveltropmain.h"

#include <QWidget>

namespace {

TMainFormCommands* MainFormOf(QObject* owner)
{
    // The walk starts at owner itself, so the main form can pass itself, and it stops at the first
    // match going upward.
    for (QObject* object = owner; object; object = object->parent())
        if (auto* commands = dynamic_cast<TMainFormCommands*>(object))
            return commands;
    return nullptr;
}

void RunOnMainForm(QWidget* owner, TFileCommand command)
{
    if (TMainFormCommands* mainForm = MainFormOf(owner))
        mainForm->RunFileCommand(command);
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

void MainFormNew(QWidget* owner)
{
    RunOnMainForm(owner, TFileCommand::New);
}

void MainFormLoad(QWidget* owner)
{
    RunOnMainForm(owner, TFileCommand::Load);
}

void MainFormSave(QWidget* owner)
{
    RunOnMainForm(owner, TFileCommand::Save);
}

void MainFormSaveAs(QWidget* owner)
{
    RunOnMainForm(owner, TFileCommand::SaveAs);
}

void MainFormImportBoringManagement(QWidget* owner)
{
    RunOnMainForm(owner, TFileCommand::ImportBoringManagement);
}

void MainFormImportBoringXml(QWidget* owner)
{
    RunOnMainForm(owner, TFileCommand::ImportBoringXml);
}

void MainFormImportBedFiles(QWidget* owner)
{
    RunOnMainForm(owner, TFileCommand::ImportBedFiles);
}
