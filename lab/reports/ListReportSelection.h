#pragma once
// The selection the laboratory list reports (samples taken, results, progress) are built from.
#include <QString>

class QComboBox;
class QGridLayout;
class QWidget;

namespace ui {
class DateBox;
}

namespace lab {

// A drop-down of the selection: picked only, wide enough for 18 characters.
QComboBox* pickList(QWidget* parent, const char* name);

// A date of the selection as the reports' titles show it ("05-Mar-24").
QString titleDate(const ui::DateBox* d);

// The dates and lists the samples and results reports open with, made in this order (the Tab order)
// and named DtpFrom, DtpTo, CmbLogin, cmbService, CmbTestGroup. The dates stand on row 0 with "To"
// between them, the login and the test lists on rows 1 and 2 under their captions; the group list is
// left for the form to place.
struct ListSelection {
    ui::DateBox* from;
    ui::DateBox* to;
    QComboBox* login;
    QComboBox* test;
    QComboBox* group;
};
ListSelection addListSelection(QGridLayout* fields, QWidget* parent, const char* loginCaption,
                               const char* testCaption);

}  // namespace lab
