#pragma once
// The "&<<" and ">&>" buttons of the laboratory definition forms: from the key shown in the ID box to
// the previous or next stored key of the table, passing disabled rows too. -1 stands before the
// lowest key: "&<<" from the lowest shows -1, and from -1 goes round to the highest; ">&>" from the
// highest finds none and shows 0. A box that holds no number goes to the highest (or lowest) key
// without loading it, or, for the forms that show it (NoNumber::Load), loading it. A failed read is
// raised, so no step lands on a guessed key.
#include <QString>

namespace lab {

struct KeyColumn {
    QString table;
    QString field;
};

enum class StepDirection { Back, Forward };

struct KeyStep {
    double key = 0;     // what the ID box shows next
    bool load = false;  // whether the form then loads that key
};

// What a step from a box that holds no number does with the key it finds.
enum class NoNumber { KeyOnly, Load };

KeyStep StepKey(const KeyColumn& column, const QString& shown, StepDirection direction,
                NoNumber noNumber = NoNumber::KeyOnly);

}  // namespace lab
