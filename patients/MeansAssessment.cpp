#include "patients/MeansAssessment.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "core/services/ActivityLog.h"
#include "core/services/ErrorHandler.h"
#include "core/services/ServerTime.h"
#include "core/startup/Session.h"
#include "lab/definitions/KeyStepping.h"
#include "patients/MeansAssessmentPrint.h"
#include "patients/MeansAssessmentRecord.h"
#include "patients/MeansAssessmentStore.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/settings/SiteSettings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"

using namespace patients;

namespace {

const char* const kForm = "frmPatientFree";

// The panels in the order they are built, with the grid headings of the two grid panels.
const QStringList& gridHeadings(Panel p) {
    static const QStringList employment = {"Self", "Spouse"};
    static const QStringList assets = {"Self", "Spouse", "Value"};
    static const QStringList none;
    return p == Panel::Employment ? employment : p == Panel::Assets ? assets : none;
}

QLabel* caption(const QString& text, QWidget* parent, bool bold = false) {
    auto* l = new QLabel(text, parent);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QFrame* panelFrame(QWidget* parent) {
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

}  // namespace

MeansAssessment::MeansAssessment(QWidget* parent) : ui::SecondGenForm(parent) {
    setObjectName(kForm);

    auto* outer = new QVBoxLayout(body());
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(body());
    scroll->setObjectName("scrAssessment");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    outer->addWidget(scroll);
    auto* content = new QWidget;
    scroll->setWidget(content);
    content->setAutoFillBackground(false);  // the frame's gradient shows through

    // Every box of the table, made before the panels place them.
    for (const AssessmentBox& b : assessmentBoxes()) {
        if (b.multiLine) {
            auto* t = new QPlainTextEdit(content);
            t->setObjectName(boxName(b));
            t->setTabChangesFocus(true);
            t->setFixedHeight(QFontMetrics(t->font()).lineSpacing() * 3 + 10);
            // The column holds 200 characters; the box takes no more, as the one-line boxes.
            connect(t, &QPlainTextEdit::textChanged, t, [t] {
                const QString s = t->toPlainText();
                if (s.size() <= kAnswerLength) return;
                QTextCursor c = t->textCursor();
                const int pos = std::min<int>(c.position(), kAnswerLength);
                t->setPlainText(s.left(kAnswerLength));
                c = t->textCursor();
                c.setPosition(pos);
                t->setTextCursor(c);
            });
            multiLines_.insert(b.column, t);
        } else {
            auto* e = new QLineEdit(content);
            e->setObjectName(boxName(b));
            e->setMaxLength(kAnswerLength);
            e->setMinimumWidth(b.panel == Panel::Identity ? 110 : 56);
            if (b.panel == Panel::Income) e->setAlignment(Qt::AlignCenter);
            if (b.panel == Panel::Assets) e->setAlignment(Qt::AlignRight);
            lines_.insert(b.column, e);
        }
    }

    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);

    // The top strip: title, the staff reference, and the number at the right end.
    auto* top = new QHBoxLayout();
    auto* title = new QLabel("PATIENT FREE", content);
    title->setObjectName("lblFormCaption");
    QFont tf = title->font();
    tf.setPointSize(tf.pointSize() + 6);
    tf.setBold(true);
    title->setFont(tf);
    top->addWidget(title);
    top->addSpacing(16);
    for (const AssessmentBox& b : assessmentBoxes()) {
        if (b.panel != Panel::Top) continue;
        top->addWidget(caption(b.caption, content));
        top->addWidget(lines_.value(b.column), 1);
    }
    top->addSpacing(16);
    txtAID = new QLineEdit(content);
    txtAID->setObjectName("txtAID");
    txtAID->setReadOnly(true);
    txtAID->setFixedWidth(90);
    txtAID->setAlignment(Qt::AlignRight);
    top->addWidget(txtAID);
    grid->addLayout(top, 0, 0, 1, 4);

    auto* left = new QVBoxLayout();
    left->addWidget(buildPanel(int(Panel::Identity)));
    left->addWidget(buildPanel(int(Panel::Family)));
    left->addWidget(buildPanel(int(Panel::Employment)));
    left->addStretch(1);
    grid->addLayout(left, 1, 0, 2, 1);

    grid->addWidget(buildPanel(int(Panel::Medical)), 1, 1, 1, 2);

    auto* middle = new QVBoxLayout();
    middle->addWidget(buildPanel(int(Panel::Income)));
    middle->addWidget(buildPanel(int(Panel::Loans)));
    middle->addStretch(1);
    grid->addLayout(middle, 2, 1);

    auto* right = new QVBoxLayout();
    right->addWidget(buildPanel(int(Panel::Assets)));
    right->addWidget(buildPanel(int(Panel::Expenses)));
    right->addStretch(1);
    grid->addLayout(right, 2, 2);

    auto* buttons = new QVBoxLayout();
    addButton(1, "&SAVE", buttons);
    addButton(0, "CLEA&R", buttons);
    addButton(3, "PR&V", buttons);
    addButton(4, "NE&XT", buttons);
    addButton(5, "&PRINT", buttons);
    addButton(2, "&EXIT", buttons);
    buttons->addStretch(1);
    grid->addLayout(buttons, 1, 3, 2, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 3);
    grid->setRowStretch(2, 1);

    // Tab order: the first screen's boxes, the buttons, the number, then the boxes added later.
    QList<QWidget*> order;
    const auto& boxes = assessmentBoxes();
    const auto firstLater = std::find_if(boxes.begin(), boxes.end(),
                                         [](const AssessmentBox& b) { return QLatin1String(b.column) == "ContactPhone"; });
    auto widgetOf = [this](const AssessmentBox& b) -> QWidget* {
        if (QLineEdit* e = lines_.value(b.column)) return e;
        return multiLines_.value(b.column);
    };
    for (auto it = boxes.begin(); it != firstLater; ++it) order << widgetOf(*it);
    for (int i : {1, 0, 3, 4, 5, 2}) order << button(i);
    order << txtAID;
    for (auto it = firstLater; it != boxes.end(); ++it) order << widgetOf(*it);
    for (int i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

QWidget* MeansAssessment::buildPanel(int panelNumber) {
    const Panel panel = Panel(panelNumber);
    QFrame* frame = panelFrame(this);
    static const char* const names[] = {"fraTop",    "fraIdentity", "fraFamily",   "fraEmployment", "fraIncome",
                                        "fraLoans",  "fraAssets",   "fraExpenses", "fraMedical"};
    frame->setObjectName(names[panelNumber]);
    auto* g = new QGridLayout(frame);
    g->setContentsMargins(6, 4, 6, 4);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(3);

    std::vector<const AssessmentBox*> mine;
    for (const AssessmentBox& b : assessmentBoxes())
        if (b.panel == panel) mine.push_back(&b);
    int cols = 0;
    for (const AssessmentBox* b : mine) cols = std::max(cols, b->col + 1);
    auto widgetOf = [this](const AssessmentBox* b) -> QWidget* {
        if (QLineEdit* e = lines_.value(b->column)) return e;
        return multiLines_.value(b->column);
    };
    auto lastInRow = [&](const AssessmentBox* b) {
        return std::none_of(mine.begin(), mine.end(),
                            [&](const AssessmentBox* o) {
                                const bool sameRow = o->row == b->row || (o->multiLine && o->row + 1 == b->row);
                                return sameRow && o->col > b->col;
                            });
    };

    for (const AssessmentBox* b : mine) {
        QWidget* w = widgetOf(b);
        w->setParent(frame);
        switch (b->at) {
            case CaptionAt::Left: {
                // A box alone at the end of its row takes the rest of the row.
                const int span = lastInRow(b) ? (cols - b->col) * 2 - 1 : 1;
                g->addWidget(caption(b->caption, frame), b->row, b->col * 2, b->multiLine ? Qt::AlignTop : Qt::Alignment());
                g->addWidget(w, b->row, b->col * 2 + 1, b->multiLine ? 2 : 1, span);
                break;
            }
            case CaptionAt::Grid:
                if (b->col == 0) g->addWidget(caption(b->caption, frame), b->row + 1, 0);
                g->addWidget(w, b->row + 1, b->col + 1);
                break;
            case CaptionAt::Above: {
                // One caption over the run of boxes that share it.
                const bool starts = std::none_of(mine.begin(), mine.end(), [&](const AssessmentBox* o) {
                    return o->row == b->row && o->col == b->col - 1 && QLatin1String(o->caption) == b->caption;
                });
                if (starts) {
                    int run = 1;
                    while (std::any_of(mine.begin(), mine.end(), [&](const AssessmentBox* o) {
                        return o->row == b->row && o->col == b->col + run && QLatin1String(o->caption) == b->caption;
                    }))
                        ++run;
                    g->addWidget(caption(b->caption, frame), b->row * 2, b->col, 1, run);
                }
                g->addWidget(w, b->row * 2 + 1, b->col);
                break;
            }
            case CaptionAt::None: g->addWidget(w, b->row, b->col); break;
        }
    }
    const QStringList& heads = gridHeadings(panel);
    for (int i = 0; i < heads.size(); ++i) {
        QLabel* h = caption(heads[i], frame, true);
        h->setAlignment(Qt::AlignCenter);
        g->addWidget(h, 0, i + 1);
    }
    if (panel == Panel::Income)
        for (int c = 0; c < cols; ++c) g->setColumnStretch(c, 1);
    if (!heads.isEmpty())
        for (int c = 1; c <= heads.size(); ++c) g->setColumnStretch(c, 1);
    if (panel != Panel::Income && heads.isEmpty())
        for (int c = 0; c < cols; ++c) g->setColumnStretch(c * 2 + 1, 1);
    return frame;
}

void MeansAssessment::Form_Load() {
    Clear();
    CenterForm();
}

void MeansAssessment::AMButton_Click(int Index) {
    switch (Index) {
        case 0: Clear(); break;
        case 1: SaveValues(); break;
        case 2: Unload(); break;
        case 3: PreviousRecord(); break;
        case 4: NextRecord(); break;
        case 5: PrintBill(); break;
        default: break;
    }
}

QString MeansAssessment::boxText(const AssessmentBox& b) const {
    if (QLineEdit* e = lines_.value(b.column)) return e->text();
    return multiLines_.value(b.column)->toPlainText();
}

void MeansAssessment::setBoxText(const AssessmentBox& b, const QString& text) {
    if (QLineEdit* e = lines_.value(b.column)) e->setText(text);
    else multiLines_.value(b.column)->setPlainText(text);
}

void MeansAssessment::Clear() {
    // The number shown is only what a new assessment is expected to get: an unread one shows 0.
    double last = -1;
    core::resumeNext([&] { last = LastAssessmentNo(); });
    txtAID->setText(assessmentNoText(last + 1));
    ClearSub();
    showSaveMode();
    loadedFound_ = false;
}

void MeansAssessment::ClearSub() {
    core::Proc p("ClearSub", kForm, core::OwnerKind::Form);
    p.run([&] {
        int line = 10;
        for (const AssessmentBox& b : assessmentBoxes()) {
            p.at(line += 10);
            setBoxText(b, QString());
        }
    });
}

void MeansAssessment::FndNavMain(const QVariant& aid) {
    core::Proc p("FndNavMain", kForm, core::OwnerKind::Form);
    p.run([&] {
        p.at(10);
        const double n = aid.toDouble();
        // Until this load has filled every box, no update may write the screen over any row.
        loadedFound_ = false;
        ClearSub();
        p.at(20);
        const StoredAssessment row = LoadAssessment(n);
        p.at(30);
        if (row.found) {
            int line = 30;
            for (const AssessmentBox& b : assessmentBoxes()) {
                p.at(line += 10);
                const QVariant v = row.columns.value(QString::fromLatin1(b.column).toLower());
                if (v.isNull()) {
                    // Rows saved before the later columns came hold NULL there; elsewhere NULL is
                    // written by no form and stops the load.
                    if (!b.later) rt::raise(rt::err::InvalidUseOfNull);
                    setBoxText(b, QString());
                } else {
                    setBoxText(b, v.toString());
                }
            }
        }
        p.at(1000);
        loadedAid_ = n;
        loadedFound_ = row.found;
        showUpdateMode();
        txtAID->setReadOnly(false);
    });
}

void MeansAssessment::step(bool previous) {
    const lab::KeyStep to = lab::StepKey({"patient_free", "AID"}, txtAID->text(),
                                         previous ? lab::StepDirection::Back : lab::StepDirection::Forward);
    txtAID->setText(assessmentNoText(to.key));
    if (to.load) FndNavMain(to.key);
}

void MeansAssessment::PreviousRecord() { step(true); }
void MeansAssessment::NextRecord() { step(false); }

bool MeansAssessment::mayUpdate(const QString& login) {
    const settings::Site& s = settings::site();
    auto is = [&](const QString& name) { return !name.isEmpty() && login.compare(name, Qt::CaseInsensitive) == 0; };
    return is(s.maintenanceUser) || is(s.patientFreeUpdateLogin);
}

void MeansAssessment::SaveValues() {
    core::Proc p("SaveValues", kForm, core::OwnerKind::Form);
    p.run(
        [&] {
            p.at(10);
            const bool update = isUpdateMode();
            if (update && !mayUpdate(core::session().CurUser)) {
                ui::MsgBox("Can not Update", ui::vbCritical, "Norvex");
                return;
            }
            p.at(20);
            AssessmentAnswers answers;
            for (const AssessmentBox& b : assessmentBoxes()) answers.insert(b.column, boxText(b));
            QString done;
            if (update) {
                // The row the last load found, whatever the number box holds by now.
                p.at(30);
                if (!loadedFound_) raiseNoAssessmentRow();
                p.at(40);
                UpdateAssessment(loadedAid_, answers);
                done = " Updated - # " + assessmentNoText(loadedAid_);
            } else {
                p.at(30);
                txtAID->setText(assessmentNoText(LastAssessmentNo() + 1));
                p.at(40);
                const QString at = core::FndServerTime(QString());
                p.at(50);
                const qint64 aid = InsertAssessment(answers, core::session().CurUser, at);
                done = " Saved - # " + QString::number(aid);
            }
            p.at(60);
            core::cEvent(Caption() + done);
            p.at(70);
            ui::MsgBox("Record is Saved", ui::vbInformation, "Norvex");
            p.at(80);
            Clear();
        },
        false);
}

void MeansAssessment::PrintBill() {
    double aid = 0;
    try {
        aid = rt::TypedValue(txtAID->text());  // as typed: "1,5" is no assessment 15
    } catch (const rt::RuntimeError& e) {
        // Nothing to select: refused as the print form refuses such a number.
        MeansAssessmentPrint::refuseNumber(e);
        return;
    }
    auto* print = qobject_cast<MeansAssessmentPrint*>(ui::FormRegistry::open(MeansAssessmentPrint::kName));
    if (!print) return;
    print->ShwReport(aid);
    print->bringToFront();
}
