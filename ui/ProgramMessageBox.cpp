#include "ui/ProgramMessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <utility>

#include "ui/DialogRunner.h"
#include "ui/WindowCentring.h"

ProgramMessageBox::ProgramMessageBox(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons)
    : QMessageBox(WindowInUse(nullptr))
{
    setWindowTitle(QApplication::applicationDisplayName());
    setIcon(icon);
    setTextFormat(Qt::PlainText);
    setText(text);
    setStandardButtons(buttons);
    const std::pair<QMessageBox::StandardButton, const char16_t*> captions[] = {
        {QMessageBox::Yes, u"はい"}, {QMessageBox::No, u"いいえ"}, {QMessageBox::Cancel, u"キャンセル"}};
    for (const auto& [button, caption] : captions)
        if (QAbstractButton* shown = this->button(button))
            shown->setText(QString::fromUtf16(caption));
}

QMessageBox::StandardButton ProgramMessageBox::Run()
{
    RunDialog(*this);
    return standardButton(clickedButton());
}
