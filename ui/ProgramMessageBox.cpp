#include "ui/ProgramMessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QSpacerItem>
#include <utility>

#include "ui/DialogRunner.h"
#include "ui/WindowCentring.h"

namespace {

// Room beside the title for what the window manager draws there: the icon and its buttons.
constexpr int TitleBarFurniture = 120;

// A box as narrow as a short text would leave the window manager no room for the whole title:
// the box is made at least as wide as the title in a bold face and the title bar's buttons.
void KeepTitleWhole(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    QFont bold = box.font();
    bold.setBold(true);
    const int width = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + TitleBarFurniture;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
        grid->columnCount());
}

}  // namespace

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
    KeepTitleWhole(*this);
}

QMessageBox::StandardButton ProgramMessageBox::Run()
{
    RunDialog(*this);
    return standardButton(clickedButton());
}
