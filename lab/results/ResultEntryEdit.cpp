// Editing the result sheet of the result entry form: the editors over a cell, the keys of the
// sheet, the comment box and the high/low flags.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/services/Lists.h"
#include "lab/results/ResultEntry.h"
#include "lab/results/ResultSheet.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/FlexGrid.h"

namespace {

enum { ColTest = 1, ColParticulars = 3, ColResults = 4, ColComboId = 7, ColService = 11, ColServiceAgain = 17,
       ColLow = 20, ColHigh = 21, ColFlag = 22, ColSubHeading = 24 };

}  // namespace

void ResultEntry::ShwComboOrTextBox(int row, int col) {
    EditRow = row;
    EditCol = col;
    txtResult->hide();
    CmbOption->hide();
    if (col != ColResults || row < 1 || row >= FGrid->Rows()) return;
    const QString comboId = FGrid->TextMatrix(FGrid->Row() >= 1 ? FGrid->Row() : row, ColComboId);
    const QRect cellRect = FGrid->CellRect(row, col);
    if (comboId != "0" && !comboId.isEmpty()) {
        core::FillCombo(this, "CmbOption", "lab_combo", "Description", 0, " where CombID =?", true, {comboId});
        CmbOption->setGeometry(cellRect.left(), cellRect.top(), cellRect.width(), CmbOption->sizeHint().height());
        listCommitted_ = false;
        CmbOption->show();
        CmbOption->raise();
        CmbOption->setFocus();
        return;
    }
    FGrid->setRow(row);
    const QString now = FGrid->TextMatrix(row, ColResults);
    txtResult->setText(now == "0" || now.isEmpty() ? QString() : now);
    // 7000 twips wide, whatever the cell's width.
    const int width = int(7000 * FGrid->logicalDpiX() / 1440.0);
    txtResult->setGeometry(cellRect.left(), cellRect.top(), width, txtResult->sizeHint().height());
    txtResult->show();
    txtResult->raise();
    txtResult->setFocus();
    txtResult->end(false);
}

void ResultEntry::EnterEditedTxtInGrid(const QString& text, int col) {
    FGrid->setTextMatrix(EditRow, col, text);
    if (EditRow + 1 >= FGrid->Rows()) return;
    FGrid->setRow(EditRow + 1);
    FGrid->setCol(EditCol);
    FGrid->setFocus();
}

void ResultEntry::txtResult_Enter() {
    txtResult->hide();
    EnterEditedTxtInGrid(txtResult->text(), EditCol);
    FGrid->setRow(EditRow + 1 < FGrid->Rows() ? EditRow + 1 : EditRow);
    FGrid->setCol(EditCol);
    FGrid->setFocus();
}

void ResultEntry::FindComboVal() {
    // Hidden first: the loss of focus that follows commits nothing more.
    listCommitted_ = true;
    CmbOption->hide();
    if (!ui::ComboText(CmbOption).isEmpty()) EnterEditedTxtInGrid(ui::ComboText(CmbOption), ColResults);
    FGrid->setFocus();
}

void ResultEntry::CmbOption_LostFocus() {
    CmbOption->hide();
    if (listCommitted_) return;
    listCommitted_ = true;
    if (ui::ComboText(CmbOption).isEmpty()) return;
    EnterEditedTxtInGrid(ui::ComboText(CmbOption), ColResults);
    ChkElisaRemark();
}

void ResultEntry::subHeadingOf(int row) {
    lblSubHeading->clear();
    if (row < 1 || row >= FGrid->Rows()) return;
    const QString sub = FGrid->TextMatrix(row, ColSubHeading);
    if (sub != "0" && !sub.isEmpty() && sub != "-") lblSubHeading->setText(sub);
}

void ResultEntry::FGrid_KeyDown(int key) {
    if (key != Qt::Key_Delete && key != Qt::Key_Backspace) return;
    const int row = FGrid->Row(), col = FGrid->Col();
    if (row < 1) return;
    // The test and its service name the report the save looks up: they are never emptied.
    if (col == ColTest || col == ColService || col == ColServiceAgain) return;
    FGrid->setTextMatrix(row, col, QString());
}

