/*
 * Builds the about dialog and shows it on demand. The constructor lays out a sunken panel holding
 * two centred labels, with a single OK button under it that accepts the dialog. ShowAboutBox makes
 * the box on the stack and sets both labels before RunDialog, so the constructor's placeholder
 * texts are never on screen.
 */
#include "ui/About.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/DialogRunner.h"

TAboutBox::TAboutBox(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("バージョン情報"));

    AboutPanel = new QFrame(this);
    AboutPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    AboutPanel->setLineWidth(2);
    AboutPanel->setMinimumWidth(260);
    ProductName = new QLabel(QStringLiteral("製品名: "), AboutPanel);
    Version = new QLabel(QStringLiteral("バージョン"), AboutPanel);
    // Each label keeps the width of its text and sits in the middle of the panel.
    auto* panel = new QVBoxLayout(AboutPanel);
    panel->setContentsMargins(16, 24, 16, 24);
    panel->setSpacing(16);
    panel->addWidget(ProductName, 0, Qt::AlignHCenter);
    panel->addWidget(Version, 0, Qt::AlignHCenter);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    // A stretch on each side of the button keeps it in the middle of the row, whatever the
    // dialog's width.
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addStretch();

    auto* page = new QVBoxLayout(this);
    page->addWidget(AboutPanel);
    page->addLayout(buttons);
    // SetFixedSize gives the dialog its layout's size hint and stops the user from resizing it, so
    // a longer title widens the window instead of clipping.
    page->setSizeConstraint(QLayout::SetFixedSize);
}

QString ShortVersionText(const QString& version)
{
    const QStringList fields = version.split(QLatin1Char('.'));
    // A version without a dot splits into a single field and comes back as it was: "7" gives "7",
    // and "" also splits into one empty field.
    if (fields.size() < 2)
        return version;
    return fields[0] + QLatin1Char('.') + fields[1];
}

void ShowAboutBox(QWidget* owner, const QString& title)
{
    TAboutBox box(owner);
    box.Version->setText(QStringLiteral("version ") + ShortVersionText(QCoreApplication::applicationVersion()));
    box.ProductName->setText(title);
    RunDialog(box);
}
