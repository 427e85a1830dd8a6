/*
 * Builds the print-settings dialog, with a printer combo, fixed paper and orientation labels, a
 * page-range choice, and copies with collation. ExecuteLabelPrintDialog builds it from the
 * previous TPrintChoice and gives it the current page and page count through SetPages.
 * OkButtonClick refuses a specified range that ends before it starts. On acceptance, ApplySettings
 * writes the printer, copies, collation and the resolved page range back to the caller.
 */
#include "ui/Labelprintdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include "base/MessageSink.h"
#include "ui/DialogRunner.h"
#include "ui/PageNumberText.h"

const QString PdfPrinterName = QStringLiteral("PDFファイルに出力");

// The PDF entry always sits at index 0, followed by every printer Qt reports, in Qt's order.
QStringList LabelPrinterNames()
{
    QStringList names{PdfPrinterName};
    for (const QPrinterInfo& printer : QPrinterInfo::availablePrinters())
        names << printer.printerName();
    return names;
}

namespace {

// The printer a first print offers: the system's default, else the PDF entry.
QString FirstOfferedPrinter()
{
    // Empty when the system has no default printer.
    const QString system = QPrinterInfo::defaultPrinterName();
    return system.isEmpty() ? PdfPrinterName : system;
}

// The input method is turned off so keystrokes reach the digit-only validator directly. Empty text
// passes the validator and is handed to PageNumberOfText along with 1 or PageCount.
QLineEdit* PageNumberEdit(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    edit->setFixedWidth(48);
    return edit;
}

}  // namespace

TLabelPrintDialog::TLabelPrintDialog(QWidget* owner, const TPrintChoice& choice, bool portrait)
    : QDialog(owner), Printers(LabelPrinterNames())
{
    setObjectName(QStringLiteral("LabelPrintDialog"));
    setWindowTitle(QStringLiteral("印刷設定"));

    auto* printerGroup = new QGroupBox(QStringLiteral("プリンター情報"), this);
    PrinterNameCombo = new QComboBox(printerGroup);
    // The list shows the last printer first; the combo index and the printer index mirror.
    for (qsizetype i = Printers.size() - 1; i >= 0; --i)
        PrinterNameCombo->addItem(Printers[i]);
    // Worked example: with Printers [PDF, A, B], the combo shows B, A, PDF, and choosing A (index
    // 1) selects combo row 3 - 1 - 1 = 1.
    const QString printer = choice.Printer.isEmpty() ? FirstOfferedPrinter() : choice.Printer;
    // A remembered printer that no longer exists gives indexOf -1, which is raised to 0. That
    // selects the PDF entry, which is the combo's last row.
    const qsizetype printerIndex = std::max<qsizetype>(0, Printers.indexOf(printer));
    PrinterNameCombo->setCurrentIndex(static_cast<int>(Printers.size() - 1 - printerIndex));
    // These are display only: the paper is always A4, and the orientation is whatever the caller
    // passes.
    PaperSizeEdit = new QLabel(QStringLiteral("A4"), printerGroup);
    DirectionEdit = new QLabel(portrait ? QStringLiteral("縦") : QStringLiteral("横"), printerGroup);
    auto* printerGrid = new QGridLayout(printerGroup);
    printerGrid->addWidget(new QLabel(QStringLiteral("プリンター名:"), printerGroup), 0, 0);
    printerGrid->addWidget(PrinterNameCombo, 0, 1, 1, 3);
    printerGrid->addWidget(new QLabel(QStringLiteral("用紙サイズ:"), printerGroup), 1, 0);
    printerGrid->addWidget(PaperSizeEdit, 1, 1);
    printerGrid->addWidget(new QLabel(QStringLiteral("印刷方向:"), printerGroup), 1, 2);
    printerGrid->addWidget(DirectionEdit, 1, 3);
    printerGrid->setColumnStretch(1, 1);
    printerGrid->setColumnStretch(3, 1);

    auto* rangeGroup = new QGroupBox(QStringLiteral("印刷範囲"), this);
    // This is a placeholder until SetPages supplies the real page count.
    PagesLabel = new QLabel(QStringLiteral("1 - 1 ページ"), rangeGroup);
    PrintAllRadio = new QRadioButton(QStringLiteral("すべて(&A)"), rangeGroup);
    PrintAllRadio->setChecked(true);
    PrintCurrentRadio = new QRadioButton(QStringLiteral("表示中のページ(&C)"), rangeGroup);
    PrintSelectedPagesRadio = new QRadioButton(QStringLiteral("ページ指定(&S)"), rangeGroup);
    PageFromEdit = PageNumberEdit(rangeGroup);
    PageToEdit = PageNumberEdit(rangeGroup);
    auto* fromLabel = new QLabel(QStringLiteral("ページから(&F)"), rangeGroup);
    // Buddies let the &F and &T mnemonics move focus into the page edits.
    fromLabel->setBuddy(PageFromEdit);
    auto* toLabel = new QLabel(QStringLiteral("ページまで(&T)"), rangeGroup);
    toLabel->setBuddy(PageToEdit);
    auto* spanRow = new QHBoxLayout;
    spanRow->addWidget(PrintSelectedPagesRadio);
    spanRow->addWidget(PageFromEdit);
    spanRow->addWidget(fromLabel);
    spanRow->addWidget(PageToEdit);
    spanRow->addWidget(toLabel);
    spanRow->addStretch();
    auto* rangeLayout = new QVBoxLayout(rangeGroup);
    rangeLayout->addWidget(PagesLabel);
    rangeLayout->addWidget(PrintAllRadio);
    rangeLayout->addWidget(PrintCurrentRadio);
    rangeLayout->addLayout(spanRow);

    auto* copiesGroup = new QGroupBox(QStringLiteral("印刷部数"), this);
    NumCopiesEdit = new QSpinBox(copiesGroup);
    NumCopiesEdit->setRange(1, 9999);
    // A stored count below 1, such as 0, starts the spin box at 1; the range also keeps any count
    // at or below 9999.
    NumCopiesEdit->setValue(std::max(1, choice.Copies));
    NumCopiesEdit->setAlignment(Qt::AlignRight);
    auto* copiesLabel = new QLabel(QStringLiteral("部数(&C):"), copiesGroup);
    copiesLabel->setBuddy(NumCopiesEdit);
    CollateCheck = new QCheckBox(QStringLiteral("部単位で印刷(&X)"), copiesGroup);
    CollateCheck->setChecked(choice.Collate);
    auto* copiesLayout = new QHBoxLayout(copiesGroup);
    copiesLayout->addWidget(copiesLabel);
    copiesLayout->addWidget(NumCopiesEdit);
    copiesLayout->addWidget(CollateCheck);
    copiesLayout->addStretch();

    OkButton = new QPushButton(QStringLiteral("Ok"), this);
    // Enter also goes through OkButtonClick, so the range check cannot be skipped.
    OkButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("キャンセル"), this);
    connect(OkButton, &QPushButton::clicked, this, &TLabelPrintDialog::OkButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(printerGroup);
    layout->addWidget(rangeGroup);
    layout->addWidget(copiesGroup);
    layout->addLayout(buttons);
}

