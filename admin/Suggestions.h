#pragma once
// Window "Suggestions / Complains" (registry name Frm_SugComp), Misc > "Suggestion / Complain", open
// to every signed-in user: a suggestion or complaint addressed to a login, stored with status "P";
// the window stays open for the next one. "&View Status" shows the empty window "Form3"
// (Frm_SugComDetail, admin/SuggestionStatus.h). Both modal.
#include "platform/ui/FormBase.h"

class QComboBox;
class QPlainTextEdit;
class QRadioButton;

namespace ui {
class AMButton;
class TextBox;
}  // namespace ui

class Suggestions : public ui::FormBase {
    Q_OBJECT
public:
    explicit Suggestions(QWidget* parent = nullptr);

    void Form_Load() override;
    Q_INVOKABLE void Clear() override;

private:
    void cmdSAVE_Click();

    QRadioButton* OptSug;
    QRadioButton* OptComp;
    QComboBox* CmbTo;
    ui::TextBox* txtFrom;
    QPlainTextEdit* txtDescr;
    ui::AMButton* cmdSAVE;
    ui::AMButton* AMButton1;
};
