// The qualification block of the application entry: the entry line, the grid of lines and the two
// weighted parts of the aggregate.
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

#include "college/ApplicationEntry.h"
#include "college/ApplicationStore.h"
#include "core/services/FormHelpers.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"

using college::QualificationLine;

namespace {

QStringList cells(const QualificationLine& l) {
    return {l.srNo, l.qual, l.rollNo, l.regNo, l.year, l.inst, l.ttl, l.obtain, l.prAge};
}

}  // namespace

void ApplicationEntry::GridHead() {
    using H = ui::FlexGrid;
    FGrid->setHeadings({{"Sr#", 500, H::flexAlignCenterCenter},
                        {"Qualification", 1200, H::flexAlignLeftCenter},
                        {"Roll No", 1000, H::flexAlignLeftCenter},
                        {"Reg No", 1000, H::flexAlignLeftCenter},
                        {"Year", 800, H::flexAlignLeftCenter},
                        {"Institute", 2000, H::flexAlignLeftCenter},
                        {"Total", 700, H::flexAlignCenterCenter},
                        {"Obtain", 700, H::flexAlignCenterCenter},
                        {"%Age", 700, H::flexAlignCenterCenter}});
    lines_.clear();
    QualRowCount = 0;
    EditedRow = 0;
    RowEdited = 0;
}

void ApplicationEntry::MaticMarks() {
    // Refilling the list changes no text the percentage could follow.
    const QSignalBlocker hold(Text17);
    Text17->clear();
    ui::AddItems(Text17, {"2400", "1100", "1050", "1000", "950", "900", "850", "800"});
    Text17->setCurrentIndex(-1);
    Text17->setEditText(QString());
}

void ApplicationEntry::InsertMarks() {
    const QString q = ui::ComboText(CmbQual);
    if (q == QLatin1String("Matric")) {
        MaticMarks();
        ui::SelectText(Text17, "1100");
    } else if (q == QLatin1String("O Level")) {
        ui::SelectText(Text17, "900");
    } else if (q == QLatin1String("F.Sc") || q == QLatin1String("A Level") || q == QLatin1String("MCAT")) {
        ui::SelectText(Text17, "1100");
    } else if (q == QLatin1String("SAT II")) {
        ui::SelectText(Text17, "2400");
    } else if (q == QLatin1String("EITEA")) {
        ui::SelectText(Text17, "800");
    } else if (q == QLatin1String("NTS")) {
        ui::SelectText(Text17, QString());
    }
    FndPrcent();
}

void ApplicationEntry::FndPrcent() {
    const double total = rt::Val(ui::ComboText(Text17));
    if (total == 0) return;  // the division fails: the box keeps its text
    Text19->setText(rt::CStr(rt::Val(Text18->text()) * 100 / total));
}

QualificationLine ApplicationEntry::entryLine() const {
    return {QString(),           ui::ComboText(CmbQual), Text14->text(), Text15->text(), ui::ComboText(cmbYear),
            Text16->text(),      ui::ComboText(Text17),  Text18->text(), Text19->text()};
}

void ApplicationEntry::GridEntery() {
    try {
        // The marks make the percentage shown and the aggregate: "1,050" would be 1 in one and
        // 1050 in the other, so it is no number here.
        if (!rt::IsTypedNumber(ui::ComboText(Text17))) {
            ui::MsgBox("Invalid Number in marks", ui::vbInformation, "Velkor");
            return;
        }
        if (Text18->text().isEmpty() || !rt::IsTypedNumber(Text18->text())) return;
        if (ChkDupQual(ui::ComboText(CmbQual)) == 1) return;
        if (RowEdited == 0) Add2Grid();
        else Add2GridEdited();
        Formula7030();
    } catch (const std::exception& e) {
        showError(e);
    }
}

