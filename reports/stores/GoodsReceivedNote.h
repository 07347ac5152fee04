#pragma once
// SRT_GRN: the goods received note of a general store, printed or previewed by its print form for any
// store document number. Its rows are the note's lines with its header (v_str_transcations), so its
// fields are that view's column names. The text object "ReprintMark" marks a copy of a note printed
// before; the print form shows or hides it before each print or preview.
#include <memory>

#include "platform/report/Document.h"

namespace reports {

inline constexpr const char* kSRT_GRN = "SRT_GRN";

std::unique_ptr<report::Document> make_GoodsReceivedNote();
// The one instance of the run.
report::Document& goodsReceivedNote();

}  // namespace reports
