/*
 * Sets a window's font to the family FontFamilyOfFace gives for "MS UI Gothic", at 13 pixels.
 */
#include "ui/FormFont.h"

#include <QFont>
#include <QWidget>

#include "draw/Qddrawbase.h"

void SetFormFont(QWidget& form)
{
    QFont font(FontFamilyOfFace(QStringLiteral("MS UI Gothic")));
    font.setPixelSize(13);
    form.setFont(font);
}
