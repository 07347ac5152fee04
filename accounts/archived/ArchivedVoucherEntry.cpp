#include "accounts/archived/ArchivedVoucherEntry.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "accounts/archived/VoucherEntryStore.h"
#include "core/services/ActivityLog.h"
#include "core/startup/Globals.h"
#include "core/services/Messages.h"
#include "core/services/ServerTime.h"
#include "core/startup/Session.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"

namespace {

const char* const kVelkor = "Velkor";

void tell(const QString& text) { ui::MsgBox(text, ui::vbInformation, kVelkor); }

// A plain amount of at most two decimals in cents; empty is 0. False for anything else.
bool cents(const QString& text, qint64* out) {
    static const QRegularExpression plain(QStringLiteral("^([0-9]{0,13})(?:\\.([0-9]{0,2}))?$"));
    const QRegularExpressionMatch m = plain.match(text);
    if (!m.hasMatch() || (text.contains('.') && m.captured(1).isEmpty() && m.captured(2).isEmpty())) return false;
    *out = m.captured(1).toLongLong() * 100 + m.captured(2).leftJustified(2, '0').toLongLong();
    return true;
}

// The refusal of an amount that cents() takes for none, naming its box and why.
void refuseAmount(QLineEdit* box, const QString& caption) {
    const QString typed = box->text();
    const rt::TypedNumber n = rt::ReadTypedNumber(typed);
    tell(n.ok() ? caption + " must be an amount from 0 to 9999999999999.99 with at most two decimals: \"" + typed +
                      "\" is not one."
                : rt::TypedNumberRefusal(caption, typed, n));
    box->setFocus(Qt::OtherFocusReason);
}

// Cents as a plain number: "12", "12.5", "0.05".
QString plainNumber(qint64 c) {
    QString s = QString::number(c / 100);
    if (c % 100) {
        QString d = QString::number(c % 100).rightJustified(2, '0');
        while (d.endsWith('0')) d.chop(1);
        s += '.' + d;
    }
    return s;
}

}  // namespace

