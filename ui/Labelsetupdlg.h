#pragma once

#include <QDialog>

#include "label/TVeltropData.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "設定": the captions, shown items, fonts, point size and date pattern of sample-bottle labels.
// The survey, site, depth and N-value items are always printed: their check boxes are hidden and
// they are stored as shown. Everything typed is kept as typed; nothing is refused.
class TLabelSetupDialog : public QDialog {
    Q_OBJECT
public:
    explicit TLabelSetupDialog(QWidget* owner);

    // The document's label setup into the controls, after the font lists are read afresh.
    void FillControls(const TVeltropData& document);
    // The controls into the document's label setup. A size that is no integer gives 10.
    void ReadControls(TVeltropData& document) const;

    QGroupBox* ItemNameGroup;
    QLineEdit* SurveyEdit;
    QLineEdit* SiteEdit;
    QLineEdit* DepthEdit;
    QLineEdit* NValueEdit;
    QLineEdit* LayerEdit;
    QLineEdit* DateEdit;
    QLineEdit* CompanyEdit;
    QCheckBox* SurveyCheck;
    QCheckBox* SiteCheck;
    QCheckBox* DepthCheck;
    QCheckBox* NValueCheck;
    QCheckBox* LayerCheck;
    QCheckBox* DateCheck;
    QCheckBox* CompanyCheck;
    QGroupBox* FontGroup;
    QComboBox* ItemFontNameCombo;
    QComboBox* DataFontNameCombo;
    QComboBox* FontPointCombo;
    QGroupBox* DateFormatGroup;
    QComboBox* DateFormatCombo;
    QLabel* DateSample;
    QPushButton* OkButton;
    QPushButton* CancelButton;
};

// Runs the dialog over the bottle document; true when the user confirmed and the label setup was
// written, false with the document untouched otherwise.
bool ExecuteLabelSetupDialog(QWidget* owner, TVeltropData& document);
