// Build-time tool: turns the user's manual from Markdown into the A4 PDF shipped beside the program.
// Usage: manual-pdf <manual.md> <output.pdf>

#include <QColor>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <cstdio>

namespace {

// Air above the headings and inside the tables, which the plain Markdown layout packs tight.
void SpaceOut(QTextDocument& manual)
{
    for (QTextBlock block = manual.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 0)
            continue;
        QTextBlockFormat format = block.blockFormat();
        format.setTopMargin(level <= 2 ? 14 : 8);
        format.setBottomMargin(4);
        QTextCursor(block).setBlockFormat(format);
    }
    for (QTextFrame* frame : manual.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        QTextTableFormat format = table->format();
        format.setBorderCollapse(true);
        format.setBorder(1);
        format.setBorderBrush(QColor(0x80, 0x80, 0x80));
        format.setCellSpacing(0);
        format.setCellPadding(3);
        format.setTopMargin(4);
        format.setBottomMargin(6);
        table->setFormat(format);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Laying text out needs a platform, never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: manual-pdf <manual.md> <output.pdf>\n");
        return 2;
    }
    QFile source(arguments[1]);
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "manual-pdf: cannot read %s\n", qPrintable(arguments[1]));
        return 1;
    }

    QTextDocument manual;
    QFont text(QStringLiteral("IPAPGothic"));
    text.setPointSizeF(10.5);
    manual.setDefaultFont(text);
    manual.setMarkdown(QString::fromUtf8(source.readAll()));
    SpaceOut(manual);

    QPdfWriter pdf(arguments[2]);
    // The document keeps a margin of 2 cm of its own on every page and numbers the pages in it.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    pdf.setResolution(300);
    pdf.setTitle(QStringLiteral("QBヴェルトロップ マニュアル"));
    pdf.setCreator(QStringLiteral("QBヴェルトロップ"));
    manual.print(&pdf);
    if (!QFile::exists(arguments[2])) {
        std::fprintf(stderr, "manual-pdf: cannot write %s\n", qPrintable(arguments[2]));
        return 1;
    }
    return 0;
}
