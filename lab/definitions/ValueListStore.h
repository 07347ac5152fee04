#pragma once
// The statements of the laboratory's short value lists: the coded result values (Lab_Combo, a value
// per row under its Combo ID) and the units (lab_units). Keys are the highest ID plus one, read at the
// insert; the table's unique ID refuses a key another workstation took meanwhile. All run on
// core::MainConn with bound values; failures are raised as rt::RuntimeError for the form's handler.
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace lab {

// Which table a list keeps its values in.
struct ValueTable {
    const char* table;       // as the statements name it
    const char* textColumn;  // the value's wording
    bool hasComboId;         // values belong to a numbered list (CombID)
    const char* orderBy;     // the order of the listing
};
const ValueTable& comboValues();  // Lab_Combo
const ValueTable& unitValues();   // lab_units

struct ListValue {
    qint64 id = 0;
    QVariant comboId;  // the list's number; null for units
    QString text;
    int dsable = 0;
};

// Which enabled values a listing shows.
struct ValueFilter {
    enum Kind { All, OneList, TextContains } kind = All;
    int comboId = 0;  // OneList
    QString text;     // TextContains: LIKE '%' + text + '%', its own wildcards kept
};

// The workstation clock as the forms stamp Edate with it ("yyyy-mm-dd hh:mm:ss").
QString WorkstationTime();

class ValueListStore {
public:
    explicit ValueListStore(const ValueTable& t) : t_(t) {}
    const ValueTable& table() const { return t_; }

    double MaxId() const;  // -1 for an empty table
    std::optional<ListValue> Find(qint64 id) const;
    std::vector<ListValue> Enabled(const ValueFilter& filter) const;
    // Inserts v under the highest ID plus one read now, enabled, stamped; returns the ID taken.
    qint64 Insert(const ListValue& v, const QString& eby, const QString& edate) const;
    // Rewrites the row of that ID (its text, list, Dsable 0 and the stamp). A missing row is an
    // error, as writing into an empty recordset was.
    void Update(qint64 id, const ListValue& v, const QString& eby, const QString& edate) const;

private:
    const ValueTable& t_;
};

}  // namespace lab
