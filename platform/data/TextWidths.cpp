#include "platform/data/TextWidths.h"

#include <QRegularExpression>

namespace data {

namespace {

// The end of the quoted text that starts at i (its closing quote), a doubled quote or a backslash
// escape taken as part of it.
qsizetype quoteEnd(const QString& s, qsizetype i) {
    const QChar q = s[i];
    for (qsizetype j = i + 1; j < s.size(); ++j) {
        if (s[j] == '\\' && q != '`') {
            ++j;
        } else if (s[j] == q) {
            if (j + 1 < s.size() && s[j + 1] == q) ++j;
            else return j;
        }
    }
    return s.size() - 1;
}

bool isQuote(QChar c) { return c == '\'' || c == '"' || c == '`'; }

// The closing parenthesis of the one at open.
qsizetype closing(const QString& s, qsizetype open) {
    int depth = 0;
    for (qsizetype i = open; i < s.size(); ++i) {
        if (isQuote(s[i])) i = quoteEnd(s, i);
        else if (s[i] == '(') ++depth;
        else if (s[i] == ')' && --depth == 0) return i;
    }
    return -1;
}

// The parts of s[from, to) between commas outside parentheses and quotes.
QStringList splitTop(const QString& s, qsizetype from, qsizetype to) {
    QStringList parts;
    int depth = 0;
    qsizetype start = from;
    for (qsizetype i = from; i < to; ++i) {
        if (isQuote(s[i])) i = quoteEnd(s, i);
        else if (s[i] == '(') ++depth;
        else if (s[i] == ')') --depth;
        else if (s[i] == ',' && depth == 0) {
            parts << s.mid(start, i - start);
            start = i + 1;
        }
    }
    parts << s.mid(start, to - start);
    return parts;
}

// The first place from `from` on, outside parentheses and quotes, where a word matching `word` starts;
// the end of s when there is none.
qsizetype topLevelWord(const QString& s, qsizetype from, const QRegularExpression& word) {
    int depth = 0;
    for (qsizetype i = from; i < s.size(); ++i) {
        if (isQuote(s[i])) i = quoteEnd(s, i);
        else if (s[i] == '(') ++depth;
        else if (s[i] == ')') --depth;
        else if (depth == 0 && s[i].isLetter() && (i == 0 || !(s[i - 1].isLetterOrNumber() || s[i - 1] == '_' || s[i - 1] == '.')) &&
                 word.match(QStringView(s).mid(i, 9)).hasMatch())
            return i;
    }
    return s.size();
}

int marks(const QString& s) {
    int n = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (isQuote(s[i])) i = quoteEnd(s, i);
        else if (s[i] == '?') ++n;
    }
    return n;
}

QString bare(QString name) {
    name = name.trimmed();
    const qsizetype dot = name.lastIndexOf('.');
    if (dot >= 0) name = name.mid(dot + 1);
    name.remove('`');
    return name.trimmed();
}

void takeValue(const QString& part, const QString& column, BoundColumns& b) {
    if (part.trimmed() == "?") {
        b.at.push_back(column);
        return;
    }
    for (int n = marks(part); n > 0; --n) b.at.push_back(QString());
}

void splitName(const QString& name, BoundColumns& b) {
    const QStringList parts = name.split('.');
    b.table = bare(parts.last());
    if (parts.size() > 1) b.database = bare(parts.first());
}

}  // namespace

