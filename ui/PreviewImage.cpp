/*
 * A widget that paints the bitmap it holds at its top-left corner over grey and turns mouse events
 * into signals. LeftPressed pairs a left press with its release, so Clicked fires only when both
 * happen on this widget.
 */
#include "ui/PreviewImage.h"

#include <QMouseEvent>
#include <QPainter>

TPreviewImage::TPreviewImage(QWidget* parent) : QWidget(parent)
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    // paintEvent fills the whole rectangle itself, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(64, 64);
}

void TPreviewImage::SetBitmap(const QImage& bitmap)
{
    Bitmap = bitmap;
    update();
}

void TPreviewImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Until the first painting the image shows the preview's background.
    painter.fillRect(rect(), QColor(0xC0, 0xC0, 0xC0));
    painter.drawImage(0, 0, Bitmap);
}

void TPreviewImage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit Resized();
}

void TPreviewImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        LeftPressed = true;
    QWidget::mousePressEvent(event);
}

void TPreviewImage::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    emit MouseReleased(position);
    // A release outside the widget, or one with no left press on it, gives no click.
    const bool click = event->button() == Qt::LeftButton && LeftPressed && rect().contains(position);
    if (event->button() == Qt::LeftButton)
        LeftPressed = false;
    if (click)
        emit Clicked(position);
}
