#pragma once
// The service lines of the counter's voucher as the cashier entered them: the texts of the entry
// boxes, one line per service, numbered from 1. The counter's grid shows these lines; the save turns
// them into voucherdetail rows. One line at a time may be loaded back into the entry boxes for
// correction: it is blanked (so it does not meet itself in the duplicate check) until it is written
// back or removed.
#include <QList>
#include <QObject>
#include <QString>

namespace outdoor {

class VoucherLines : public QObject {
    Q_OBJECT
public:
    // The nine values of a line, in the grid's column order, as text.
    struct Line {
        QString srNo, srvType, service, rate, trials, trialDisc, disc, amount, drComs;
        QString column(int col) const;
        bool operator==(const Line&) const = default;
    };
    static constexpr int Columns = 9;
    // The most lines a voucher can number.
    static constexpr int MaxLines = 32767;

    explicit VoucherLines(QObject* parent = nullptr);

    int count() const { return int(lines_.size()); }
    bool isEmpty() const { return lines_.isEmpty(); }
    // Line `row`, 1 to count.
    const Line& at(int row) const;
    const QList<Line>& all() const { return lines_; }

    // Adds a line numbered count + 1; past MaxLines raises Overflow and nothing changes.
    void append(Line line);
    // Writes line `row` anew, numbered `row`.
    void replace(int row, Line line);
    // Removes line `row` and numbers the rest from 1 again.
    void remove(int row);
    // Every line replaced by these, kept as given (numbers included).
    void setAll(QList<Line> lines);
    void clear();
    // The number of the line naming that service (exact text), 0 when none.
    int find(const QString& service) const;

    // ---- the line loaded for correction ----
    bool editing() const { return editing_; }
    // The line last loaded for correction (kept after it was written back, as the counter did).
    int editRow() const { return editRow_; }
    // Loads line `row` for correction: it is blanked but for its number.
    void beginEdit(int row);
    void endEdit() { editing_ = false; }

signals:
    // Lines from `fromRow` on changed; the count may have changed too.
    void changed(int fromRow);

private:
    void checkRow(int row) const;
    QList<Line> lines_;
    bool editing_ = false;
    int editRow_ = 0;
};

}  // namespace outdoor
