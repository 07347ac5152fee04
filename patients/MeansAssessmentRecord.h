#pragma once
// The means assessment as one row of patient_free: which column each box of the form shows, with the
// caption and the panel it stands in. The one table of boxes and columns, read by the form (layout,
// load, clear), the store (the columns it writes) and the print document.
#include <QHash>
#include <QString>
#include <vector>

namespace patients {

// The panels of the form, each a frame of its own.
enum class Panel { Top, Identity, Family, Employment, Income, Loans, Assets, Expenses, Medical };

// How a caption stands to its box in its panel.
//   Left:   the caption in the cell left of the box (row, col count in caption-box pairs);
//   Grid:   the panel is a grid with column headings: the caption heads the row, col 0 is "Self",
//           1 "Spouse", 2 "Value";
//   Above:  the caption over a row of boxes (the relatives' income), shown once above col 0;
//   None:   no caption.
enum class CaptionAt { Left, Grid, Above, None };

struct AssessmentBox {
    const char* column;   // the patient_free column; the box is "txt" + column
    const char* caption;  // as the form shows it, blanks included
    Panel panel;
    CaptionAt at;
    int row, col;
    bool later = false;   // one of the eleven columns added to the table later (rows before hold NULL)
    bool multiLine = false;
};

// The 93 boxes, in the form's tab order (the later boxes last).
const std::vector<AssessmentBox>& assessmentBoxes();
QString boxName(const AssessmentBox& b);  // "txt" + column

// The widest text a column holds.
inline constexpr int kAnswerLength = 200;

// The answers of one assessment by column (every box column present; an empty box is an empty text).
using AssessmentAnswers = QHash<QString, QString>;

}  // namespace patients

namespace patients {
// An assessment number as the boxes show it: whole numbers without a decimal point.
QString assessmentNoText(double n);
}  // namespace patients
