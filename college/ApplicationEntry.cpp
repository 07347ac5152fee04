#include "college/ApplicationEntry.h"

#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "college/ApplicationStore.h"
#include "core/services/AgeCalculation.h"
#include "core/startup/Session.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"

namespace {

const QString kForm = QStringLiteral("Clg_FrmEntery");
const QString kCaption = QStringLiteral("Applications Entry");

ui::TextBox* textBox(QWidget* parent, const char* name, int minWidth = 0) {
    auto* t = new ui::TextBox(parent);
    t->setObjectName(name);
    if (minWidth) t->setMinimumWidth(minWidth);
    return t;
}

// A sorted pick-only list.
QComboBox* pickList(QWidget* parent, const char* name, int width = 10) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setMinimumContentsLength(width);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

ui::DateBox* datePicker(QWidget* parent, const char* name) {
    auto* d = new ui::DateBox(parent);
    d->setObjectName(name);
    d->setCustomFormat(QStringLiteral("dd-MMM-yyyy"));
    return d;
}

ui::AMButton* button(QWidget* parent, const QString& caption, const char* name) {
    auto* b = new ui::AMButton(caption, parent);
    b->setObjectName(name);
    b->setMinimumWidth(110);
    return b;
}

QLabel* label(QWidget* parent, const QString& text) { return new QLabel(text, parent); }

// A list emptied and filled with fixed entries, none chosen, without firing its change.
void refill(QComboBox* c, const QStringList& items, bool sorted) {
    const QSignalBlocker hold(c);
    c->clear();
    ui::AddItems(c, items);
    if (sorted) ui::SortItems(c);
    c->setCurrentIndex(-1);
}

QStringList years() {
    QStringList out;
    for (int y = 1980; y <= 2050; ++y) out << QString::number(y);
    return out;
}

bool isCtrlL(const QKeyEvent* ke) {
    return ke->text() == QStringLiteral("\x0c") || (ke->key() == Qt::Key_L && (ke->modifiers() & Qt::ControlModifier));
}

}  // namespace

ApplicationEntry::ApplicationEntry(QWidget* parent) : ui::FirstGenForm(parent, SaveButton | ClearButton) {
    setObjectName(kForm);
    buildControls();
    wireKeys();
    GridHead();
}

