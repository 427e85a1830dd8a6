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
#include <QSet>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <climits>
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
        // A table the layout splits inside a row taller than a page still shows its head row above
        // the rest.
        format.setHeaderRowCount(1);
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

QTextFormat::PageBreakFlags BreakBefore(bool before)
{
    return before ? QTextFormat::PageBreak_AlwaysBefore : QTextFormat::PageBreak_Auto;
}

void SetPageBreakBefore(QTextBlock block, bool before)
{
    QTextBlockFormat format = block.blockFormat();
    format.setPageBreakPolicy(BreakBefore(before));
    QTextCursor(block).setBlockFormat(format);
}

// After a change of page breaks: the layout would otherwise leave what follows a table unplaced.
void LayOutAgain(QTextDocument& manual)
{
    manual.markContentsDirty(0, manual.characterCount());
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

// The page the first line of a row starts on, and the page its last line ends on.
int FirstPageOfRow(const QTextTable& table, int row)
{
    int page = INT_MAX;
    for (int column = 0; column < table.columns(); ++column)
        page = std::min(page, PageOfLine(table.cellAt(row, column).firstCursorPosition().block(), 0));
    return page;
}

int LastPageOfRow(const QTextTable& table, int row)
{
    int page = 0;
    for (int column = 0; column < table.columns(); ++column)
        page = std::max(page, PageOfLine(table.cellAt(row, column).lastCursorPosition().block(), LastLine));
    return page;
}

// The first row below the head row that does not end on the page the head row starts on; the
// row count when the whole table stands on one page.
int FirstRowPastFirstPage(const QTextTable& table)
{
    const int firstPage = FirstPageOfRow(table, 0);
    for (int row = 1; row < table.rows(); ++row) {
        if (LastPageOfRow(table, row) > firstPage)
            return row;
    }
    return table.rows();
}

// The headings directly above a table, which move with it: null when text stands above it.
QTextBlock HeadingsAbove(const QTextTable& table)
{
    const QTextBlock above = table.cellAt(0, 0).firstCursorPosition().block().previous();
    if (!above.isValid() || above.blockFormat().headingLevel() == 0)
        return QTextBlock();
    return RunStart(above);
}

// Moves a table to the top of the next page, with the headings directly above it.
void SetPageBreakBefore(QTextTable& table, bool before)
{
    if (const QTextBlock headings = HeadingsAbove(table); headings.isValid()) {
        SetPageBreakBefore(headings, before);
        return;
    }
    QTextTableFormat format = table.format();
    format.setPageBreakPolicy(BreakBefore(before));
    table.setFormat(format);
}

bool StartsPage(const QTextTable& table)
{
    if (const QTextBlock headings = HeadingsAbove(table); headings.isValid())
        return StartsPage(headings);
    return table.format().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
}

void CopyRow(const QTextTable& from, int fromRow, QTextTable& to, int toRow)
{
    for (int column = 0; column < from.columns(); ++column) {
        const QTextTableCell source = from.cellAt(fromRow, column);
        QTextTableCell target = to.cellAt(toRow, column);
        target.setFormat(source.format());
        QTextCursor text = source.firstCursorPosition();
        text.setPosition(source.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        QTextCursor place = target.firstCursorPosition();
        place.setBlockFormat(source.firstCursorPosition().blockFormat());
        place.insertFragment(text.selection());
    }
}

// Ends a table before a row and goes on with that row on the next page, under a copy of the head
// row. The continuation is a table of its own, so that the break falls between rows: the layout
// would move a row of several lines down line by line and leave part of it behind.
void ContinueOnNextPage(QTextTable& table, int row)
{
    QTextCursor after(table.document());
    after.setPosition(table.lastPosition() + 1);
    QTextTableFormat format = table.format();
    format.setPageBreakPolicy(BreakBefore(true));
    // One edit, so that the layout follows once rather than after every cell.
    after.beginEditBlock();
    QTextTable* rest = after.insertTable(table.rows() - row + 1, table.columns(), format);
    CopyRow(table, 0, *rest, 0);
    for (int from = row; from < table.rows(); ++from)
        CopyRow(table, from, *rest, from - row + 1);
    table.removeRows(row, table.rows() - row);
    after.endEditBlock();
}

// Keeps the tables whole where they fit on a page and breaks the others between rows, each part
// under the head row. What is left to look at is remembered across the passes, so that the search
// ends: a table that has proved longer than a page is not moved again, and one whose head row and
// first row alone are taller than a page is left as the layout splits it.
class TableBreaks
{
public:
    // The first table, by its place in the manual, that runs onto a later page and can still be
    // mended: null when there is none.
    QTextTable* FirstToMend(QTextDocument& manual) const
    {
        QTextTable* first = nullptr;
        for (QTextFrame* frame : manual.rootFrame()->childFrames()) {
            auto* table = qobject_cast<QTextTable*>(frame);
            if (!table || Unmendable.contains(table) || FirstRowPastFirstPage(*table) == table->rows())
                continue;
            if (!first || table->firstPosition() < first->firstPosition())
                first = table;
        }
        return first;
    }

    // A table that would fit whole on a fresh page moves there; a longer one, or one that starts
    // a page already, is broken before the first row that leaves the page.
    void Mend(QTextTable& table)
    {
        const int row = FirstRowPastFirstPage(table);
        // The head row alone at the foot of a page says nothing: the table moves whatever its length.
        if (!StartsPage(table) && (row == 1 || !LongerThanAPage.contains(&table))) {
            SetPageBreakBefore(table, true);
            LayOutAgain(*table.document());
            if (row > 1 && FirstRowPastFirstPage(table) < table.rows()) {
                SetPageBreakBefore(table, false);
                LayOutAgain(*table.document());
                LongerThanAPage.insert(&table);
            }
            return;
        }
        if (row > 1) {
            ContinueOnNextPage(table, row);
            LayOutAgain(*table.document());
            return;
        }
        Unmendable.insert(&table);
    }

private:
    QSet<const QTextTable*> LongerThanAPage;
    QSet<const QTextTable*> Unmendable;
};

// Starts each heading that would stay alone at the foot of a page on the next page, together with
// the headings directly above it, and keeps tables whole or breaks them between rows. A break
// moves everything after it, so the pages are looked at again after each, from the first fault on.
void Paginate(QTextDocument& manual)
{
    TableBreaks tables;
    for (;;) {
        const QTextBlock heading = LoneHeading(manual);
        QTextTable* table = tables.FirstToMend(manual);
        if (table && (!heading.isValid() || table->firstPosition() < heading.position())) {
            tables.Mend(*table);
        } else if (heading.isValid()) {
            SetPageBreakBefore(RunStart(heading), true);
            LayOutAgain(manual);
        } else {
            return;
        }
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
    Paginate(manual);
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
