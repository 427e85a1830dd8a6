#include "ui/GridClipboardText.h"

namespace {

bool NeedsQuotes(const QString& cell)
{
    return cell.startsWith(u'"') || cell.contains(u'\t') || cell.contains(u'\n') || cell.contains(u'\r');
}

bool EndsLine(QChar c)
{
    return c == u'\n' || c == u'\r';
}

// The quoted cell that starts at pos (on its opening quote), with pos moved past the closing
// quote; false, pos untouched, when no closing quote follows.
bool ReadQuotedCell(const QString& text, qsizetype& pos, QString& cell)
{
    QString value;
    for (qsizetype i = pos + 1; i < text.size(); ++i) {
        if (text[i] != u'"') {
            value.append(text[i]);
        } else if (i + 1 < text.size() && text[i + 1] == u'"') {
            value.append(u'"');
            ++i;
        } else {
            cell = value;
            pos = i + 1;
            return true;
        }
    }
    return false;
}

}  // namespace

QString JoinClipboardText(const QList<QStringList>& rows)
{
    QStringList lines;
    lines.reserve(rows.size());
    for (const QStringList& row : rows) {
        QStringList cells;
        cells.reserve(row.size());
        for (const QString& cell : row) {
            if (NeedsQuotes(cell))
                cells.append(u'"' + QString(cell).replace(u'"', QStringLiteral("\"\"")) + u'"');
            else
                cells.append(cell);
        }
        lines.append(cells.join(u'\t'));
    }
    return lines.join(QStringLiteral("\r\n"));
}

QList<QStringList> SplitClipboardText(const QString& text)
{
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    qsizetype pos = 0;
    while (pos < text.size()) {
        // A cell: quoted when it opens with a quote that is closed, plain up to a tab or line end.
        if (text[pos] == u'"' && ReadQuotedCell(text, pos, cell)) {
            while (pos < text.size() && text[pos] != u'\t' && !EndsLine(text[pos]))
                cell.append(text[pos++]);
        } else {
            const qsizetype start = pos;
            while (pos < text.size() && text[pos] != u'\t' && !EndsLine(text[pos]))
                ++pos;
            cell = text.mid(start, pos - start);
        }
        row.append(cell);
        if (pos < text.size() && text[pos] == u'\t') {
            ++pos;
            if (pos == text.size())
                row.append(QString());
            continue;
        }
        if (pos < text.size()) {
            if (text[pos] == u'\r' && pos + 1 < text.size() && text[pos + 1] == u'\n')
                ++pos;
            ++pos;
        }
        rows.append(row);
        row.clear();
    }
    if (!row.isEmpty())
        rows.append(row);
    return rows;
}
