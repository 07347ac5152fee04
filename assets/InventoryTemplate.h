#pragma once
// The bare inventory form of the earlier scheme's template (registry name A1, title "INVENTORY",
// window title "Form1", no menu item): a title, a rule and a column of six buttons. "EXIT" and Esc
// close it; it has no table, so "SAVE", "CLEAR", "PRINT", "PRV" and "NEXT" change nothing.
#include "platform/ui/SecondGenForm.h"

class InventoryTemplate : public ui::SecondGenForm {
    Q_OBJECT
public:
    explicit InventoryTemplate(QWidget* parent = nullptr);
    void Form_Load() override;

protected:
    void AMButton_Click(int Index) override;
};