// Must be called before the dialog runs, because PageTo and the "all" range read PageCount and the
// current-page choice reads CurrentPage.
void TLabelPrintDialog::SetPages(int currentPage, int pageCount)
{
    CurrentPage = currentPage;
    PageCount = pageCount;
    PagesLabel->setText(QStringLiteral("1 - %1ページ").arg(pageCount));
}

int TLabelPrintDialog::PageFrom() const
{
    return PageNumberOfText(PageFromEdit->text(), 1);
}

int TLabelPrintDialog::PageTo() const
{
    return PageNumberOfText(PageToEdit->text(), PageCount);
}

void TLabelPrintDialog::OkButtonClick()
{
    // Only the specified-pages mode is checked. From 5 to 3 shows the message and keeps the dialog
    // open, and an empty "to" field stands for PageCount.
    if (PrintSelectedPagesRadio->isChecked() && PageTo() < PageFrom()) {
        ShowMessageBox(QStringLiteral("ページの指定が間違っています"));
        return;
    }
    accept();
}

void TLabelPrintDialog::ApplySettings(TPrintChoice& choice, int& first, int& last) const
{
    // Undoes the reversed order: combo row 0 maps to the last printer. A row of -1 gives
    // Printers.size(), which is out of range, so value() returns the PDF entry.
    const int printerIndex = static_cast<int>(Printers.size()) - 1 - PrinterNameCombo->currentIndex();
    choice.Printer = Printers.value(printerIndex, PdfPrinterName);
    choice.Copies = NumCopiesEdit->value();
    choice.Collate = CollateCheck->isChecked();
    // The current page prints alone, a specified range takes the two edits, and otherwise every
    // page from 1 to PageCount prints.
    if (PrintCurrentRadio->isChecked()) {
        first = last = CurrentPage;
    } else if (PrintSelectedPagesRadio->isChecked()) {
        first = PageFrom();
        last = PageTo();
    } else {
        first = 1;
        last = PageCount;
    }
}

// first and last carry the current page and the page count in, and the chosen range out. A cancel
// leaves them and choice unchanged.
bool ExecuteLabelPrintDialog(QWidget* owner, TPrintChoice& choice, bool portrait, int& first, int& last)
{
    TLabelPrintDialog dialog(owner, choice, portrait);
    dialog.SetPages(first, last);
    if (RunDialog(dialog) != QDialog::Accepted)
        return false;
    dialog.ApplySettings(choice, first, last);
    return true;
}