void ApplicationEntry::buildControls() {
    QWidget* b = body();
    auto* outer = new QHBoxLayout(b);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* main = new QVBoxLayout;
    main->setSpacing(4);
    outer->addLayout(main, 1);

    // The candidate.
    auto* g = new QGridLayout;
    g->setVerticalSpacing(3);
    main->addLayout(g);
    Text1 = textBox(b, "Text1", 90);
    Text26 = textBox(b, "Text26", 90);
    CmbProg = pickList(b, "CmbProg", 8);
    Text2 = textBox(b, "Text2", 220);
    cmbso = pickList(b, "cmbso", 5);
    Text3 = textBox(b, "Text3", 220);
    DTPBRTH = datePicker(b, "DTPBRTH");
    Text4 = textBox(b, "Text4");
    Text5 = textBox(b, "Text5");
    Text6 = textBox(b, "Text6");
    for (ui::TextBox* t : {Text4, Text5, Text6}) {
        t->setLocked(true);
        t->setMaximumWidth(40);
    }
    Text7 = textBox(b, "Text7");
    CmbDomcile = pickList(b, "CmbDomcile", 14);
    CmbDomcile->setEditable(true);
    CmbDomcile->setInsertPolicy(QComboBox::NoInsert);
    Text8 = textBox(b, "Text8");
    Text9 = textBox(b, "Text9");
    Text10 = textBox(b, "Text10");
    Text11 = textBox(b, "Text11");
    Text12 = textBox(b, "Text12");
    Text13 = textBox(b, "Text13");

    g->addWidget(label(b, "Sr No"), 0, 0);
    g->addWidget(Text1, 0, 1);
    g->addWidget(label(b, "Form No"), 0, 2);
    g->addWidget(Text26, 0, 3);
    g->addWidget(label(b, "Program"), 0, 4);
    g->addWidget(CmbProg, 0, 5);
    g->addWidget(label(b, "Candidate"), 1, 0);
    g->addWidget(Text2, 1, 1, 1, 3);
    g->addWidget(cmbso, 1, 4);
    g->addWidget(label(b, "Name"), 2, 0);
    g->addWidget(Text3, 2, 1, 1, 3);
    auto* labelSo = label(b, "S/O");
    g->addWidget(labelSo, 2, 4);
    labelSo->hide();  // the relation list tells the relation; its caption stands for the list only
    g->addWidget(label(b, "Date of Birth"), 3, 0);
    g->addWidget(DTPBRTH, 3, 1);
    g->addWidget(label(b, "Present Age"), 3, 2);
    {
        auto* age = new QHBoxLayout;
        age->addWidget(Text4);
        age->addWidget(Text5);
        age->addWidget(Text6);
        age->addWidget(label(b, "DD-MM-YY"));
        age->addStretch(1);
        g->addLayout(age, 3, 3);
    }
    g->addWidget(label(b, "NIC No"), 3, 4);
    g->addWidget(Text7, 3, 5);
    g->addWidget(label(b, "Domicile"), 4, 0);
    g->addWidget(CmbDomcile, 4, 1);
    g->addWidget(label(b, "PTCL No"), 4, 2);
    g->addWidget(Text8, 4, 3);
    g->addWidget(label(b, "Mobile No"), 4, 4);
    g->addWidget(Text9, 4, 5);
    g->addWidget(label(b, "Fax"), 5, 0);
    g->addWidget(Text10, 5, 1);
    g->addWidget(label(b, "E-mail"), 5, 2);
    g->addWidget(Text11, 5, 3, 1, 3);
    auto* address = new QGroupBox("Address", b);
    {
        auto* a = new QGridLayout(address);
        a->setVerticalSpacing(3);
        a->addWidget(label(address, "Present"), 0, 0);
        Text12->setParent(address);
        a->addWidget(Text12, 0, 1);
        a->addWidget(label(address, "Permanent"), 1, 0);
        Text13->setParent(address);
        a->addWidget(Text13, 1, 1);
    }
    g->addWidget(address, 6, 0, 1, 6);

    // The qualification line, its grid and the aggregate.
    auto* qual = new QGroupBox("Qualification", b);
    qual->setObjectName("fraQual");
    main->addWidget(qual);
    {
        auto* q = new QGridLayout(qual);
        q->setVerticalSpacing(2);
        CmbQual = pickList(qual, "CmbQual", 8);
        Text14 = textBox(qual, "Text14");
        Text15 = textBox(qual, "Text15");
        cmbYear = pickList(qual, "cmbYear", 5);
        Text16 = textBox(qual, "Text16", 180);
        Text17 = pickList(qual, "Text17", 5);
        Text17->setEditable(true);
        Text17->setInsertPolicy(QComboBox::NoInsert);
        Text18 = textBox(qual, "Text18");
        Text18->setMaxLength(4);
        Text18->setMaximumWidth(70);
        Text19 = textBox(qual, "Text19");
        Text19->setLocked(true);
        Text19->setMaximumWidth(130);
        const QStringList captions = {"Qualification", "Roll No", "Reg No ", "Year", "Institution & C ity", "Total",
                                      "Obtained", "%age"};
        const QList<QWidget*> fields = {CmbQual, Text14, Text15, cmbYear, Text16, Text17, Text18, Text19};
        for (int i = 0; i < fields.size(); ++i) {
            q->addWidget(label(qual, captions[i]), 0, i);
            q->addWidget(fields[i], 1, i);
        }
        q->setColumnStretch(4, 1);
        makeGrid("FGrid", qual);
        // Five lines in sight; the sixth scrolls the grid.
        FGrid->setFixedHeight(FGrid->horizontalHeader()->sizeHint().height() +
                              5 * FGrid->verticalHeader()->defaultSectionSize() + 2 * FGrid->frameWidth() + 2);
        q->addWidget(FGrid, 2, 0, 1, 8);
        auto* foot = new QHBoxLayout;
        CmdDeleteRow = button(qual, "Del", "CmdDeleteRow");
        CmdDeleteRow->setMinimumWidth(60);
        Label5 = new QLabel(qual);
        Label5->setObjectName("Label5");
        QFont f = Label5->font();
        f.setBold(true);
        Label5->setFont(f);
        foot->addWidget(CmdDeleteRow);
        foot->addSpacing(20);
        foot->addWidget(Label5, 1);
        q->addLayout(foot, 3, 0, 1, 8);
    }

    // Hobbies and the two declarations.
    auto* d = new QGridLayout;
    d->setVerticalSpacing(3);
    main->addLayout(d);
    Text20 = textBox(b, "Text20");
    Text21 = textBox(b, "Text21");
    Text22 = textBox(b, "Text22");
    Text23 = textBox(b, "Text23", 200);
    DTPd1 = datePicker(b, "DTPd1");
    CmbFormType = pickList(b, "CmbFormType", 9);
    Text24 = textBox(b, "Text24", 200);
    Text25 = textBox(b, "Text25", 200);
    DTPd2 = datePicker(b, "DTPd2");
    {
        auto* h = new QHBoxLayout;
        h->addWidget(label(b, "a."));
        h->addWidget(Text20, 1);
        h->addWidget(label(b, "b."));
        h->addWidget(Text21, 1);
        h->addWidget(label(b, "c."));
        h->addWidget(Text22, 1);
        d->addWidget(label(b, "Hobbies"), 0, 0);
        d->addLayout(h, 0, 1, 1, 5);
    }
    d->addWidget(label(b, "Applicant Name"), 1, 0);
    d->addWidget(Text23, 1, 1);
    d->addWidget(label(b, "Date"), 1, 2);
    d->addWidget(DTPd1, 1, 3);
    d->addWidget(label(b, "Type"), 1, 4);
    d->addWidget(CmbFormType, 1, 5);
    d->addWidget(label(b, "Applicant"), 2, 0);
    d->addWidget(Text24, 2, 1);
    d->addWidget(label(b, "Parent / Guardian"), 2, 2);
    d->addWidget(Text25, 2, 3);
    d->addWidget(label(b, "Date"), 2, 4);
    d->addWidget(DTPd2, 2, 5);
    d->setColumnStretch(1, 1);
    d->setColumnStretch(3, 1);

    // The buttons, in a column at the right.
    auto* col = new QVBoxLayout;
    outer->addLayout(col);
    AMButton1 = button(b, "<<", "AMButton1");
    AMButton2 = button(b, ">>", "AMButton2");
    AMButton4 = button(b, "Merit List", "AMButton4");
    cmdClear->setObjectName("AMButton3");
    col->addWidget(cmdSAVE);
    col->addWidget(AMButton1);
    col->addWidget(AMButton2);
    col->addWidget(cmdClear);
    col->addWidget(AMButton4);
    fraNotInclude = new QGroupBox("Not Include in Merit", b);
    fraNotInclude->setObjectName("fraNotInclude");
    {
        auto* v = new QVBoxLayout(fraNotInclude);
        v->addWidget(label(fraNotInclude, "Reason"));
        txtReason = textBox(fraNotInclude, "txtReason", 110);
        v->addWidget(txtReason);
        AMButton5 = button(fraNotInclude, "Update", "AMButton5");
        v->addWidget(AMButton5);
    }
    col->addWidget(fraNotInclude);
    col->addStretch(1);

    connect(AMButton1, &QPushButton::clicked, this, guarded([this] { AMButton1_Click(); }));
    connect(AMButton2, &QPushButton::clicked, this, guarded([this] { AMButton2_Click(); }));
    connect(AMButton4, &QPushButton::clicked, this, guarded([this] { AMButton4_Click(); }));
    connect(AMButton5, &QPushButton::clicked, this, guarded([this] { AMButton5_Click(); }));
    connect(CmdDeleteRow, &QPushButton::clicked, this, guarded([this] { CmdDeleteRow_Click(); }));
    connect(FGrid, &ui::FlexGrid::DblClick, this, guarded([this] { FGrid_DblClick(); }));

    // The declarations name the candidate and the parent as typed above.
    connect(Text2, &QLineEdit::textChanged, this, [this](const QString& t) {
        Text23->setText(t);
        Text24->setText(t);
    });
    connect(Text3, &QLineEdit::textChanged, this, [this](const QString& t) { Text25->setText(t); });
    // The preset total of the chosen qualification, and the percentage as the marks change.
    connect(CmbQual, &QComboBox::currentIndexChanged, this, guarded([this] { InsertMarks(); }));
    connect(Text17, &QComboBox::editTextChanged, this, guarded([this] { FndPrcent(); }));
    connect(Text18, &QLineEdit::textChanged, this, guarded([this] { FndPrcent(); }));
    Text17->lineEdit()->installEventFilter(this);
    DTPBRTH->installEventFilter(this);
    Text1->installEventFilter(this);
    for (QWidget* w : {static_cast<QWidget*>(Text12), static_cast<QWidget*>(Text13), static_cast<QWidget*>(CmbQual)})
        w->installEventFilter(this);
}

