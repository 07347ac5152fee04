#pragma once
// Window "Form3" (registry name Frm_SugComDetail), shown by "&View Status" of the suggestions window:
// no controls of its own.
#include "platform/ui/FormBase.h"

class SuggestionStatus : public ui::FormBase {
    Q_OBJECT
public:
    explicit SuggestionStatus(QWidget* parent = nullptr);
    void Form_Load() override;
};
