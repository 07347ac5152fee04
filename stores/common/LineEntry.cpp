#include "stores/common/LineEntry.h"

#include <QLineEdit>

#include "platform/runtime/Numbers.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NumberBoxes.h"
#include "stores/common/StoreFormKit.h"
#include "stores/common/StoreLines.h"

namespace stores {

std::vector<ui::FlexGrid::Heading> itemColumns(int stockWidth, int remarksWidth) {
    using G = ui::FlexGrid;
    return {{"Sr#", 700, G::flexAlignCenterCenter},          {"Code", 1000, G::flexAlignLeftCenter},
            {"Item Type", 1500, G::flexAlignLeftCenter},     {"Item Description", 3400, G::flexAlignLeftCenter},
            {"Unit", 1000, G::flexAlignCenterCenter},        {"Per Pack", 1000, G::flexAlignCenterCenter},
            {"Sale Price", 0, G::flexAlignCenterCenter},     {"Pur Price", 0, G::flexAlignCenterCenter},
            {"Stock", stockWidth, G::flexAlignCenterCenter}, {"Qty", 800, G::flexAlignCenterCenter},
            {"Serail No", 1000, G::flexAlignCenterCenter},   {"Remarks", remarksWidth, G::flexAlignCenterCenter}};
}

const QStringList& itemLineColumns() {
    static const QStringList c = {"Code",     "ItmTyp", "itemDesc", "Unt",     "PrPck", "SLPRIC",
                                  "PurPrice", "RcQty",  "AcpQty",   "ItmSrNo", "Rmrk"};
    return c;
}

void lineEndRoad(ui::FormBase* form, QLineEdit* serialNo, QLineEdit* remark, std::function<void()> enter) {
    form->onEnter(serialNo, [remark] { remark->setFocus(); });
    onLeave(form, serialNo, [serialNo] {
        if (serialNo->text().isEmpty()) serialNo->setText("-");
    });
    form->onEnter(remark, [remark, enter = std::move(enter)] {
        if (remark->text().isEmpty()) remark->setText("-");
        enter();
    });
}

QStringList takeBackInto(StoreLines& lines, int gridRow, const std::vector<QLineEdit*>& boxes) {
    const int row = rowToTakeBack(lines, gridRow);
    if (!row) return {};
    const QStringList c = lines.takeBack(row, int(boxes.size()));
    for (size_t i = 0; i < boxes.size(); ++i) boxes[i]->setText(c.value(int(i) + 1));
    return c;
}

bool runChecks(const std::vector<EntryCheck>& checks) {
    for (const EntryCheck& c : checks)
        if (!c()) return false;
    return true;
}

std::vector<EntryCheck> firstEntryChecks(const StoreLines& lines, const QLineEdit* code, const QLineEdit* type,
                                         const QLineEdit* quantity, QLineEdit* remark) {
    return {
        [&lines, code] {
            if (!code->text().isEmpty()) ChkDupItem(lines, code->text());
            return true;
        },
        [code, type, quantity] { return canAddRow(code->text(), type->text(), quantity->text()); },
        [remark] {
            if (remark->text().isEmpty()) remark->setText("-");
            return true;
        },
    };
}

void ChkDupItem(const StoreLines& lines, const QString& code) {
    const QString upper = code.toUpper();
    for (int r = 1; r <= lines.count(); ++r) {
        if (lines.cell(r, 1).toUpper() == upper) {
            ui::MsgBox(code + " already entered at sr no " + QString::number(r));
            return;
        }
    }
}

bool canAddRow(const QString& code, const QString& type, const QString& quantity) {
    // The quantity is written as typed: "1,5" would be neither 1.5 nor 15 to the storekeeper's eye.
    if (code.isEmpty() || type.isEmpty() || quantity.isEmpty() || !rt::IsTypedNumber(quantity)) {
        ui::MsgBox("Can not add row", ui::vbInformation, "Velkor");
        return false;
    }
    return true;
}

bool stockAvailable(const QString& stock, const QString& quantity) {
    // The very number the line will write (canAddRow has taken it as a typed number).
    if (rt::Val(stock) < rt::ReadTypedNumber(quantity).value) {
        ui::MsgBox("Stock is not avialable", ui::vbInformation, "Velkor");
        return false;
    }
    return true;
}

bool linesHoldNumbers(const StoreLines& lines, const std::vector<std::pair<int, QString>>& columns) {
    for (int r = 1; r <= lines.count(); ++r)
        for (const auto& [col, caption] : columns)
            if (!ui::SavedNumber(lines.cell(r, col), nullptr, caption + " of line " + QString::number(r), rt::kDoubleColumn,
                                 std::nullopt, QStringLiteral("Velkor")))
                return false;
    return true;
}

void enterLine(StoreLines& lines, const QStringList& cells) {
    if (lines.editing()) lines.writeBack(cells);
    else lines.append(cells);
}

int rowToTakeBack(const StoreLines& lines, int gridRow) {
    if (lines.editing() || gridRow < 1 || gridRow > lines.count()) return 0;
    return gridRow;
}

void removeTakenLine(StoreLines& lines) {
    if (!lines.editing()) {
        ui::MsgBox("Select Row Firstly", ui::vbInformation, "Velkor");
        return;
    }
    lines.removeTaken();
}

}  // namespace stores
