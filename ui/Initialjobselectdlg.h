#pragma once

#include <QDialog>
#include <QString>

#include "label/TBasicVeltropData.h"

class QGroupBox;
class QLabel;
class QPushButton;

// "作業の選択": what the program starts with: a new sheet of either label kind, or an existing label
// document chosen in the open-file dialog. It creates, loads and changes nothing itself.
class TInitialJobSelectDialog : public QDialog {
    Q_OBJECT
public:
    explicit TInitialJobSelectDialog(QWidget* owner);

    void SelSptButtonClick();
    void SelBoxButtonClick();
    // Asks for an existing label document; a file accepted closes the dialog with OK, a cancelled
    // open-file dialog leaves it open.
    void OpenButtonClick();

    // The chosen document's full path; empty for a new sheet.
    QString FileName;
    TLabelKind LabelKind = SampleBottleLabels;

    QLabel* MsgLabel;
    QGroupBox* InitialGroup;
    QLabel* SelTypeLabel;
    QPushButton* SelSptButton;
    QPushButton* SelBoxButton;
    QGroupBox* OpenGroup;
    QPushButton* OpenButton;
    QPushButton* CancelButton;
};

// Runs the start dialog. True when the user chose: fileName empty and kind 0 ("標本瓶") or 1
// ("土質標本箱") for a new sheet, or fileName set (kind 0, whatever the file) for a document to open.
// False, both left untouched, when the dialog was closed without a choice. Either way the owner's
// window is made the active one afterwards.
bool ExecuteInitialJobSelectDialog(QWidget* owner, QString& fileName, int& kind);
