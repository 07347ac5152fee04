#include "stores/surgical/SurgicalParties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "core/services/ErrorHandler.h"
#include "core/services/Lists.h"
#include "core/startup/Session.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "stores/surgical/MedicineStore.h"
#include "stores/surgical/PartyStore.h"
#include "stores/surgical/SurgicalNotices.h"

using namespace surgical;

namespace {

template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

}  // namespace

SurgicalParties::SurgicalParties(QWidget* parent) : ui::FirstGenForm(parent, 0) {
    setObjectName("B_Clients");
    setEnterMovesFocus(false);

    QWidget* b = body();
    auto* fields = new QGridLayout(b);
    Text1 = named(new QLineEdit(b), "Text1");
    Text1->setMaxLength(40);
    Text1->setMinimumWidth(320);
    Combo1 = named(new QComboBox(b), "Combo1");
    Combo1->setEditable(false);
    Text2 = named(new QLineEdit(b), "Text2");
    Text2->setMaxLength(9);
    Text3 = named(new QLineEdit(b), "Text3");
    Text3->setMaxLength(20);
    Combo2 = named(new QComboBox(b), "Combo2");
    Combo2->setEditable(false);
    fields->addWidget(new QLabel("Cient Name ", b), 0, 0);
    // The name box and the name list share one place; the mode shows one of them.
    fields->addWidget(Text1, 0, 1);
    fields->addWidget(Combo1, 0, 1);
    fields->addWidget(new QLabel("Contact No", b), 1, 0);
    fields->addWidget(Text2, 1, 1);
    fields->addWidget(new QLabel("Address", b), 2, 0);
    fields->addWidget(Text3, 2, 1);
    fields->addWidget(new QLabel("Type ", b), 3, 0);
    fields->addWidget(Combo2, 3, 1);
    fields->setColumnStretch(1, 1);

    Check1 = named(new QCheckBox("N&avigation", Frame1), "Check1");
    AMButton1 = named(new ui::AMButton("Save", Frame1), "AMButton1");
    AMButton2 = named(new ui::AMButton("Clear", Frame1), "AMButton2");
    buttonRow()->insertWidget(0, Check1);
    buttonRow()->addWidget(AMButton1);
    buttonRow()->addWidget(AMButton2);
    setSaveButton(AMButton1, "Save", "Update");

    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Text3);
    setTabOrder(Text3, Combo2);

    connect(Check1, &QCheckBox::toggled, this, [this](bool on) { run([&] { Check1_Toggled(on); }); });
    connect(Combo1, &QComboBox::activated, this, guarded([this] { FndSupl(); }));
    connect(AMButton1, &QAbstractButton::clicked, this, guarded([this] { AMButton1_Click(); }));
    connect(AMButton2, &QAbstractButton::clicked, this, guarded([this] { Clear(); }));

    Combo1->hide();
}

void SurgicalParties::Form_Load() {
    setCaption("Client's Information");
    Clear();
}

void SurgicalParties::Clear() {
    {
        const QSignalBlocker hold(Combo2);
        Combo2->clear();
        ui::AddItems(Combo2, {"Supplier", "Client", "Patient"});
        ui::setListIndex(Combo2, -1);
    }
    if (Check1->isChecked()) Check1->setChecked(false);  // runs the switch-off
    Text1->clear();
    Text2->clear();
    Text3->clear();
    Text1->show();
}

void SurgicalParties::Check1_Toggled(bool on) {
    if (on) {
        Text1->hide();
        Combo1->show();
        showUpdateMode();
        core::FillCombo(this, "Combo1", "Supplier", "Sname", 1000, "");
        return;
    }
    Combo1->hide();
    Text1->show();
    showSaveMode();
    Text1->setFocus();
}

void SurgicalParties::FndSupl() {
    Text2->clear();
    Text3->clear();
    std::optional<Party> p;
    core::resumeNext([&] { p = FindParty(ui::ComboText(Combo1)); });
    if (!p) return;
    Text2->setText(p->contact);
    Text3->setText(p->address);
    ui::SetComboText(Combo2, p->type);
}

void SurgicalParties::AMButton1_Click() {
    // The hidden name box is tested in navigation mode too.
    if (Text1->text().isEmpty()) {
        surgical::notice("Invalid Entery", ui::vbCritical);
        return;
    }
    if (Check1->isChecked()) return Updinfo();
    SaveNew();
}

void SurgicalParties::Updinfo() { ui::MsgBox("Comming Soon", ui::vbInformation); }

void SurgicalParties::SaveNew() {
    InsertParty({Text1->text(), Text2->text(), Text3->text(), ui::ComboText(Combo2)}, core::session().CurUser,
                workstationTime());
    ui::MsgBox("Record is saved", ui::vbInformation);
    Clear();
    Text1->setFocus();
}
