#pragma once

#include <QDialog>

#include "label/TVeltropData.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// "データ設定": how a bottle document turns penetration tests into label rows. The options reach
// the document only when the user confirms; applying them to the rows is the caller's work.
class TDataSetupDialog : public QDialog {
    Q_OBJECT
public:
    explicit TDataSetupDialog(QWidget* owner);

    // Puts the document's options into the controls.
    static void LoadOptions(TDataSetupDialog& dialog, const TVeltropData& document);
    // Writes the controls back into the document's options. "auto" is never written: the unit
    // is mm or cm; display_coef is left alone.
    static void SaveOptions(const TDataSetupDialog& dialog, TVeltropData& document);

    // The sample captions follow the unit chosen.
    void UnitRadioClick();

    // The treatment of a test that spans layers: items 0 to 3 by id.
    QGroupBox* ProcMultiLayerRadio;
    QButtonGroup* ProcMultiLayerItems;
    QGroupBox* DisplayNValueGroup;
    QCheckBox* OmitDenominatorCheck;
    QWidget* UnitTypePanel;
    QLabel* UnitTypeLabel;
    QRadioButton* UnitMMRadio;
    QRadioButton* UnitCMRadio;
    QWidget* NValueStylePanel;
    QLabel* NValueStyleLabel;
    QRadioButton* SimpleRadio;
    QRadioButton* WithTextRadio;
    QCheckBox* RejectAfterCheck;
    QPushButton* OkButton;
    QPushButton* CancelButton;
    QLabel* Label1;
    QLabel* Label2;
};

// Runs the dialog over the document; true when the user confirmed and the options were written,
// false with the document untouched otherwise.
bool ExecuteDataSetupDialog(QWidget* owner, TVeltropData& document);
