#pragma once
// The frame of the stock reports over a range of days (the laboratory item's stock, the store's stock
// for a period): the heading "Label4" and its rule, one row of a drop-down list under its caption, the
// first day "DtpFrom", "To", the last day "DtpTo" and the buttons, then the viewer "CRViewer1"
// fitted below. What the two windows name or order otherwise is handed in.
#include <vector>

class QComboBox;

namespace report {
class ReportViewer;
}

namespace ui {
class DateBox;
class SecondGenForm;
}  // namespace ui

namespace stores {

struct RangeButton {
    int index;
    const char* caption;
};

struct DateRangeLayout {
    const char* heading;
    const char* list;            // the list's objectName
    const char* listCaption;
    const char* listCaptionName;
    int listChars;               // the list is wide enough for this many characters
    const char* toCaptionName;   // the "To" between the days
    std::vector<RangeButton> buttons;  // left to right
};

struct DateRangeSelection {
    QComboBox* list;
    ui::DateBox* from;
    ui::DateBox* to;
    report::ReportViewer* viewer;
};

// Builds the frame into the form's body (the list, the days, the captions and the buttons made in
// that order, which is the Tab order) and gives the form its first size.
DateRangeSelection buildDateRangeSelection(ui::SecondGenForm* form, const DateRangeLayout& layout);

}  // namespace stores
