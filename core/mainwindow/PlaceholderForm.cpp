#include "core/mainwindow/PlaceholderForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/mainwindow/MenuCommands.h"
#include "core/services/PatientFrame.h"
#include "core/startup/Session.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NumberBoxes.h"

namespace core {

void registerPlaceholders(const std::vector<PlaceholderDef>& defs) {
    for (const PlaceholderDef& d : defs) ui::FormRegistry::add(d.form, UI_FORM(PlaceholderForm, d), d.modal);
}

QString placeholderText(const QString& caption) {
    return "This window (" + caption + ") is a placeholder: its work is not part of this version of the program.";
}

}  // namespace core

namespace {

QLineEdit* lockedBox(QWidget* parent, const char* name) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    b->setReadOnly(true);
    b->setMinimumWidth(220);
    return b;
}

QLabel* label(QWidget* parent, const QString& text) { return new QLabel(text, parent); }

}  // namespace

PlaceholderForm::PlaceholderForm(const core::PlaceholderDef& def, QWidget* parent)
    : ui::FirstGenForm(parent, ExitButton), def_(def) {
    setObjectName(def.form);
    auto* grid = new QGridLayout(body());
    int row = 0;
    lblPlaceholder = new QLabel(core::placeholderText(core::formCaption(def.form, def.caption)), body());
    lblPlaceholder->setObjectName("lblPlaceholder");
    lblPlaceholder->setWordWrap(true);
    lblPlaceholder->setStyleSheet("QLabel { font-weight: bold; }");
    lblPlaceholder->setMinimumWidth(420);
    grid->addWidget(lblPlaceholder, row++, 0, 1, 3);
    if (def.extras & core::PatientFrame) addPatientFrame(grid, row);
    if (def.extras & core::AccountBoxes) addAccountBoxes(grid, row);

    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* name, const QString& caption, const QString& opens) {
        auto* b = new ui::AMButton(caption, body());
        b->setObjectName(name);
        connect(b, &QAbstractButton::clicked, this, guarded([this, opens, caption] { openNamed(opens, caption); }));
        buttons->addWidget(b);
    };
    if (def.extras & core::BioDataButton) button("cmdUpdBioData", "Update Patient Biodata", "Pat_BioDataUpd");
    if (def.extras & core::NewPatientButton) button("cmdNewPatient", "NEW  PAT", "Form2");
    if (def.extras & core::LeaveStatusButton) button("cmdLeaveStatus", "Leave Status", "FrmDaAppr");
    buttons->addStretch();
    grid->addLayout(buttons, row++, 0, 1, 3);
}

PlaceholderForm::~PlaceholderForm() {
    if (core::session().AcEntryForm == this) core::session().AcEntryForm = nullptr;
}

void PlaceholderForm::addPatientFrame(QGridLayout* grid, int& row) {
    txtPatid = new QLineEdit(body());
    txtPatid->setObjectName("txtPatid");
    grid->addWidget(label(body(), "Patient No"), row, 0);
    grid->addWidget(txtPatid, row++, 1);
    // The patient's number and Enter show the registered patient, as on the counter.
    // A number as typed: "1,5" finds nobody (never patient 1), and is refused naming the box.
    onEnter(txtPatid, [this] {
        if (ui::NumberRefused(txtPatid, "Patient No")) return core::ClearPatInfo(this);
        const rt::TypedNumber n = rt::ReadTypedNumber(txtPatid->text());
        if (n.ok()) core::FndPatInfo(this, n.value);
        else core::ClearPatInfo(this);
    });

    auto* caption = new QLabel(body());
    caption->setObjectName("lblSerachof");
    grid->addWidget(label(body(), "Patient"), row, 0);
    grid->addWidget(caption, row++, 1, 1, 2);
    const std::pair<const char*, const char*> boxes[] = {
        {"txtPatientID", "Patient ID"}, {"txtNIC", "NIC"},         {"txtage", "Age"},     {"txtSex", "Sex"},
        {"txtadd", "Address"},          {"txtarea", "Area"},       {"TxtRegOn", "Registered On"},
    };
    for (const auto& [name, text] : boxes) {
        grid->addWidget(label(body(), text), row, 0);
        grid->addWidget(lockedBox(body(), name), row++, 1);
    }
}

void PlaceholderForm::addAccountBoxes(QGridLayout* grid, int& row) {
    // Code and description of the main, control and sub account, as the account finder hands them over.
    const std::tuple<const char*, const char*, const char*> accounts[] = {
        {"Main", "txtmainid", "txtmaindesc"},
        {"Control", "txtControlID", "txtCntrlDesc"},
        {"Sub", "txtSubID", "txtSubDesc"},
    };
    for (const auto& [text, code, desc] : accounts) {
        grid->addWidget(label(body(), text), row, 0);
        QLineEdit* c = lockedBox(body(), code);
        c->setMinimumWidth(80);
        grid->addWidget(c, row, 1);
        grid->addWidget(lockedBox(body(), desc), row++, 2);
    }
    grid->addWidget(label(body(), "Narration"), row, 0);
    grid->addWidget(lockedBox(body(), "txtNarration"), row++, 1, 1, 2);
}

void PlaceholderForm::Form_Load() {
    setCaption(def_.caption);
    qInfo("placeholder window %s opened", def_.form);
    if (def_.extras & core::AccountBoxes) core::session().AcEntryForm = this;
    Clear();
}

void PlaceholderForm::Form_Unload(int& Cancel) {
    (void)Cancel;
    if (core::session().AcEntryForm == this) core::session().AcEntryForm = nullptr;
}

void PlaceholderForm::Clear() {
    if (txtPatid) {
        txtPatid->clear();
        core::ClearPatInfo(this);
    }
    emit cleared();
}

void PlaceholderForm::openNamed(const QString& form, const QString& caption) {
    // As the menus do for a form this build does not register.
    if (!ui::FormRegistry::has(form)) {
        core::tellFormNotAvailable(form, caption);
        return;
    }
    ui::FormRegistry::open(form);
}
