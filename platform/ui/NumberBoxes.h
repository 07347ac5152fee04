#pragma once
// The one way a save asks for a typed number it writes: the number in box X, or the refusal naming
// X (shown once, the focus put back in the box), after which the save stops with nothing written.
// The checks of the save are made on the number returned, so they test what is stored.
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

// The same for a box of a line about to be placed in a grid (nothing is saved yet): the refusal names
// the box and why ("Qty Required must be a number; it is empty."), the focus goes back to the box, and
// the line is not placed.
std::optional<double> EnteredNumber(QLineEdit* box, const QString& caption,
                                    const rt::NumberColumn& column = rt::kDoubleColumn,
                                    std::optional<double> emptyAs = std::nullopt, const QString& title = QString());

}  // namespace ui