ArchivedVoucherEntry::ArchivedVoucherEntry(QWidget* parent) : ui::FirstGenForm(parent, 0) {
    setObjectName("Ac_OhtersVcEntry");
    setFrameFill(true);
    auto* box = new QVBoxLayout(body());
    auto* Label1 = new QLabel("2008 - 2009 Entry", body());
    Label1->setObjectName("Label1");
    QFont bold = Label1->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 3);
    Label1->setFont(bold);
    box->addWidget(Label1);

    auto* g = new QGridLayout;
    box->addLayout(g);
    auto text = [this](const char* name, int width = 0) {
        auto* t = new ui::TextBox(body());
        t->setObjectName(name);
        if (width) t->setMaximumWidth(width);
        return t;
    };
    auto label = [this](const char* caption) { return new QLabel(caption, body()); };

    CmbVcTyp = new QComboBox(body());
    CmbVcTyp->setObjectName("CmbVcTyp");
    CmbVcTyp->setMinimumWidth(180);
    txtVType = text("txtVType", 70);
    txtDocNo = text("txtDocNo", 90);
    txtSrNo = text("txtSrNo", 90);
    txtSrNo->setLocked(true);
    DTPDate = new ui::DateBox(body());
    DTPDate->setObjectName("DTPDate");
    g->addWidget(label("Voucher Type"), 0, 0);
    g->addWidget(CmbVcTyp, 0, 1);
    g->addWidget(txtVType, 0, 2);
    g->addWidget(label("Document No"), 0, 3);
    g->addWidget(txtDocNo, 0, 4);
    g->addWidget(txtSrNo, 0, 5);
    g->addWidget(label("Dated"), 0, 6);
    g->addWidget(DTPDate, 0, 7);

    const char* codeNames[3] = {"TxtID1", "TxtID2", "TxtID3"};
    const char* descNames[3] = {"TxtIDesc1", "TxtIDesc2", "TxtIDesc3"};
    const char* captions[3] = {"Main Code", "Control Code", "Sub Code"};
    for (int i = 0; i < 3; ++i) {
        TxtID[i] = text(codeNames[i], 70);
        TxtIDesc[i] = text(descNames[i]);
        TxtIDesc[i]->setMinimumWidth(200);
        g->addWidget(label(captions[i]), 1 + i, 0);
        g->addWidget(TxtID[i], 1 + i, 1, Qt::AlignLeft);
        g->addWidget(TxtIDesc[i], 1 + i, 2, 1, 4);
        // Any key after a look-up makes the line invalid again until the code is looked up anew.
        connect(TxtID[i], &QLineEdit::textEdited, this, [this, i] { TxtIDesc[i]->setText("0"); });
        onEnter(TxtID[i], [this, i] { run([this, i] { lookUp(i); }); });
    }

    txtDbAmnt = text("txtDbAmnt", 120);
    txtCrAmnt = text("txtCrAmnt", 120);
    txtChqNo = text("txtChqNo", 120);
    txtNarration = text("txtNarration");
    txtNarration->setMinimumWidth(300);
    auto* amounts = new QHBoxLayout;
    for (auto [caption, w] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"Debit", txtDbAmnt}, {"Credit ", txtCrAmnt}, {"Chq #", txtChqNo}, {"Narration", txtNarration}}) {
        amounts->addWidget(label(caption));
        amounts->addWidget(w, w == txtNarration ? 1 : 0);
    }
    box->addLayout(amounts);
    onEnter(txtDbAmnt, [this] { txtCrAmnt->setFocus(); });
    onEnter(txtCrAmnt, [this] { txtChqNo->setFocus(); });
    onEnter(txtChqNo, [this] { run([this] { GridEntery(); }); });

    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* name, const char* caption) {
        auto* b = new ui::AMButton(caption, body());
        b->setObjectName(name);
        buttons->addWidget(b);
        return b;
    };
    ui::AMButton* Command1 = button("Command1", "Add");
    button("Command2", "Edit");  // double-clicking a line takes it back
    ui::AMButton* Command3 = button("Command3", "Delete");
    ui::AMButton* Command4 = button("Command4", "&Save");
    ui::AMButton* Command5 = button("Command5", "Print");
    buttons->addStretch(1);
    box->addLayout(buttons);

    makeGrid("FGrid", body());
    box->addWidget(FGrid, 1);

    auto* totals = new QHBoxLayout;
    totals->addStretch(1);
    txtTtlDb = text("txtTtlDb", 140);
    TxtTtlCr = text("TxtTtlCr", 140);
    txtTtlDb->setLocked(true);
    TxtTtlCr->setLocked(true);
    totals->addWidget(label("Total"));
    totals->addWidget(txtTtlDb);
    totals->addWidget(TxtTtlCr);
    box->addLayout(totals);
    resize(1200, 700);

    connect(CmbVcTyp, &QComboBox::activated, this, [this] { FndVcTypes(); });
    connect(CmbVcTyp, &QComboBox::currentIndexChanged, this, [this] { FndVcTypes(); });
    connect(Command1, &QPushButton::clicked, this, guarded([this] { GridEntery(); }));
    connect(Command3, &QPushButton::clicked, this, guarded([this] { deleteRow(); }));
    connect(Command4, &QPushButton::clicked, this, guarded([this] {
                savedDocNo_ = 0;
                SaveEntery();
                if (savedDocNo_) core::cEvent("Vc # " + QString::number(savedDocNo_) + " 0809 saved");
            }));
    connect(Command5, &QPushButton::clicked, this, guarded([] { ui::FormRegistry::open("Ac_Other0809VCprint"); }));
    connect(FGrid, &ui::FlexGrid::DblClick, this, [this] { EditRow(); });
}

void ArchivedVoucherEntry::Form_Load() {
    setCaption("Vouchers Entery 2008 - 2009");
    try {
        Clear();
    } catch (const std::exception&) {
        return;  // the load ends where it got
    }
    VcTypes();
}

void ArchivedVoucherEntry::Clear() {
    DTPDate->setValue(QDate::currentDate());
    for (ui::TextBox* t : {txtDocNo, txtDbAmnt, txtCrAmnt, txtChqNo, txtNarration}) t->clear();
    ui::setListIndex(CmbVcTyp, -1);
    txtSrNo->setText(QString::number(qint64(accounts::FndMaxOld("SrNo", "tbltransaction", QString())) + 1));
    for (int i = 0; i < 3; ++i) {
        TxtID[i]->clear();
        TxtIDesc[i]->clear();
    }
    txtTtlDb->setText("0");
    TxtTtlCr->setText("0");
    showDocNo();  // the type code chosen before stays
    GridHead();
}

