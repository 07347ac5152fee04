#include "outdoor/PatientLookup.h"

#include <QLineEdit>

#include "core/services/Lookups.h"
#include "outdoor/CounterForm.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"

namespace outdoor {

PatientLookup::PatientLookup(QLineEdit* number, QLineEdit* name, QLineEdit* regId, QObject* parent)
    : QObject(parent), number_(number), name_(name), regId_(regId) {
    ui::connect(number_, &QLineEdit::textEdited, this, [this] {
        name_->clear();
        regId_->setText("-");
    });
}

bool PatientLookup::lookUp() {
    const std::optional<double> typed = TypedPatientNumber(number_->text());
    if (!typed) return false;
    const QVariantList id{*typed};
    name_->setText(core::FndValue("P_Name", "patient_information", " where P_ID=?", id));
    regId_->setText(core::FndValue("P_RegID", "patient_information", " where P_ID=?", id));
    return true;
}

bool PatientLookup::pending() const { return regId_->text() == "-"; }

bool PatientLookup::found() const { return !name_->text().isEmpty() && name_->text() != "0"; }

}  // namespace outdoor
