#pragma once

#include <QDialog>

#include "label/TBasicVeltropData.h"

class QLabel;
class QPushButton;

// "新規作成": the label kind of a new sheet. There is no cancel: the close box means "標本瓶".
class TSelectLabelTypeDialog : public QDialog {
    Q_OBJECT
public:
    explicit TSelectLabelTypeDialog(QWidget* owner);

    void SelSptButtonClick();
    void SelBoxButtonClick();

    TLabelKind LabelKind = SampleBottleLabels;

    QLabel* Label1;
    QPushButton* SelSptButton;
    QPushButton* SelBoxButton;
};

// Runs the dialog; the kind chosen, 0 after "標本瓶" or the close box, 1 after "土質標本箱".
int ExecuteSelectLabelTypeDialog(QWidget* owner);
