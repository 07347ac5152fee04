#include "stores/counters/PatientLookup.h"

#include <QLineEdit>

#include "core/Lookups.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/MsgBox.h"

namespace counters {

PatientLookup::PatientLookup(QLineEdit* number, QLineEdit* name, QLineEdit* regId, QObject* parent)
    : QObject(parent), number_(number), name_(name), regId_(regId) {
    connect(number_, &QLineEdit::textEdited, this, [this] {
        name_->clear();
        regId_->setText("-");
    });
}

bool PatientLookup::lookUp() {
    const QString typed = number_->text();
    if (!rt::IsNumeric(QVariant(typed))) {
        ui::MsgBox("Enter Valid Registration ID", ui::vbInformation, "Velkor");
        return false;
    }
    const QVariantList id{rt::CDbl(QVariant(typed))};
    name_->setText(core::FndValue("P_Name", "patient_information", " where P_ID=?", id));
    regId_->setText(core::FndValue("P_RegID", "patient_information", " where P_ID=?", id));
    return true;
}

bool PatientLookup::pending() const { return regId_->text() == "-"; }

bool PatientLookup::found() const { return !name_->text().isEmpty() && name_->text() != "0"; }

}  // namespace counters