void ApplicationEntry::wireKeys() {
    auto moveTo = [this](QWidget* from, QWidget* to) {
        onEnter(from, [to] { to->setFocus(Qt::TabFocusReason); });
    };
    auto stay = [this](QWidget* w) { onEnter(w, [] {}); };
    moveTo(CmbProg, Text2);
    moveTo(Text2, cmbso);
    moveTo(cmbso, Text3);
    moveTo(Text3, DTPBRTH);
    stay(DTPBRTH);
    moveTo(Text4, Text5);
    moveTo(Text5, Text6);
    moveTo(Text6, Text7);
    moveTo(Text7, CmbDomcile);
    moveTo(CmbDomcile, Text8);
    moveTo(Text8, Text9);
    moveTo(Text9, Text10);
    moveTo(Text10, Text11);
    stay(Text11);
    stay(Text12);
    stay(Text13);
    stay(CmbQual);
    moveTo(Text14, Text15);
    moveTo(Text15, cmbYear);
    moveTo(cmbYear, Text16);
    moveTo(Text16, Text17);
    moveTo(Text17, Text18);
    onEnter(Text18, [this] { GridEntery(); });
    onEnter(Text19, [this] { GridEntery(); });
    moveTo(Text20, Text21);
    moveTo(Text21, Text22);
    moveTo(Text22, Text23);
    moveTo(Text23, DTPd1);
    stay(DTPd1);
    stay(CmbFormType);
    moveTo(Text24, Text25);
    stay(Text25);
    stay(DTPd2);
    onEnter(Text26, [this] { Text26_Enter(); });

    // The tab order runs down the entry fields, the qualification line after the addresses, to the
    // second declaration date and the save; the rest after them.
    const QList<QWidget*> order = {Text26, CmbProg, Text2, cmbso, Text3, DTPBRTH, Text4, Text5, Text6, Text7,
                                   CmbDomcile, Text8, Text9, Text10, Text11, Text12, Text13, CmbQual, Text14,
                                   Text15, cmbYear, Text16, Text18, Text19, FGrid, CmdDeleteRow, Text20, Text21,
                                   Text22, Text23, DTPd1, Text24, Text25, DTPd2, cmdSAVE, Text1, AMButton1,
                                   AMButton2, cmdClear, AMButton4, txtReason, AMButton5, Text17, CmbFormType};
    for (int i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

bool ApplicationEntry::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(ev);
        if (obj == Text1 && !ke->text().isEmpty()) {
            const int ascii = ke->text().at(0).unicode();
            run([this, ascii] { Text1_KeyPress(ascii); });
            if (ascii == 13) return true;
        } else if (obj == DTPBRTH && !ke->text().isEmpty()) {
            run([this] { ShowAge(); });  // before the key applies
        } else if (isCtrlL(ke) && (obj == Text12 || obj == Text13 || obj == CmbQual)) {
            QWidget* to = obj == Text12 ? static_cast<QWidget*>(Text13)
                        : obj == Text13 ? static_cast<QWidget*>(CmbQual)
                                        : static_cast<QWidget*>(Text14);
            to->setFocus(Qt::TabFocusReason);
            return true;
        }
    } else if (ev->type() == QEvent::FocusOut && obj == DTPBRTH) {
        run([this] { ShowAge(); });
    } else if (ev->type() == QEvent::MouseButtonDblClick && obj == Text17->lineEdit()) {
        run([this] { FndPrcent(); });
    }
    return ui::FirstGenForm::eventFilter(obj, ev);
}

