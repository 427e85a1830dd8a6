#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The entry of the printer list that prints into a PDF file; always the first.
extern const QString PdfPrinterName;

// The printers a print can go to: the PDF entry first, then the system's printers.
QStringList LabelPrinterNames();

// What the main window keeps between prints of one run of the program.
struct TPrintChoice {
    // A name of LabelPrinterNames(). Empty until the first print dialog, which shows the system's
    // default printer, else the PDF entry: nothing waits for the print system before then.
    QString Printer;
    int Copies = 1;
    bool Collate = false;
};

// The dialog "印刷設定": the printer, the pages and the copies of one print.
class TLabelPrintDialog : public QDialog {
    Q_OBJECT
public:
    // portrait: the direction the pages print in, shown as fixed text.
    TLabelPrintDialog(QWidget* owner, const TPrintChoice& choice, bool portrait);

    void SetPages(int currentPage, int pageCount);
    // After Ok: the chosen printer, copies and collation into choice, the 1-based range into
    // first and last.
    void ApplySettings(TPrintChoice& choice, int& first, int& last) const;

    QComboBox* PrinterNameCombo;
    QLabel* PaperSizeEdit;
    QLabel* DirectionEdit;
    QLabel* PagesLabel;
    QRadioButton* PrintAllRadio;
    QRadioButton* PrintCurrentRadio;
    QRadioButton* PrintSelectedPagesRadio;
    QLineEdit* PageFromEdit;
    QLineEdit* PageToEdit;
    QSpinBox* NumCopiesEdit;
    QCheckBox* CollateCheck;
    QPushButton* OkButton;
    QPushButton* CancelButton;

private:
    void OkButtonClick();
    // The span of the two edits: an empty edit stands for the first or the last page.
    int PageFrom() const;
    int PageTo() const;

    QStringList Printers;
    int CurrentPage = 1;
    int PageCount = 1;
};

// Runs the dialog. On entry first is the page shown and last the number of pages; on Ok they
// hold the chosen range, choice holds the printer, copies and collation, and the result is true.
bool ExecuteLabelPrintDialog(QWidget* owner, TPrintChoice& choice, bool portrait, int& first, int& last);
