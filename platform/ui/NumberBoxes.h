#pragma once
// The one way a form asks for a typed number: the number in box X, or the refusal naming X and why
// (shown once, the focus put back in the box), after which the step stops. A save stops with nothing
// written and its checks are made on the number returned, so they test what is stored; a look-up, a
// filter, a step through the records or a report stops with nothing looked up, never guessing at the
// row of the text's leading digits.
#include <QString>
#include <optional>

#include "platform/runtime/TypedNumber.h"

class QWidget;
class QLineEdit;

namespace ui {

// The box's number for that column; nothing after its refusal ("<caption> must be a number: "1,5" is
// not one. Nothing was saved."). emptyAs is what an empty box stands for, none when it is refused.
std::optional<double> SavedNumber(QLineEdit* box, const QString& caption,
                                  const rt::NumberColumn& column = rt::kDoubleColumn,
                                  std::optional<double> emptyAs = std::nullopt, const QString& title = QString());
// The same for a text that another control holds (an editable list, say); focus may be null.
std::optional<double> SavedNumber(const QString& text, QWidget* focus, const QString& caption,
                                  const rt::NumberColumn& column = rt::kDoubleColumn,
                                  std::optional<double> emptyAs = std::nullopt, const QString& title = QString());

// The number a look-up, a filter, a step, a report or a line about to be placed in a grid reads from
// the box; nothing was saved, so nothing follows the refusal
// ("<caption> must be a whole number: "1,5" is not one.").
std::optional<double> LookupNumber(QLineEdit* box, const QString& caption,
                                   const rt::NumberColumn& column = rt::kDoubleColumn,
                                   std::optional<double> emptyAs = std::nullopt, const QString& title = QString());
std::optional<double> LookupNumber(const QString& text, QWidget* focus, const QString& caption,
                                   const rt::NumberColumn& column = rt::kDoubleColumn,
                                   std::optional<double> emptyAs = std::nullopt, const QString& title = QString());

// True after that refusal when the box holds a text that is no number for the column. An empty box
// (blanks only) is no refusal: what it stands for (nothing typed, the first or the last record) is
// the caller's.
bool NumberRefused(QLineEdit* box, const QString& caption, const rt::NumberColumn& column = rt::kDoubleColumn,
                   const QString& title = QString());
bool NumberRefused(const QString& text, QWidget* focus, const QString& caption,
                   const rt::NumberColumn& column = rt::kDoubleColumn, const QString& title = QString());

}  // namespace ui
