#include "platform/report/Read.h"

#include "platform/report/Progress.h"

namespace report {

namespace {

class Into final : public data::RowSink {
public:
    explicit Into(RowSet& set) : set_(set), progress_(QStringLiteral("Reading the report's rows")) {}
    void begin(const QStringList& columns, int rows) override {
        set_ = RowSet();
        set_.columns = columns;
        set_.reserve(rows);
        total_ = rows;
    }
    void row(QVariantList& values) override {
        set_.append(values);
        // Rows handed over as the server sends them come without their number.
        if ((set_.size() & 1023) == 0)
            progress_.step(total_ < 0 ? QStringLiteral("%1 rows read").arg(set_.size())
                                      : QStringLiteral("%1 of %2 rows read").arg(set_.size()).arg(total_),
                           set_.size(), total_);
    }

private:
    RowSet& set_;
    Progress progress_;
    int total_ = -1;
};

}  // namespace

RowSet readRows(data::Connection& conn, const QString& sql, const QVariantList& params) {
    RowSet set;
    {
        Into into(set);
        conn.Query(sql, params, into);
    }
    set.squeeze();
    return set;
}

}  // namespace report
