#pragma once

#include <QImage>
#include <QWidget>

// The preview's image: shows the bitmap the main window painted, pixel for pixel, and reports its
// resizing, every mouse release and the left-button clicks in its own client pixels. The right
// button asks for the context menu.
class TPreviewImage : public QWidget {
    Q_OBJECT
public:
    explicit TPreviewImage(QWidget* parent);

    void SetBitmap(const QImage& bitmap);
    const QImage& GetBitmap() const { return Bitmap; }

signals:
    void Resized();
    void MouseReleased(QPoint position);
    // A left-button press and release both on the image.
    void Clicked(QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage Bitmap;
    bool LeftPressed = false;
};
