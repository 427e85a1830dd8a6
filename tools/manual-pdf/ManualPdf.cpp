// Build-time tool: turns the user's manual from Markdown into the A4 PDF shipped beside the program.
// Usage: manual-pdf <manual.md> <output.pdf>

#include <QColor>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QScreen>
#include <QAbstractTextDocumentLayout>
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

// The page a point of the laid-out document falls on.
int PageAt(qreal y, qreal pageHeight)
{
    return static_cast<int>(y / pageHeight);
}

// The first block of what a heading introduces: the block after it, or for a table the first
// row under the table's head, since a head row alone says nothing either.
QTextBlock TextUnder(const QTextBlock& heading)
{
    const QTextBlock next = heading.next();
    if (QTextTable* table = QTextCursor(next).currentTable(); table && table->rows() > 1)
        return table->cellAt(1, 0).firstCursorPosition().block();
    return next;
}

// The last line of a block, for the page of a line.
constexpr int LastLine = -1;

// The page a line of a block starts on (LastLine: its last line). A line that would cross the foot
// of a page is moved down to the next page inside its block, so the block's own top may lie a page
// earlier.
int PageOfLine(const QTextBlock& block, int line)
{
    const QTextDocument* manual = block.document();
    // Asking for the block's place lays it out; only then are its lines there to count and read.
    const qreal blockTop = manual->documentLayout()->blockBoundingRect(block).top();
    const QTextLayout* layout = block.layout();
    const int index = line == LastLine ? layout->lineCount() - 1 : line;
    const qreal lineTop = index >= 0 && index < layout->lineCount() ? layout->lineAt(index).y() : 0.0;
    return PageAt(blockTop + lineTop, manual->pageSize().height());
}

// The heading that opens the run of headings this one ends: a heading directly under another
// heads the same text, so they move together.
QTextBlock RunStart(QTextBlock heading)
{
    while (heading.previous().isValid() && heading.previous().blockFormat().headingLevel() > 0)
        heading = heading.previous();
    return heading;
}

bool StartsPage(const QTextBlock& block)
{
    return block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
}

// The first heading that ends its page, the first line of its text on the next: null when there is
// none. A run that starts a page already is passed over: a second break would move nothing, and
// the search would not end.
QTextBlock LoneHeading(const QTextDocument& manual)
{
    for (QTextBlock block = manual.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0 || !block.next().isValid() || StartsPage(RunStart(block)))
            continue;
        if (PageOfLine(block, LastLine) < PageOfLine(TextUnder(block), 0))
            return block;
    }
    return QTextBlock();
}

// Starts each heading that would stay alone at the foot of a page on the next page, together with
// the headings directly above it. A break moves everything after it, so the pages are looked at
// again after each.
void KeepHeadingsWithTheirText(QTextDocument& manual)
{
    for (QTextBlock heading = LoneHeading(manual); heading.isValid(); heading = LoneHeading(manual)) {
        const QTextBlock first = RunStart(heading);
        QTextBlockFormat format = first.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(first).setBlockFormat(format);
        // The layout would otherwise leave what follows a table unplaced after the change.
        manual.markContentsDirty(0, manual.characterCount());
    }
}

// The layout takes lengths (margins, paddings) in screen pixels and scales them to the writer;
// the page size is in the writer's own pixels.
qreal ScreenDpi()
{
    return QGuiApplication::primaryScreen()->logicalDotsPerInchY();
}

// Lays the manual out on the writer's pages with a margin of 2 cm.
void Typeset(QTextDocument& manual, QPdfWriter& pdf)
{
    manual.documentLayout()->setPaintDevice(&pdf);
    const qreal margin = 2.0 / 2.54 * ScreenDpi();
    QTextFrameFormat frame = manual.rootFrame()->frameFormat();
    frame.setMargin(margin);
    manual.rootFrame()->setFrameFormat(frame);
    manual.setPageSize(QSizeF(pdf.width(), pdf.height()));
    KeepHeadingsWithTheirText(manual);
}

// Draws the laid-out pages, each numbered in its bottom margin on the right.
bool Print(QTextDocument& manual, QPdfWriter& pdf)
{
    const QSizeF page = manual.pageSize();
    const QFontMetricsF metrics(manual.defaultFont(), &pdf);
    const qreal margin = manual.rootFrame()->frameFormat().bottomMargin() * pdf.resolution() / ScreenDpi();
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    for (int index = 0; index < manual.pageCount(); ++index) {
        if (index > 0)
            pdf.newPage();
        painter.save();
        painter.translate(0, -index * page.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, index * page.height(), page.width(), page.height());
        manual.documentLayout()->draw(&painter, context);
        painter.restore();
        const QString number = QString::number(index + 1);
        painter.setFont(QFont(manual.defaultFont(), &pdf));
        painter.drawText(QPointF(page.width() - margin - metrics.horizontalAdvance(number),
                             page.height() - margin + metrics.ascent() + pdf.resolution() * 5 / 72.0),
            number);
    }
    return painter.end();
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
    Typeset(manual, pdf);
    if (!Print(manual, pdf) || !QFile::exists(arguments[2])) {
        std::fprintf(stderr, "manual-pdf: cannot write %s\n", qPrintable(arguments[2]));
        return 1;
    }
    return 0;
}
