// The save of an application, the look-ups and stepping through the included applications, and the
// correction of a shown application ("Update").
#include <QComboBox>
#include <QGroupBox>

#include "college/ApplicationEntry.h"
#include "college/ApplicationStore.h"
#include "core/startup/Globals.h"
#include "core/mainwindow/MenuCommands.h"
#include "core/services/ServerTime.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/TypedNumber.h"
#include "core/startup/Session.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NumberBoxes.h"


namespace {

void refuse(const QString& text, QWidget* focus = nullptr) {
    ui::MsgBox(text, ui::vbInformation, "Velkor");
    if (focus) focus->setFocus(Qt::OtherFocusReason);
}

QDate dateOf(const ui::DateBox* d) { return d->dateTimeValue().date(); }

}  // namespace

college::Application ApplicationEntry::formApplication(qint64 frmNo) const {
    college::Application a;
    a.srNo = qint64(rt::Val(Text1->text()));
    a.frmNo = frmNo;
    a.program = ui::ComboText(CmbProg);
    a.candidate = Text2->text();
    a.so = ui::ComboText(cmbso);
    a.nameSo = Text3->text();
    a.dob = dateOf(DTPBRTH);
    a.prcAge = Text4->text() + "-" + Text5->text() + "-" + Text6->text();
    a.nic = Text7->text();
    a.domicile = ui::ComboText(CmbDomcile);
    a.ptcl = Text8->text();
    a.mobile = Text9->text();
    a.fax = Text10->text();
    a.email = Text11->text();
    a.present = Text12->text();
    a.permanent = Text13->text();
    a.hobby1 = Text20->text();
    a.hobby2 = Text21->text();
    a.hobby3 = Text22->text();
    a.fullName = Text23->text();
    a.dae1 = dateOf(DTPd1);
    a.fullNameAp = Text24->text();
    a.parentGurdName = Text25->text();
    a.frnType = ui::ComboText(CmbFormType);
    a.date = dateOf(DTPd2);
    a.eby = core::session().CurUser;
    a.fsc = FscPart;
    a.mcat = McatPart;
    return a;
}

void ApplicationEntry::SaveEntry() { saveApplication(std::nullopt); }

void ApplicationEntry::saveApplication(std::optional<qint64> replaces) {
    try {
        if (FGrid->Rows() < 2) return refuse("No Qualificataion entered");
        if (RowEdited == 1) return refuse("Add / Remove edited row");
        if (ui::ListIndex(CmbFormType) < 0) return refuse("Please select Type");
        if (Text2->text().isEmpty()) return refuse("Enter Name", Text2);
        if (ui::ListIndex(cmbso) < 0) return refuse("Enter Name of " + ui::ComboText(cmbso), cmbso);
        if (ui::ListIndex(CmbProg) < 0) return refuse("Please Select a program");
        if (Text3->text().isEmpty()) return refuse("Enter Name of " + ui::ComboText(cmbso), Text3);
        // The form number as typed, whole ("1,000" is neither 1 nor 1000, "2.5" never 3); an empty box is
        // form number 0. The already-entered test and the row read this one number.
        const std::optional<double> frmNo = ui::SavedNumber(Text26, "Form No", rt::kBigIntColumn, 0, "Velkor");
        if (!frmNo) return;

        // A correction excludes the old row and saves its replacement together, so the application is
        // never left without an included row, nor seen with two.
        data::Transaction t(core::MainConn);
        if (replaces)
            college::ExcludeApplication(*replaces, txtReason->text(), core::session().CurUser, core::FndServerNow());
        if (ChkFormEntered(*frmNo) == 1) {
            t.rollback();
            return refuse("Form is already entered");
        }
        FscPart = 0;
        McatPart = 0;
        GenID();
        Formula7030();
        college::SaveApplication(formApplication(qint64(*frmNo)), lines_);
        t.commit();
        ui::MsgBox("Record is Saved", ui::vbInformation, "Velkor");
        Clear();
    } catch (const std::exception& e) {
        showError(e);
    }
}

short ApplicationEntry::ChkFormEntered(double frmNo) {
    // A failed look-up is raised: the save must not go on past a number it could not check.
    return college::FormEntered(qint64(frmNo)) ? 1 : 0;
}

