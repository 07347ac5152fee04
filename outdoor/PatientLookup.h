#pragma once
// The patient look-up of the refund and miscellaneous-charge vouchers: the patient's number typed
// into a box, his name into a read-only box and his registration id into a hidden one. Any key in
// the number box empties the name and sets the id to "-" (typed, not yet confirmed); Enter looks
// both up ("0" in each when no patient has the number). The number is bound.
#include <QObject>
#include <QString>

class QLineEdit;

namespace outdoor {

class PatientLookup : public QObject {
    Q_OBJECT
public:
    PatientLookup(QLineEdit* number, QLineEdit* name, QLineEdit* regId, QObject* parent);

    // Enter in the number box: false (with "Enter Valid Registration ID" shown) for a text that is no
    // number, else the look-up has filled both boxes. A failed read is raised to the caller's handler.
    bool lookUp();
    // A number typed and not confirmed with Enter.
    bool pending() const;
    // A look-up found a patient (the name box is neither empty nor "0").
    bool found() const;

private:
    QLineEdit* number_;
    QLineEdit* name_;
    QLineEdit* regId_;
};

}  // namespace outdoor
