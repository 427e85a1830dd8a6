/*
 * Builds the start dialog, which offers two buttons for a new sheet of either label kind, one that
 * runs the open-data file dialog, and a close button. Each choice handler writes its result into
 * FileName and LabelKind and then accepts. ExecuteInitialJobSelectDialog runs the dialog through
 * RunDialog and copies those two fields out to the caller only when it was accepted. Closing
 * rejects, so the caller's variables keep whatever they held before.
 */
#include "ui/Initialjobselectdlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/DialogRunner.h"
#include "ui/FileDialogs.h"
#include "ui/FormFont.h"

TInitialJobSelectDialog::TInitialJobSelectDialog(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("作業の選択"));
    SetFormFont(*this);

    MsgLabel = new QLabel(QStringLiteral("作業を選択してください"), this);

    InitialGroup = new QGroupBox(QStringLiteral("新規作成"), this);
    SelTypeLabel = new QLabel(QStringLiteral("作成するラベルの種類を選択してください"), InitialGroup);
    SelSptButton = new QPushButton(QStringLiteral("標本瓶"), InitialGroup);
    SelBoxButton = new QPushButton(QStringLiteral("土質標本箱"), InitialGroup);
    auto* kindButtons = new QHBoxLayout;
    kindButtons->addWidget(SelSptButton);
    kindButtons->addWidget(SelBoxButton);
    auto* initial = new QVBoxLayout(InitialGroup);
    initial->addWidget(SelTypeLabel);
    initial->addLayout(kindButtons);

    OpenGroup = new QGroupBox(QStringLiteral("既存のファイルを開く"), this);
    OpenButton = new QPushButton(QStringLiteral("ファイルの読み込み"), OpenGroup);
    auto* open = new QHBoxLayout(OpenGroup);
    open->addWidget(OpenButton);

    CancelButton = new QPushButton(QStringLiteral("閉じる"), this);
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(CancelButton);

    auto* page = new QVBoxLayout(this);
    page->addWidget(MsgLabel);
    page->addWidget(InitialGroup);
    page->addWidget(OpenGroup);
    page->addLayout(closing);

    connect(SelSptButton, &QPushButton::clicked, this, &TInitialJobSelectDialog::SelSptButtonClick);
    connect(SelBoxButton, &QPushButton::clicked, this, &TInitialJobSelectDialog::SelBoxButtonClick);
    connect(OpenButton, &QPushButton::clicked, this, &TInitialJobSelectDialog::OpenButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TInitialJobSelectDialog::SelSptButtonClick()
{
    // Cleared because an empty FileName is what tells the caller a new sheet was chosen rather
    // than a document.
    FileName.clear();
    LabelKind = SampleBottleLabels;
    accept();
}

void TInitialJobSelectDialog::SelBoxButtonClick()
{
    FileName.clear();
    LabelKind = SpecimenBoxLabels;
    accept();
}

void TInitialJobSelectDialog::OpenButtonClick()
{
    // A cancelled file dialog gives empty text, and the start dialog then stays open so the user
    // can choose again.
    const QString chosen = ExecuteOpenFileDialog(this, FileDialogSpec(TFileDialog::OpenData));
    if (chosen.isEmpty())
        return;
    // LabelKind is not set here; it keeps its initial SampleBottleLabels whatever kind the chosen
    // file holds, so the caller must learn the kind from the file.
    FileName = chosen;
    accept();
}

bool ExecuteInitialJobSelectDialog(QWidget* owner, QString& fileName, int& kind)
{
    // The dialog lives on the stack and is destroyed on return, so its fields are copied out below
    // rather than referenced.
    TInitialJobSelectDialog dialog(owner);
    const int result = RunDialog(dialog);
    // A rejected dialog returns before either output is written, so fileName and kind stay
    // untouched.
    if (result != QDialog::Accepted)
        return false;
    fileName = dialog.FileName;
    kind = dialog.LabelKind;
    return true;
}