short ApplicationEntry::ChkDupQual(const QString& qual) {
    short flag = 0;
    for (int i = 1; i <= QualRowCount; ++i) {
        if (FGrid->TextMatrix(i, 1).toUpper() == qual.toUpper()) {
            ui::MsgBox(qual + " is already entered on sr no " + QString::number(i), ui::vbInformation, "Velkor");
            flag = 1;
        }
    }
    return flag;
}

void ApplicationEntry::Add2Grid() {
    QualificationLine l = entryLine();
    l.srNo = QString::number(QualRowCount + 1);
    FGrid->AddItem(cells(l));
    lines_.append(l);
    ++QualRowCount;
    RowEdited = 0;
    if (QualRowCount > 5) core::ScrollDown(FGrid);
}

void ApplicationEntry::Add2GridEdited() {
    QualificationLine l = entryLine();
    l.srNo = lines_[EditedRow - 1].srNo;
    const QStringList c = cells(l);
    for (int col = 1; col < 9; ++col) FGrid->setTextMatrix(EditedRow, col, c[col]);
    lines_[EditedRow - 1] = l;
    RowEdited = 0;
    if (QualRowCount > 5) core::ScrollDown(FGrid);
}

void ApplicationEntry::FGrid_DblClick() {
    if (FGrid->Row() < 1) return;
    if (RowEdited == 1) {
        ui::MsgBox("Row is already edited", ui::vbInformation, "Velkor");
        return;
    }
    EditRow();
}

void ApplicationEntry::EditRow() {
    EditedRow = FGrid->Row();
    const QualificationLine l = lines_.value(EditedRow - 1);
    // Each step that fails is skipped: a text that is no entry of a pick-only list leaves it as it is.
    ui::SelectText(CmbQual, l.qual);
    Text14->setText(l.rollNo);
    Text15->setText(l.regNo);
    ui::SelectText(cmbYear, l.year);
    Text16->setText(l.inst);
    ui::SelectText(Text17, l.ttl);
    Text18->setText(l.obtain);
    Text19->setText(l.prAge);
    QualificationLine blank;
    blank.srNo = l.srNo;
    for (int col = 1; col < 9; ++col) FGrid->setTextMatrix(EditedRow, col, QString());
    lines_[EditedRow - 1] = blank;
    RowEdited = 1;
    Formula7030();
}

void ApplicationEntry::CmdDeleteRow_Click() {
    if (RowEdited == 0) {
        ui::MsgBox("Select row firstly", ui::vbInformation, "Velkor");
        return;
    }
    if (QualRowCount == 1) {
        GridHead();
        Formula7030();
        return;
    }
    FGrid->RemoveItem(EditedRow);
    lines_.removeAt(EditedRow - 1);
    --QualRowCount;
    RowEdited = 0;
    for (int i = 1; i <= QualRowCount; ++i) {
        lines_[i - 1].srNo = QString::number(i);
        FGrid->setTextMatrix(i, 0, QString::number(i));
    }
    Formula7030();
}

void ApplicationEntry::Formula7030() {
    Label5->clear();
    FscPart = 0;
    McatPart = 0;
    for (int i = 1; i <= QualRowCount; ++i) {
        const QualificationLine& l = lines_[i - 1];
        // The marks as the line stores them (entered as plain numbers, or read back from the row).
        if (l.qual == QLatin1String("F.Sc")) FscPart = rt::TypedValue(l.obtain) * 70 / 100;
        else if (l.qual == QLatin1String("MCAT")) McatPart = rt::TypedValue(l.obtain) * 30 / 100;
    }
    Label5->setText("FSC " + rt::CStr(FscPart) + "  " + " MCAT " + rt::CStr(McatPart));
}

void ApplicationEntry::LdQual() {
    // An error ends the load silently; the grid holds what was read.
    QList<QualificationLine> stored;
    try {
        stored = college::ApplicationLines(Text1->text());
    } catch (const std::exception&) {
        return;
    }
    for (const QualificationLine& l : stored) {
        FGrid->AddItem(cells(l));
        lines_.append(l);
    }
    QualRowCount = FGrid->Rows() - 1;
}
