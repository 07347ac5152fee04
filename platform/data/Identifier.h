#pragma once
// A name as one identifier: quoted in backticks with a backtick in it doubled, so a name that begins
// with a digit, holds a keyword or was typed by a user is still one identifier and never more SQL.
#include <QString>

namespace data {

inline QString QuoteIdentifier(const QString& name) { return "`" + QString(name).replace("`", "``") + "`"; }

}  // namespace data
