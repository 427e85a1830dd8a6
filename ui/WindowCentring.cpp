#include "ui/WindowCentring.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double FirstStartHeightShare = 0.85;
// A4 is 210 mm wide and 297 mm high.
constexpr double PageWidthPerHeight = 210.0 / 297.0;

// The window an input event went to; a pop-up menu stands for the window it drops from.
QWidget* WindowOfInput(QObject* receiver)
{
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget)
        return nullptr;
    QWidget* window = widget->window();
    while (window->windowType() == Qt::Popup && window->parentWidget())
        window = window->parentWidget()->window();
    return window;
}

// Keeps the windows the user last pressed a key or a mouse button in, the latest last, for as long
// as they live. Window managers differ in which window they make active, and without one none is:
// the press itself says where the user is looking. When a dialog closes, the window it was over is
// again the latest one still shown.
class InputWindowTracker : public QObject {
public:
    using QObject::QObject;

    QWidget* LatestShown() const
    {
        for (auto window = windows.rbegin(); window != windows.rend(); ++window)
            if (*window && (*window)->isVisible())
                return *window;
        return nullptr;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
        // A key that a shortcut takes reaches the window as this event only.
        case QEvent::ShortcutOverride:
        // Closing a window is work in it, by the close button of its frame too: the window
        // manager draws that button, and no press reaches the program.
        case QEvent::Close:
            Note(WindowOfInput(watched));
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Note(QWidget* window)
    {
        if (!window)
            return;
        std::erase_if(windows, [window](const QPointer<QWidget>& kept) { return !kept || kept == window; });
        windows.emplace_back(window);
    }

    std::vector<QPointer<QWidget>> windows;
};

InputWindowTracker* Tracker()
{
    static QPointer<InputWindowTracker> tracker;
    if (!tracker && qApp) {
        tracker = new InputWindowTracker(qApp);
        qApp->installEventFilter(tracker);
    }
    return tracker;
}

// The program's main window: the shown window that no other window owns.
QWidget* ShownUnownedWindow()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto main = std::find_if(windows.begin(), windows.end(), [](const QWidget* window) {
        return window->windowType() == Qt::Window && !window->parentWidget() && window->isVisible();
    });
    return main != windows.end() ? *main : nullptr;
}

void CentreOverSeenWindow(QDialog& dialog)
{
    QWidget* seen = WindowInUse(dialog.parentWidget());
    if (seen == &dialog)
        seen = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    if (!seen || seen == &dialog)
        return;
    const QRect target = SeenFrameGeometry(*seen);
    QScreen* screen = QGuiApplication::screenAt(target.center());
    if (!screen)
        screen = seen->screen();
    if (!screen)
        return;
    // The dialog's frame is not known before it is mapped: it gets the decoration of the window
    // under it. Until then a move puts the dialog's inside, not its frame, where asked: the part of
    // the decoration's left and top that the dialog does not know yet is added to the position.
    const QSize decoration = seen->frameGeometry().size() - seen->geometry().size();
    const QPoint decorationTopLeft = seen->geometry().topLeft() - seen->frameGeometry().topLeft();
    const QPoint knownTopLeft = dialog.geometry().topLeft() - dialog.frameGeometry().topLeft();
    const QPoint frame = CentredPosition(dialog.size() + decoration, target, screen->availableGeometry());
    dialog.move(frame + decorationTopLeft - knownTopLeft);
}

// Centres its dialog once, on the first show.
class CentreOnFirstShow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || event->spontaneous())
            return false;
        auto& dialog = static_cast<QDialog&>(*watched);
        dialog.removeEventFilter(this);
        deleteLater();
        // The dialog's own show handling settles its size (a message box fits itself to its text
        // there), so it runs first; the move after it overrides Qt's centring on the owner.
        static_cast<QObject&>(dialog).event(event);
        CentreOverSeenWindow(dialog);
        return true;
    }
};

}  // namespace

QRect FirstStartGeometry(const QRect& available)
{
    const int height = static_cast<int>(std::lround(available.height() * FirstStartHeightShare));
    const int width = std::min(available.width(), static_cast<int>(std::lround(height * PageWidthPerHeight)));
    QRect geometry(0, 0, width, height);
    geometry.moveCenter(available.center());
    return geometry;
}

QWidget* WindowInUse(const QWidget* owner)
{
    if (InputWindowTracker* tracker = Tracker())
        if (QWidget* latest = tracker->LatestShown())
            return latest;
    if (owner)
        return owner->window();
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return ShownUnownedWindow();
}

QRect SeenFrameGeometry(const QWidget& window)
{
    const Qt::WindowStates state = window.windowState();
    QScreen* screen = window.screen();
    if (screen && (state & Qt::WindowFullScreen))
        return screen->geometry();
    if (screen && (state & Qt::WindowMaximized))
        return screen->availableGeometry();
    return window.frameGeometry();
}

QPoint CentredPosition(const QSize& frameSize, const QRect& target, const QRect& available)
{
    int left = target.left() + (target.width() - frameSize.width()) / 2;
    int top = target.top() + (target.height() - frameSize.height()) / 2;
    left = std::max(std::min(left, available.left() + available.width() - frameSize.width()), available.left());
    top = std::max(std::min(top, available.top() + available.height() - frameSize.height()), available.top());
    return QPoint(left, top);
}

void FollowUserInput()
{
    Tracker();
}

void CentreWhenShown(QDialog& dialog)
{
    FollowUserInput();
    dialog.installEventFilter(new CentreOnFirstShow(&dialog));
}
