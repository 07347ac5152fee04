#pragma once
// Window "Fix Assests Code Defination" (registry name frmFa_CodeDefination): the launcher of the ten
// fixed-asset code lists, each opened modally from its button, the place chain (1 unit to 5 room) and
// the kind chain (6 category to 8 type) as two staircases, locations and account heads beside them,
// and IMPORT, which refills all ten lists from the asset sheet (all or nothing).
#include "platform/ui/SecondGenForm.h"

class QPushButton;

class CodeDefinition : public ui::SecondGenForm {
    Q_OBJECT
public:
    explicit CodeDefinition(QWidget* parent = nullptr);
    void Form_Load() override;

private:
    void cmdImportAssests_Click();
    QPushButton* cmdImportAssests;
};
