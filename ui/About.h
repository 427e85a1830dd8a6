#pragma once

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;

// "バージョン情報": the product's title and "version " with the major and minor number of the
// running program, both centred in a panel.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* owner);

    QFrame* AboutPanel;
    QLabel* ProductName;
    QLabel* Version;
    QPushButton* OKButton;
};

// The first two dot-separated fields of a version: "2.10.3.0" gives "2.10". A version without a
// dot is given whole, an empty one stays empty.
QString ShortVersionText(const QString& version);

// Shows the about box modally, owned by the window whose command asked for it, for the program's
// version (QCoreApplication::applicationVersion) under the given title.
void ShowAboutBox(QWidget* owner, const QString& title);