void ApplicationEntry::FndForms(const QString& serial) {
    ClearSub();
    // Each failing step is skipped: a damaged row loads as far as it can.
    std::optional<college::StoredApplication> row;
    try {
        row = college::IncludedApplication(serial);
    } catch (const std::exception&) {
    }
    if (row) {
        const college::StoredApplication& a = *row;
        auto put = [](ui::TextBox* box, const std::optional<QString>& v) {
            if (v) box->setText(*v);
        };
        auto choose = [](QComboBox* list, const std::optional<QString>& v) {
            if (v) ui::SelectText(list, *v);
        };
        put(Text26, a.frmNo);
        put(Text2, a.candidate);
        put(Text3, a.nameSo);
        if (a.dob) DTPBRTH->setValue(*a.dob);
        put(Text7, a.nic);
        put(Text8, a.ptcl);
        put(Text9, a.mobile);
        put(Text10, a.fax);
        put(Text11, a.email);
        put(Text12, a.present);
        put(Text13, a.permanent);
        choose(CmbProg, a.program);
        choose(cmbso, a.so);
        if (a.domicile) CmbDomcile->setEditText(*a.domicile);
        put(txtReason, a.rson);
        choose(CmbFormType, a.frnType);
        // What the correction's copy must keep of the old row (the copies of the names first, then
        // the stored declarations over them).
        put(Text20, a.hobby1);
        put(Text21, a.hobby2);
        put(Text22, a.hobby3);
        put(Text23, a.fullName);
        put(Text24, a.fullNameAp);
        put(Text25, a.parentGurdName);
        if (a.dae1) DTPd1->setValue(*a.dae1);
        if (a.date) DTPd2->setValue(*a.date);
        if (a.prcAge) {
            const QStringList age = a.prcAge->split('-');
            if (age.size() == 3) {
                Text4->setText(age[0]);
                Text5->setText(age[1]);
                Text6->setText(age[2]);
            }
        }
    }
    LdQual();
    fraNotInclude->show();
}

void ApplicationEntry::Text1_KeyPress(int KeyAscii) {
    ClearSub();
    if (KeyAscii != 13) return;
    // A serial that is no whole number ("1,5") finds no application, and says so.
    ui::NumberRefused(Text1, "Sr No", rt::kBigIntColumn, "Velkor");
    FndForms(Text1->text());
}

void ApplicationEntry::Text26_Enter() {
    // A form number that is no whole number finds none, and says so.
    ui::NumberRefused(Text26, "Form No", rt::kBigIntColumn, "Velkor");
    Text1->setText(rt::CStr(college::NewestSerialOfForm(Text26->text())));
    FndForms(Text1->text());
    Text26->setFocus(Qt::OtherFocusReason);
}

void ApplicationEntry::AMButton1_Click() {
    const QString shown = Text1->text();
    try {
        double serial;
        // As typed: "1,5" is no serial 1.
        const std::optional<qint64> key = rt::TypedWholeNumber(shown);
        if (!shown.isEmpty() && key != -1) {
            serial = key ? college::PreviousIncludedSerial(*key) : -1;
        } else {
            serial = college::LastIncludedSerial();
        }
        Text1->setText(rt::CStr(serial));
    } catch (const std::exception&) {
        Text1->setText(rt::CStr(college::LastIncludedSerial()));
        return;
    }
    FndForms(Text1->text());
}

void ApplicationEntry::AMButton2_Click() {
    const QString shown = Text1->text();
    try {
        double serial;
        const std::optional<qint64> key = rt::TypedWholeNumber(shown);
        if (!shown.isEmpty() && key != -1) {
            serial = key ? college::NextIncludedSerial(*key) : 0;
        } else {
            serial = college::FirstIncludedSerial();
        }
        Text1->setText(rt::CStr(serial));
    } catch (const std::exception&) {
        Text1->setText(rt::CStr(college::FirstIncludedSerial()));
        return;
    }
    FndForms(Text1->text());
}

void ApplicationEntry::AMButton4_Click() {
    if (!ui::FormRegistry::open("Clg_Merit"))
        core::tellFormNotAvailable("Clg_Merit");
}

void ApplicationEntry::AMButton5_Click() {
    if (txtReason->text().isEmpty()) return refuse("Enter Reason ");
    // The frame shows only after a look-up, so "Sr No" holds the serial looked up.
    saveApplication(rt::TypedWholeNumber(Text1->text()));
}
