#pragma once
// The "<<" and ">>" buttons of the HR entry forms: from the key shown in the key box to the previous
// or next stored key of the table. -1 stands before the first key: "<<" from the first shows -1, and
// from -1 goes round to the last; ">>" from -1 goes to the first. A box that holds no number only
// receives the last ("<<") or first (">>") key, without showing it. A failed read is raised, so no
// step lands on a guessed key.
//
// Past the last key the forms differ: the employee and shift forms end the list there (the key box
// left empty, an empty form, the next ">>" starting again from the first), the roster and leave forms
// go on to key 0 (the row of key 0 shown when there is one).
#include <QString>

namespace hr {

enum class ListEnd { Empty, KeyZero };
enum class Direction { Back, Forward };

struct KeyWalk {
    QString table;
    QString field;
    ListEnd end = ListEnd::Empty;
};

struct WalkStep {
    enum Shows { Row, End, Untouched } shows = Row;
    QString box;  // what the key box shows next
};

WalkStep Walk(const KeyWalk& walk, const QString& shown, Direction direction);

}  // namespace hr