void ArchivedVoucherEntry::showDocNo() {
    txtDocNo->setText(QString::number(accounts::FndDocNo(txtVType->text(), DTPDate->dateTimeValue().date())));
}

void ArchivedVoucherEntry::VcTypes() {
    try {
        const QStringList types = accounts::VoucherTypeDescriptions();
        const QSignalBlocker quiet(CmbVcTyp);
        ui::AddItems(CmbVcTyp, types);
        ui::setListIndex(CmbVcTyp, -1);
    } catch (const rt::RuntimeError& e) {
        ui::MsgBox(e.description(), ui::vbOKOnly);
    }
}

void ArchivedVoucherEntry::FndVcTypes() {
    try {
        const QString code = accounts::VoucherTypeCode(ui::ComboText(CmbVcTyp));
        if (!code.isEmpty()) txtVType->setText(code);
        showDocNo();
    } catch (const std::exception&) {
    }
}

void ArchivedVoucherEntry::GridHead() {
    using G = ui::FlexGrid;
    FGrid->setHeadings({{"Sr #", 500, G::flexAlignCenterCenter},
                        {"Voucher Type", 1500, G::flexAlignLeftCenter},
                        {"MainID", 700, G::flexAlignLeftCenter},
                        {"MDesc", 0, G::flexAlignLeftCenter},
                        {"CntrlID", 700, G::flexAlignLeftCenter},
                        {"cNTRLDesc", 0, G::flexAlignLeftCenter},
                        {"SubID", 700, G::flexAlignLeftCenter},
                        {"SubDesc", 0, G::flexAlignLeftCenter},
                        {"Chq No", 1000, G::flexAlignLeftCenter},
                        {"DEBIT", 1000, G::flexAlignLeftCenter},
                        {"CREDIT", 1000, G::flexAlignLeftCenter},
                        {"Description", 2500, G::flexAlignLeftCenter}});
    FGrid->setRows(1);
    lineCount_ = 0;
    editRow_ = 0;
    editFlag_ = 0;
}

void ArchivedVoucherEntry::lookUp(int level) {
    const QString m = TxtID[0]->text(), c = TxtID[1]->text(), s = TxtID[2]->text();
    const accounts::CodeLookup found = level == 0   ? accounts::MainCodeLookup(m)
                                       : level == 1 ? accounts::ControlCodeLookup(m, c)
                                                    : accounts::SubCodeLookup(m, c, s);
    // The line carries the code as the book writes it ("1" typed finds and becomes "01").
    if (!found.code.isEmpty()) TxtID[level]->setText(found.code);
    TxtIDesc[level]->setText(found.found);
    (level < 2 ? static_cast<QWidget*>(TxtID[level + 1]) : txtDbAmnt)->setFocus();
}

void ArchivedVoucherEntry::GridEntery() {
    for (ui::TextBox* d : TxtIDesc)
        if (d->text().isEmpty() || d->text() == "0") return tell("Invalid Account Selection");
    if (txtDbAmnt->text().isEmpty()) txtDbAmnt->setText("0");
    if (txtCrAmnt->text().isEmpty()) txtCrAmnt->setText("0");
    if (txtChqNo->text().isEmpty()) txtChqNo->setText("-");
    if (ui::ComboText(CmbVcTyp).isEmpty()) return tell("select voucher type");
    if (txtNarration->text().isEmpty()) txtNarration->setText("-");
    const std::pair<ui::TextBox*, const char*> amounts[] = {{txtDbAmnt, "Debit"}, {txtCrAmnt, "Credit"}};
    for (const auto& [a, caption] : amounts) {
        qint64 c = 0;
        if (!cents(a->text(), &c)) return refuseAmount(a, caption);
        a->setText(c == 0 ? QStringLiteral("0") : a->text());
    }
    if (editFlag_ == 0) Add2Grid();
    else AddEditedRow();
    TxtID[0]->setFocus();
}

void ArchivedVoucherEntry::fillRow(int row) {
    const QString cells[11] = {ui::ComboText(CmbVcTyp), TxtID[0]->text(), TxtIDesc[0]->text(), TxtID[1]->text(),
                               TxtIDesc[1]->text(),     TxtID[2]->text(), TxtIDesc[2]->text(), txtChqNo->text(),
                               txtDbAmnt->text(),       txtCrAmnt->text(), txtNarration->text()};
    for (int c = 0; c < 11; ++c) FGrid->setTextMatrix(row, c + 1, cells[c]);
}