void ApplicationEntry::Form_Load() {
    setCaption(kCaption);
    run([this] { Clear(); });
    CmbDomcile->clear();
    CmbDomcile->clearEditText();
    QTimer::singleShot(0, Text26, [this] { Text26->setFocus(Qt::OtherFocusReason); });
}

void ApplicationEntry::Form_Activate() { run([this] { ui::FirstGenForm::Form_Activate(); }); }

void ApplicationEntry::Clear() {
    Text1->clear();
    run([this] { GenID(); });
    DTPd1->setValue(QDate::currentDate());
    DTPd2->setValue(QDate::currentDate());
    ClearSub();
}

void ApplicationEntry::ClearSub() {
    for (ui::TextBox* t : {Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12, Text13,
                           Text14, Text15, Text16, Text18, Text19, Text20, Text21, Text22, Text23, Text24, Text25,
                           Text26, txtReason})
        t->clear();
    Label5->clear();
    refill(cmbso, {"S/O", "D/O", "W/O"}, true);
    refill(CmbFormType, {"Local", "Oversease", "Foreigner"}, true);
    MaticMarks();
    refill(CmbProg, {"MBBS", "BDS"}, true);
    refill(CmbQual, {"Matric", "O Level", "F.Sc", "A Level", "MCAT", "SAT II", "EITEA", "NTS"}, true);
    refill(cmbYear, years(), true);
    DTPBRTH->setValue(QDate::currentDate());
    GridHead();
    fraNotInclude->hide();
}

void ApplicationEntry::GenID() {
    Text1->clear();
    Text1->setText(rt::CStr(college::MaxApplicationSerial() + 1));
}

void ApplicationEntry::ShowAge() {
    core::CalcAge(DTPBRTH->Value());
    const core::Session& s = core::session();
    Text4->setText(rt::CStr(s.AgeDays));
    Text5->setText(rt::CStr(s.AgeMonths));
    Text6->setText(rt::CStr(s.AgeYears));
}
