/*
 * Builds the new-sheet dialog that offers the two label kinds as buttons; each button stores its
 * kind in LabelKind and accepts the dialog. ExecuteSelectLabelTypeDialog runs it through the
 * dialog runner and returns the stored kind, which keeps its initial sample-bottle value when the
 * box is closed without a button.
 */
#include "ui/Selectlabeltypedlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/DialogRunner.h"
#include "ui/FormFont.h"

TSelectLabelTypeDialog::TSelectLabelTypeDialog(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("新規作成"));
    // The custom hint shows only the listed parts, a title bar and a close button, so there is no
    // minimize or maximize.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetFormFont(*this);

    Label1 = new QLabel(QStringLiteral("作成するラベルの種類を選択してください"), this);
    SelSptButton = new QPushButton(QStringLiteral("標本瓶"), this);
    SelBoxButton = new QPushButton(QStringLiteral("土質標本箱"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SelSptButton);
    buttons->addWidget(SelBoxButton);
    auto* page = new QVBoxLayout(this);
    page->addWidget(Label1);
    page->addLayout(buttons);
    // The fixed size constraint sizes the dialog to its label and buttons and stops the user
    // resizing it.
    page->setSizeConstraint(QLayout::SetFixedSize);

    connect(SelSptButton, &QPushButton::clicked, this, &TSelectLabelTypeDialog::SelSptButtonClick);
    connect(SelBoxButton, &QPushButton::clicked, this, &TSelectLabelTypeDialog::SelBoxButtonClick);
}

void TSelectLabelTypeDialog::SelSptButtonClick()
{
    LabelKind = SampleBottleLabels;
    accept();
}

void TSelectLabelTypeDialog::SelBoxButtonClick()
{
    LabelKind = SpecimenBoxLabels;
    accept();
}

int ExecuteSelectLabelTypeDialog(QWidget* owner)
{
    TSelectLabelTypeDialog dialog(owner);
    RunDialog(dialog);
    // The runner's result is not looked at: LabelKind alone tells the kind, and closing the box
    // leaves it at its default.
    return dialog.LabelKind;
}
