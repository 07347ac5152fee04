#include "admin/Suggestions.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "admin/SuggestionStore.h"
#include "core/services/Lists.h"
#include "core/startup/Session.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"

namespace {

void say(const QString& text) { ui::MsgBox(text, ui::vbInformation, "Velkor"); }

}  // namespace

Suggestions::Suggestions(QWidget* parent) : ui::FormBase(parent) {
    setObjectName("Frm_SugComp");
    setWindowFlag(Qt::Window);
    auto* outer = new QVBoxLayout(this);
    auto* Frame1 = new QGroupBox(this);
    Frame1->setObjectName("Frame1");
    outer->addWidget(Frame1);
    auto* grid = new QGridLayout(Frame1);
    OptSug = new QRadioButton("Suggesitons", Frame1);
    OptSug->setObjectName("OptSug");
    OptComp = new QRadioButton("Complaints", Frame1);
    OptComp->setObjectName("OptComp");
    CmbTo = new QComboBox(Frame1);
    CmbTo->setObjectName("CmbTo");
    CmbTo->setEditable(false);
    CmbTo->setMinimumContentsLength(24);
    txtFrom = new ui::TextBox(Frame1);
    txtFrom->setObjectName("txtFrom");
    txtFrom->setLocked(true);
    txtDescr = new QPlainTextEdit(Frame1);
    txtDescr->setObjectName("txtDescr");
    txtDescr->setMinimumSize(420, 220);
    cmdSAVE = new ui::AMButton("&Submit", Frame1);
    cmdSAVE->setObjectName("cmdSAVE");
    AMButton1 = new ui::AMButton("&View Status", Frame1);
    AMButton1->setObjectName("AMButton1");

    auto* options = new QHBoxLayout;
    options->addWidget(OptSug);
    options->addWidget(OptComp);
    options->addStretch(1);
    grid->addLayout(options, 0, 0, 1, 2);
    grid->addWidget(new QLabel("To", Frame1), 1, 0);
    grid->addWidget(CmbTo, 1, 1);
    grid->addWidget(new QLabel("From", Frame1), 2, 0);
    grid->addWidget(txtFrom, 2, 1);
    grid->addWidget(new QLabel("Descrioption", Frame1), 3, 0, Qt::AlignTop);
    grid->addWidget(txtDescr, 3, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdSAVE);
    buttons->addWidget(AMButton1);
    buttons->addStretch(1);
    grid->addLayout(buttons, 1, 2, 3, 1);

    connect(cmdSAVE, &QPushButton::clicked, this, guarded([this] { cmdSAVE_Click(); }));
    connect(AMButton1, &QPushButton::clicked, this,
            guarded([] { ui::FormRegistry::open("Frm_SugComDetail"); }));
}

void Suggestions::Form_Load() {
    try {
        setCaption("Suggestions / Complains");
        core::FillCombo(this, "CmbTo", "login", "LoginName", 1000, " order by LoginName");
        Clear();
    } catch (const std::exception& e) {
        showError(e);
    }
}

void Suggestions::Clear() {
    try {
        txtDescr->clear();
        txtFrom->setText(core::session().CurUser.toUpper());
        CmbTo->setCurrentIndex(-1);
    } catch (const std::exception& e) {
        showError(e, ui::vbInformation, "Clear");
    }
}

void Suggestions::cmdSAVE_Click() {
    if (!OptSug->isChecked() && !OptComp->isChecked()) return say("Please Select Submition type");
    if (ui::ComboText(CmbTo).isEmpty()) return say("Enter recipient name");
    if (txtDescr->toPlainText().isEmpty()) return say("Pease enter description");
    const admin::Suggestion s{OptSug->isChecked() ? "Sug" : "Comp", ui::ComboText(CmbTo), txtFrom->text(),
                              txtDescr->toPlainText()};
    // The statement is shown before anything is begun, so no transaction waits on the user.
    ui::MsgBox(admin::SuggestionStatementText(s), ui::vbOKOnly);
    try {
        admin::SaveSuggestion(s);
    } catch (const std::exception& e) {
        showError(e, ui::vbInformation, "Velkor");
        return;
    }
    say("Record is Saved");
    Clear();
}