BoundColumns boundColumns(const QString& sql) {
    static const QString name = QStringLiteral("(`[^`]+`|[A-Za-z0-9_$]+)(\\s*\\.\\s*(`[^`]+`|[A-Za-z0-9_$]+))?");
    static const QRegularExpression insert(
        "^\\s*(INSERT|REPLACE)\\s+((LOW_PRIORITY|DELAYED|HIGH_PRIORITY|IGNORE)\\s+)*(INTO\\s+)?" + name + "\\s*\\(",
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression values("\\G\\s*VALUES?\\s*", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression update(
        "^\\s*UPDATE\\s+((LOW_PRIORITY|IGNORE)\\s+)*" + name + "(\\s+(AS\\s+)?(?!SET\\b)[A-Za-z0-9_]+)?\\s+SET\\s+",
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression setEnd("^(WHERE|ORDER|LIMIT)\\b", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression select("\\G\\s*\\(?\\s*SELECT\\s+((ALL|DISTINCT|DISTINCTROW|STRAIGHT_JOIN)\\s+)*",
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression fromWord("^(FROM|WHERE|GROUP|HAVING|ORDER|LIMIT|UNION)\\b",
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression assignment("^\\s*(`[^`]+`|[A-Za-z0-9_$.]+)\\s*=\\s*\\?\\s*$");

    BoundColumns b;
    if (const QRegularExpressionMatch m = insert.match(sql); m.hasMatch()) {
        const qsizetype open = m.capturedEnd() - 1;
        const qsizetype close = closing(sql, open);
        if (close < 0) return {};
        QStringList columns;
        for (const QString& c : splitTop(sql, open + 1, close)) columns << bare(c);
        const QRegularExpressionMatch v = values.match(sql, close + 1, QRegularExpression::NormalMatch,
                                                       QRegularExpression::AnchorAtOffsetMatchOption);
        splitName(m.captured(5) + m.captured(6), b);
        if (!v.hasMatch()) {
            // INSERT ... SELECT: the select list's items go to the columns in turn, up to its FROM.
            const QRegularExpressionMatch s = select.match(sql, close + 1, QRegularExpression::NormalMatch,
                                                           QRegularExpression::AnchorAtOffsetMatchOption);
            if (!s.hasMatch()) return {};
            const qsizetype from = s.capturedEnd();
            const qsizetype to = topLevelWord(sql, from, fromWord);
            const QStringList parts = splitTop(sql, from, to);
            for (int k = 0; k < parts.size(); ++k) takeValue(parts[k], k < columns.size() ? columns[k] : QString(), b);
            return b;
        }
        qsizetype i = v.capturedEnd();
        while (i < sql.size() && sql[i] == '(') {
            const qsizetype end = closing(sql, i);
            if (end < 0) return {};
            const QStringList parts = splitTop(sql, i + 1, end);
            for (int k = 0; k < parts.size(); ++k) takeValue(parts[k], k < columns.size() ? columns[k] : QString(), b);
            i = end + 1;
            while (i < sql.size() && sql[i].isSpace()) ++i;
            if (i < sql.size() && sql[i] == ',') ++i;
            while (i < sql.size() && sql[i].isSpace()) ++i;
        }
        return b;
    }
    if (const QRegularExpressionMatch m = update.match(sql); m.hasMatch()) {
        splitName(m.captured(3) + m.captured(4), b);
        const qsizetype from = m.capturedEnd();
        // The SET list ends at the first WHERE, ORDER or LIMIT outside parentheses and quotes.
        const qsizetype to = topLevelWord(sql, from, setEnd);
        for (const QString& part : splitTop(sql, from, to)) {
            const QRegularExpressionMatch a = assignment.match(part);
            if (a.hasMatch()) b.at.push_back(bare(a.captured(1)));
            else takeValue(part, QString(), b);
        }
        return b;
    }
    return {};
}

bool fits(const TextWidth& w, const QString& text, qint64* length) {
    if (w.limit < 0) return true;
    // Most texts are short: counted exactly only when they could be too long.
    if (!w.bytes && text.size() <= w.limit) {
        if (length) *length = text.size();
        return true;
    }
    auto size = [&](const QString& t) { return w.bytes ? qint64(t.toUtf8().size()) : qint64(t.toUcs4().size()); };
    const qint64 n = size(text);
    if (length) *length = n;
    if (n <= w.limit) return true;
    // Blanks cut from the end lose nothing, and the server says nothing of them in any mode.
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == ' ') --end;
    return end < text.size() && size(text.left(end)) <= w.limit;
}

}  // namespace data
