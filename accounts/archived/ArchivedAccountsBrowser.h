#pragma once
// Window "OTHER SOFTWARES" (registry name Ac_Others, Accounts > College A/c > Others): the 2007-08
// and 2008-09 archived books side by side, each in a frame of its own (ArchivedBookFrame): find
// accounts by part of their name, pick one or type its codes, build and show its ledger, compute and
// show the book's trial balance. The 2008-09 frame also opens that book's period trial balance
// ("For") and its voucher entry ("Voucher Entery"), modeless.
#include "platform/ui/FirstGenForm.h"

namespace ui { class AMButton; }

namespace accounts { class ArchivedBookFrame; }

class ArchivedAccountsBrowser : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit ArchivedAccountsBrowser(QWidget* parent = nullptr);

    void Form_Load() override;
    Q_INVOKABLE void Clear() override;

private:
    accounts::ArchivedBookFrame* first_;   // 2007-08
    accounts::ArchivedBookFrame* second_;  // 2008-09
    ui::AMButton* Command2;
    ui::AMButton* Command4;
};