void ResultEntry::FGrid_KeyPress(int KeyAscii) {
    const int row = FGrid->Row(), col = FGrid->Col();
    subHeadingOf(row);
    if (row < 1) return;
    if (KeyAscii == 13 || KeyAscii == 32) {
        if (col == ColParticulars) EditHistoComent(row);
        ShwComboOrTextBox(row, col);
        return;
    }
    if (col != ColResults) return;
    ShwComboOrTextBox(row, ColResults);
    if (txtResult->isVisible()) {
        txtResult->setText(QString(QChar(KeyAscii)));
        txtResult->end(false);
        txtResult->setFocus();
    }
}

void ResultEntry::FGrid_KeyUp(int key) {
    (void)key;
    lblSubHeading->clear();
}

void ResultEntry::FGrid_DblClick() {
    const int col = FGrid->Col();
    if (col == ColParticulars || col == ColResults) EditHistoComent(FGrid->Row());
}

void ResultEntry::EditHistoComent(int row) {
    if (row < 1 || row >= FGrid->Rows() || FGrid->TextMatrix(row, ColComboId) != "0") return;
    ShwHistoFrame(true);
    txtTextBoxFul->setPlainText(FGrid->TextMatrix(row, ColResults));
    lblParameter->setText(FGrid->TextMatrix(row, ColParticulars));
    EditRow = row;
}

void ResultEntry::ShwHistoFrame(bool on) {
    if (!on) {
        frmHistoComents->hide();
        return;
    }
    txtTextBoxFul->clear();
    txtTextBoxFul->show();
    frmHistoComents->setGeometry(FGrid->geometry());
    frmHistoComents->show();
    frmHistoComents->raise();
}

void ResultEntry::cmdHistoOk_Click() {
    if (EditRow >= 1 && EditRow < FGrid->Rows()) FGrid->setTextMatrix(EditRow, ColResults, txtTextBoxFul->toPlainText());
    ShwHistoFrame(false);
}

void ResultEntry::SetHighLowFlags() {
    for (int r = 1; r < FGrid->Rows(); ++r)
        FGrid->setTextMatrix(r, ColFlag,
                             lab::HighLowFlag(FGrid->TextMatrix(r, ColResults), FGrid->TextMatrix(r, ColLow),
                                              FGrid->TextMatrix(r, ColHigh)));
}

void ResultEntry::ChkElisaRemark() {
    static const QString kConfirm = QStringLiteral("Please confirm by ELISA Method.");
    for (int r = 1; r < FGrid->Rows(); ++r) {
        const QString service = FGrid->TextMatrix(r, ColServiceAgain).toUpper();
        if (service != "ANTI HCV SCREENING METHOD" && service != "HBS AG SCREENING METHOD") continue;
        if (FGrid->TextMatrix(r, ColResults).toUpper() == "POSITIVE") {
            if (txtRemarksTest->toPlainText().isEmpty())
                txtRemarksTest->setPlainText(kConfirm);
            else
                ui::MsgBox("Remarks / Note Should be \r\n" + kConfirm, ui::vbOKOnly, "Velkor");
        } else if (txtRemarksTest->toPlainText() == kConfirm) {
            txtRemarksTest->clear();
        } else if (!txtRemarksTest->toPlainText().isEmpty()) {
            ui::MsgBox("Please Check Remarks / Note", ui::vbOKOnly, "Velkor");
        }
    }
}

void ResultEntry::focusSheet() {
    SizeRemarksBox(false);
    FGrid->setFocus(Qt::OtherFocusReason);
}

void ResultEntry::SizeRemarksBox(bool grow) {
    auto* outer = qobject_cast<QBoxLayout*>(body()->layout());
    if (!outer) return;
    if (grow) {
        // Out of the layout while it is edited, over the sheet's height; it goes back in afterwards.
        if (remarksIndex_ < 0) {
            remarksIndex_ = outer->indexOf(txtRemarksTest);
            const int keep = txtRemarksTest->height();
            outer->removeWidget(txtRemarksTest);
            // Its place stays, so the sheet keeps its size under the grown box.
            outer->insertSpacing(remarksIndex_, keep);
            outer->activate();
        }
        txtRemarksTest->setMaximumHeight(QWIDGETSIZE_MAX);
        txtRemarksTest->setGeometry(txtRemarksTest->x(), FGrid->y(), txtRemarksTest->width(), FGrid->height());
        txtRemarksTest->raise();
        return;
    }
    txtRemarksTest->setMaximumHeight(48);
    if (remarksIndex_ >= 0) {
        delete outer->takeAt(remarksIndex_);
        outer->insertWidget(remarksIndex_, txtRemarksTest);
        remarksIndex_ = -1;
        outer->activate();
    }
}
