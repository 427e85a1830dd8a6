#pragma once

#include <QDialog>

#include "label/TVeltropBoxData.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "設定": the style, captions, shown items, fonts, point sizes and date pattern of box labels.
// The style decides two boxes: the title is chosen only for the framed style with a title row (the
// first framed style never shows it, the frameless one always does), and trim marks only for the
// frameless style. Everything typed is kept as typed; nothing is refused.
class TBoxLabelSetupDialog : public QDialog {
    Q_OBJECT
public:
    explicit TBoxLabelSetupDialog(QWidget* owner);

    // The document's setup into the controls, after the font lists are read afresh; "free2" shows
    // as the frameless item and any unknown style as the first.
    void FillControls(const TVeltropBoxData& document);
    // The controls into the document's setup. The grey depth box counts as clear; a size that is
    // no integer gives 18, 12 and 10 for title, survey name and the others.
    void ReadControls(TVeltropBoxData& document) const;

    // Applies the style rule to the title and trim-mark boxes for the chosen style item.
    void TypeRadiosClick();

    // Items 0 "枠線を付けて表示(タイプ1)", 1 "(タイプ2)", 2 "枠線無し表示", by id.
    QGroupBox* TypeRadios;
    QButtonGroup* TypeButtons;
    QGroupBox* ItemNameGroup;
    QCheckBox* TitleCheck;
    QLineEdit* TitleEdit;
    QLineEdit* SurveyEdit;
    QLineEdit* SiteEdit;
    QCheckBox* DepthCheck;
    QLineEdit* DepthEdit;
    QCheckBox* DateCheck;
    QLineEdit* DateEdit;
    QCheckBox* CompanyCheck;
    QLineEdit* CompanyEdit;
    QCheckBox* PageNumberCheck;
    QLineEdit* PageNumberEdit;
    QCheckBox* ShowTombowCheck;
    QGroupBox* FontGroup;
    QComboBox* ItemFontNameCombo;
    QComboBox* DataFontNameCombo;
    QComboBox* TitleFontPointCombo;
    QComboBox* SurveyFontPointCombo;
    QComboBox* OtherFontPointCombo;
    QGroupBox* DateFormatGroup;
    QComboBox* DateFormatCombo;
    QLabel* DateSample;
    QPushButton* OkButton;
    QPushButton* CancelButton;
};

// Runs the dialog over the box document; true when the user confirmed and the setup was written,
// false with the document untouched otherwise.
bool ExecuteBoxLabelSetupDialog(QWidget* owner, TVeltropBoxData& document);
