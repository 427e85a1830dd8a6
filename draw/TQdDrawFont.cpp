#include <QFontMetricsF>
#include <QHash>
#include <algorithm>

#include "draw/Qddrawbase.h"

namespace {

// Stored face names stay as the files hold them; these installed families draw them.
struct FaceFamily {
    QString Face;
    QString Family;
};

const std::array<FaceFamily, 4>& FaceFamilies()
{
    static const std::array<FaceFamily, 4> table{{
        {QStringLiteral(u"ＭＳ 明朝"), QStringLiteral("IPAMincho")},
        {QStringLiteral(u"ＭＳ ゴシック"), QStringLiteral("IPAGothic")},
        {QStringLiteral(u"ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")},
        // The face of the program's windows.
        {QStringLiteral("MS UI Gothic"), QStringLiteral("IPAPGothic")},
    }};
    return table;
}

// Pixel sizes beyond this are not glyphs anyone can print, and cost the rasterizer dearly.
constexpr int LargestPixelSize = 30000;
constexpr int ReferencePixelSize = 1000;

// A face's proportions per pixel of size: ascent plus descent, and the average character width.
struct FaceProportions {
    double CellHeight = 1.0;
    double AverageWidth = 0.5;
};

// Measured once per face and style on the user-interface thread.
FaceProportions ProportionsOf(const QFont& font)
{
    static QHash<QString, FaceProportions> cache;
    const QString key = font.family() + QLatin1Char('|') + QString::number(font.weight()) + QString::number(font.italic());
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    QFont probe(font);
    probe.setPixelSize(ReferencePixelSize);
    probe.setStretch(QFont::Unstretched);
    const QFontMetricsF metrics(probe);
    FaceProportions proportions;
    const double cell = (metrics.ascent() + metrics.descent()) / ReferencePixelSize;
    if (cell > 0.1)
        proportions.CellHeight = cell;
    const double average = metrics.averageCharWidth() / ReferencePixelSize;
    if (average > 0.01)
        proportions.AverageWidth = average;
    cache.insert(key, proportions);
    return proportions;
}

} // namespace

bool IsVerticalFace(const QString& faceName)
{
    return faceName.startsWith(QLatin1Char('@'));
}

QString FontFamilyOfFace(const QString& faceName)
{
    const QString face = IsVerticalFace(faceName) ? faceName.mid(1) : faceName;
    for (const auto& entry : FaceFamilies()) {
        if (entry.Face == face)
            return entry.Family;
    }
    return face;
}

void TQdDrawFont::CopyFields(const TQdDrawFont& other)
{
    FaceName = other.FaceName;
    Height = other.Height;
    WidthRatio = other.WidthRatio;
    Bold = other.Bold;
    Italic = other.Italic;
    Underline = other.Underline;
    Escapement = other.Escapement;
}

void TQdDrawFont::AssignFont(const QFont& font)
{
    FaceName = font.family();
    Height = FontHeightOfPoints(font.pointSizeF());
    WidthRatio = 100;
    Bold = font.bold();
    Italic = font.italic();
    Underline = font.underline();
    Escapement = 0;
}

void TQdDrawFont::CreateHandle()
{
    Handle.reset();
    auto font = std::make_unique<QFont>(FontFamilyOfFace(FaceName));
    font->setWeight(Bold ? QFont::Bold : QFont::Normal);
    font->setItalic(Italic);
    font->setUnderline(Underline);
    // The same outlines on screen, in pictures and on paper: no hinting, no kerning.
    font->setHintingPreference(QFont::PreferNoHinting);
    font->setKerning(false);

    // A negative height is the character height without internal leading; zero a default one.
    const double cell = Height == 0 ? FontCellHeight(250) : std::abs(static_cast<double>(Height));
    const FaceProportions proportions = ProportionsOf(*font);
    const double pixels = Height < 0 ? cell : cell / proportions.CellHeight;
    font->setPixelSize(std::clamp(static_cast<int>(pixels), 1, LargestPixelSize));

    // The stored faces were drawn with a cell as tall as their em, so a width is measured
    // against the face's average width for an em of the cell height: ratio 99 is then just
    // narrower than ratio 100, whatever the installed face's leading.
    const int averageWidth = FontAverageWidth(Height, WidthRatio);
    if (averageWidth > 0) {
        const double natural = proportions.AverageWidth * cell;
        font->setStretch(std::clamp(static_cast<int>(averageWidth * 100.0 / natural), 1, 4000));
    }
    Handle = std::move(font);
}