void ArchivedVoucherEntry::Add2Grid() {
    ++lineCount_;
    FGrid->setRows(lineCount_ + 1);
    FGrid->setTextMatrix(lineCount_, 0, QString::number(lineCount_));
    fillRow(lineCount_);
    editFlag_ = 0;
    TotalBal();
}

void ArchivedVoucherEntry::AddEditedRow() {
    fillRow(editRow_);
    editFlag_ = 0;
    TotalBal();
}

void ArchivedVoucherEntry::TotalBal() {
    qint64 dr = 0, cr = 0;
    for (int r = 1; r <= lineCount_; ++r) {
        qint64 c = 0;
        if (cents(FGrid->TextMatrix(r, 9), &c)) dr += c;
        if (cents(FGrid->TextMatrix(r, 10), &c)) cr += c;
    }
    txtTtlDb->setText(plainNumber(dr));
    TxtTtlCr->setText(plainNumber(cr));
}

void ArchivedVoucherEntry::EditRow() {
    if (editFlag_ == 1) {
        ui::MsgBox("You have already edit row no " + QString::number(editRow_), ui::vbOKOnly);
        return;
    }
    const int row = FGrid->Row();
    if (row < 1 || row > lineCount_) {
        ui::MsgBox("Invalid Selection", ui::vbOKOnly);
        return;
    }
    editRow_ = row;
    ui::TextBox* boxes[10] = {TxtID[0], TxtIDesc[0], TxtID[1], TxtIDesc[1], TxtID[2],
                              TxtIDesc[2], txtChqNo, txtDbAmnt, txtCrAmnt, txtNarration};
    for (int c = 0; c < 10; ++c) boxes[c]->setText(FGrid->TextMatrix(row, c + 2));
    for (int c = 1; c < 12; ++c) FGrid->setTextMatrix(row, c, QString());
    TotalBal();
    editFlag_ = 1;
}

void ArchivedVoucherEntry::deleteRow() {
    if (editFlag_ != 1) return tell("Select Row Firstly");
    if (FGrid->Rows() > 2) FGrid->RemoveItem(editRow_);
    else FGrid->setRows(1);
    --lineCount_;
    editFlag_ = 0;
    for (int r = 1; r <= lineCount_; ++r) FGrid->setTextMatrix(r, 0, QString::number(r));
    TotalBal();
}

QList<accounts::VoucherLine> ArchivedVoucherEntry::lines() const {
    QList<accounts::VoucherLine> out;
    for (int r = 1; r <= lineCount_; ++r) {
        auto t = [&](int c) { return FGrid->TextMatrix(r, c); };
        out.append({t(2), t(4), t(6), t(11), t(8), t(9), t(10)});
    }
    return out;
}

void ArchivedVoucherEntry::SaveEntery() {
    if (editFlag_ == 1) return tell("Add / Remove Row");
    if (txtTtlDb->text() != TxtTtlCr->text()) return tell("Invalid Voucher Amount");
    if (lineCount_ == 0) {
        ui::MsgBox("No line to save", ui::vbOKOnly);
        return;
    }
    const QList<accounts::VoucherLine> voucher = lines();
    const QString vdate = core::FndServerTime(DTPDate->dateTimeValue().toString("yyyy-MM-dd hh:mm:ss"));
    const QString type = txtVType->text(), user = core::session().CurUser;
    ui::MsgBox(accounts::VoucherStatementText(voucher, vdate, type, txtDocNo->text(), user), ui::vbOKOnly);
    if (core::MsgSave() != 1) return;
    const QDate date = DTPDate->dateTimeValue().date();
    try {
        accounts::VoucherSave save(core::OldConn0809, type, date);
        txtDocNo->setText(QString::number(save.docNo()));
        save.write(voucher, vdate, user);
        save.commit();
        accounts::lastSavedVoucher() = {save.docNo(), date.month(), date.year(), type};
        savedDocNo_ = save.docNo();
    } catch (const rt::RuntimeError& e) {
        ui::MsgBox(QString::number(e.number()) + "    " + e.description(), ui::vbOKOnly);
        return;
    }
    tell("Receord is saved");
    Clear();
}
