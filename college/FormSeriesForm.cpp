#include "college/FormSeriesForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "college/ProspectusStore.h"
#include "core/services/Lists.h"
#include "core/startup/Session.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NumberBoxes.h"

FormSeriesForm::FormSeriesForm(QWidget* parent) : ui::FirstGenForm(parent, SaveButton) {
    setObjectName("Clg_FormSeries");
    QWidget* b = body();
    auto* g = new QGridLayout(b);
    txtFrom = new QLineEdit(b);
    txtFrom->setObjectName("txtFrom");
    txtTo = new QLineEdit(b);
    txtTo->setObjectName("txtTo");
    auto list = [b](const char* name) {
        auto* c = new QComboBox(b);
        c->setObjectName(name);
        c->setMinimumContentsLength(16);
        return c;
    };
    CmbSession = list("CmbSession");
    CmbProgram = list("CmbProgram");
    g->addWidget(new QLabel(" From", b), 0, 0);
    g->addWidget(txtFrom, 0, 1);
    g->addWidget(new QLabel("To", b), 0, 2);
    g->addWidget(txtTo, 0, 3);
    g->addWidget(new QLabel("Session", b), 1, 0);
    g->addWidget(CmbSession, 1, 1);
    g->addWidget(new QLabel("Program", b), 1, 2);
    g->addWidget(CmbProgram, 1, 3);
}

void FormSeriesForm::Form_Load() {
    setCaption("Printed Form Series ");
    // An error while loading ends the load silently.
    try {
        core::FillCombo(this, "CmbSession", "ac_vouchertypes", "VDESC", 0, " where Dsable= 0 AND Vtp='Seson'");
        core::FillCombo(this, "CmbProgram", "ac_vouchertypes", "VDESC", 0, " where Dsable= 0 AND Vtp='Program'");
        Clear();
    } catch (const std::exception&) {
    }
}

void FormSeriesForm::Form_Activate() { run([this] { ui::FirstGenForm::Form_Activate(); }); }

void FormSeriesForm::Clear() {
    txtFrom->clear();
    txtTo->clear();
    CmbSession->setCurrentIndex(-1);
    CmbProgram->setCurrentIndex(-1);
}

void FormSeriesForm::cmdSAVE_Click() {
    try {
        // Whole form numbers as typed: "1,000" is none (never the 1 it begins with), refused naming its box.
        const std::optional<double> from = ui::SavedNumber(txtFrom, "From", rt::kBigIntColumn, std::nullopt, "Velkor");
        if (!from) return;
        const std::optional<double> to = ui::SavedNumber(txtTo, "To", rt::kBigIntColumn, std::nullopt, "Velkor");
        if (!to) return;
        college::FormSeries s;
        s.srNo = qint64(college::NextSeriesNo());
        s.from = qint64(*from);
        s.to = qint64(*to);
        s.session = ui::ComboText(CmbSession);
        s.program = ui::ComboText(CmbProgram);
        s.eby = core::session().CurUser;
        college::InsertSeries(s);
        ui::MsgBox("Record is Saved", ui::vbInformation, "Velkor");
        Clear();
    } catch (const std::exception& e) {
        showError(e);
    }
}
