#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QDialog;
class QWidget;

// Where the program's windows open: the main window on its first start, and every dialog over
// the window the user is looking at when it opens.

// The main window's rectangle when no placement is stored: tall enough for one A4 page (about
// 85 % of the available height), of the page's proportion, centred in the available area.
QRect FirstStartGeometry(const QRect& available);

// Starts watching which window the user presses keys and buttons in, for WindowInUse; main()
// calls it once the application exists, and the first dialog run starts it where main() did not.
void FollowUserInput();

// The window the user is working in, which a box or dialog opening now belongs over: the latest
// window the user pressed a key or a mouse button in or closed (a menu counts as the window it
// drops from) that is still shown, so that a dialog closed gives way to the window it was over;
// else the window of `owner`; else the active window; else the program's main window once shown.
// Null when there is none.
QWidget* WindowInUse(const QWidget* owner);

// The frame rectangle the window has on the screen, or will have once a maximise or full screen
// that was asked for and not yet carried out takes effect.
QRect SeenFrameGeometry(const QWidget& window);

// The top-left corner of a frame of the given size centred on `target`, moved as little as
// needed to lie inside `available` (its top-left corner kept visible when it cannot fit).
QPoint CentredPosition(const QSize& frameSize, const QRect& target, const QRect& available);

// Puts the dialog, when it is shown and its size is settled, centred on WindowInUse of its
// owner. RunDialog does this for every dialog it runs.
void CentreWhenShown(QDialog& dialog);
