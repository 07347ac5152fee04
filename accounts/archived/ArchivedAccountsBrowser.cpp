#include "accounts/archived/ArchivedAccountsBrowser.h"

#include <QHBoxLayout>

#include "accounts/archived/ArchivedBookFrame.h"
#include "core/mainwindow/MenuCommands.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"

namespace {

const accounts::BookFrameNames kFirstBook{"0708", "2007 - 08", "txt0708", "txt0708AC", "Command6", "Fgrid0708",
                                          {"txt071", "txt072", "txt073"}, "Command1", "Label1", "Command5",
                                          "Label4", "Ledger from Backup 2007 - 08", false};
const accounts::BookFrameNames kSecondBook{"0809", "2008 - 09", "txt89", "txt089AC", "Command7", "Fgrid0809",
                                           {"txt891", "txt892", "txt893"}, "Cmd89ShwLdg", "Label2", "Command3",
                                           "Label3", "Ledger from Backup 2008 - 09", true};

// A form of this book opened by name; one this build does not register says so, as the menus do.
void openNamed(const QString& form) {
    if (!ui::FormRegistry::has(form)) {
        core::tellFormNotAvailable(form);
        return;
    }
    ui::FormRegistry::open(form);
}

}  // namespace

ArchivedAccountsBrowser::ArchivedAccountsBrowser(QWidget* parent) : ui::FirstGenForm(parent, 0) {
    setObjectName("Ac_Others");
    auto* row = new QHBoxLayout(body());
    first_ = new accounts::ArchivedBookFrame(this, kFirstBook, body());
    second_ = new accounts::ArchivedBookFrame(this, kSecondBook, body());
    row->addWidget(first_);
    row->addWidget(second_);
    Command2 = new ui::AMButton("For", second_);
    Command2->setObjectName("Command2");
    Command4 = new ui::AMButton("Voucher Entery", second_);
    Command4->setObjectName("Command4");
    second_->addButtonRow(Command2, Command4);
    connect(Command2, &QPushButton::clicked, this, guarded([] { openNamed("Ac_Rpt_TrailForOTH"); }));
    connect(Command4, &QPushButton::clicked, this, guarded([] { openNamed("Ac_OhtersVcEntry"); }));
}

void ArchivedAccountsBrowser::Form_Load() {
    setCaption("OTHER SOFTWARES");
    Clear();
    first_->showConnection();
    second_->showConnection();
}

void ArchivedAccountsBrowser::Clear() {
    first_->setCodes(QString(), QString(), QString());
    second_->setCodes("17", "01", "0001");
    second_->setLedgerCounter("0");
    first_->Gridhead();
}
