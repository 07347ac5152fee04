#pragma once
// The line mechanics the store transaction forms share over their StoreLines: the duplicate notice,
// the checks a line entry runs in its form's order, adding or rewriting the line, taking a line back
// by a double-click and removing it with "X". What a form does differently (its columns, which checks
// run, where the focus goes) is the form's own data.
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

#include "platform/ui/FlexGrid.h"

class QLineEdit;

namespace ui {
class FormBase;
}

namespace stores {

class StoreLines;

// The item columns every transaction form's grid begins with: "Sr#", then code, type, description,
// unit, per pack, the hidden sale and purchase prices, stock, quantity, serial and remark (1 to 11).
std::vector<ui::FlexGrid::Heading> itemColumns(int stockWidth, int remarksWidth);
// The stored line columns behind item columns 1 to 11.
const QStringList& itemLineColumns();

// The end of a line's entry: Enter in the serial box goes to the remark, a serial box left empty
// reads "-", and Enter in the remark (an empty one reading "-") enters the line.
void lineEndRoad(ui::FormBase* form, QLineEdit* serialNo, QLineEdit* remark, std::function<void()> enter);
// A double-click on that grid row takes its line back into the boxes (cells 1 onwards, in order);
// the cells taken back, none when the row gives no line (rowToTakeBack).
QStringList takeBackInto(StoreLines& lines, int gridRow, const std::vector<QLineEdit*>& boxes);

// One check of a line entry: false refuses the line (after its own message).
using EntryCheck = std::function<bool()>;
// The checks in order; the first refusal ends them. True when every check passed.
bool runChecks(const std::vector<EntryCheck>& checks);

// The first checks of every transaction form's entry, in order: the duplicate notice for the found
// code, "Can not add row", and the remark "-" when empty.
std::vector<EntryCheck> firstEntryChecks(const StoreLines& lines, const QLineEdit* code, const QLineEdit* type,
                                         const QLineEdit* quantity, QLineEdit* remark);

// The notice that the code already stands on a line (code compared upper-cased): the code followed
// by " already entered at sr no " and the line. A notice only: the entry goes on.
void ChkDupItem(const StoreLines& lines, const QString& code);
// "Can not add row" without a found item, its type, or a quantity typed as a number (plain decimal:
// "1,000" and "1,5" are none).
bool canAddRow(const QString& code, const QString& type, const QString& quantity);
// "Stock is not avialable" when the quantity's number (the typed number that is written) exceeds the
// stock shown; equal passes.
bool stockAvailable(const QString& stock, const QString& quantity);

// Before a save writes its lines: each of these cells (column, caption) of every line holds the
// number it is written as; else the refusal naming the line and the column ("Qty of line 2 must be a
// number: "1,5" is not one. Nothing was saved.") and false.
bool linesHoldNumbers(const StoreLines& lines, const std::vector<std::pair<int, QString>>& columns);

// The cells (1 onwards) as a new line, or over the line taken back.
void enterLine(StoreLines& lines, const QStringList& cells);
// The line a double-click on that grid row takes back: 0 outside rows 1 to LineCount, and while
// another line is taken back (so no emptied line can stay in a document).
int rowToTakeBack(const StoreLines& lines, int gridRow);
// "X": removes the line taken back and numbers the rest again; "Select Row Firstly" when none is.
void removeTakenLine(StoreLines& lines);

}  // namespace stores
