#pragma once

class QDialog;
class QHBoxLayout;
class QPushButton;

// The row of the two buttons at the bottom right of a setup dialog: "設定" accepts the dialog,
// "キャンセル" rejects it.
QHBoxLayout* MakeSetCancelButtons(QDialog& dialog, QPushButton*& ok, QPushButton*& cancel);
