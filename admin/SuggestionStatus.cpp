#include "admin/SuggestionStatus.h"

SuggestionStatus::SuggestionStatus(QWidget* parent) : ui::FormBase(parent) {
    setObjectName("Frm_SugComDetail");
    setWindowFlag(Qt::Window);
    resize(480, 360);
}

void SuggestionStatus::Form_Load() { setCaption("Form3"); }
