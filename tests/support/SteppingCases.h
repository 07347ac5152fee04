#pragma once
// The stepping of the forms that walk their rows by key with previous and next: from -1 previous goes
// to the highest key and next to the lowest; below the lowest key previous gives -1, above the highest
// next gives 0 (the row of key 0 when there is one); an empty or non-numeric key box only receives the
// highest (previous) or lowest (next) key, without a look-up. One table of cases for every such form;
// each form's suite gives a small adapter.
//
//   struct MyForm : steppingfx::SteppingForm { ... };
//   TEST_F(MyTest, StepsAndWraps) { MyForm f; steppingfx::checkStepping(f); }
#include <gtest/gtest.h>

#include <QString>
#include <vector>

namespace steppingfx {

enum class Step { Previous, Next };
enum class Shows { Row, Nothing, Untouched };  // the row of the new key, a look-up that found none, no look-up

struct Case {
    const char* what;
    std::vector<int> keys;  // the rows in the table
    QString start;          // what the key box holds before the step
    Step step;
    QString box;            // what it holds after
    Shows shows;
};

// The presses from a fresh form over stored keys 0 to `highest` (its key box showing highest + 1), each
// starting where the one before it ended: forms over their own stored rows press them one after the other.
inline std::vector<Case> walk(int highest) {
    std::vector<int> keys;
    for (int k = 0; k <= highest; ++k) keys.push_back(k);
    const QString top = QString::number(highest), below = QString::number(highest - 1);
    return {
        {"next above the highest rounds to 0", keys, QString::number(highest + 1), Step::Next, "0", Shows::Row},
        {"previous below the lowest gives -1", keys, "0", Step::Previous, "-1", Shows::Nothing},
        {"previous of -1 rounds to the highest", keys, "-1", Step::Previous, top, Shows::Row},
        {"previous of the highest", keys, top, Step::Previous, below, Shows::Row},
        {"next back to the highest", keys, below, Step::Next, top, Shows::Row},
        {"next of the highest rounds to 0", keys, top, Step::Next, "0", Shows::Row},
        {"next of 0", keys, "0", Step::Next, "1", Shows::Row},
    };
}

inline const std::vector<Case>& cases() {
    using S = Step;
    using W = Shows;
    static const std::vector<Case> table = [] {
        std::vector<Case> t = {
        {"previous of a middle key", {2, 5, 9}, "5", S::Previous, "2", W::Row},
        {"previous of the lowest", {2, 5, 9}, "2", S::Previous, "-1", W::Nothing},
        {"previous of -1 wraps to the highest", {2, 5, 9}, "-1", S::Previous, "9", W::Row},
        {"previous of 0 with no key below", {2, 5, 9}, "0", S::Previous, "-1", W::Nothing},
        {"previous of a key without a row", {2, 5, 9}, "7", S::Previous, "5", W::Row},
        {"previous of a number with blanks", {2, 5, 9}, " 9 ", S::Previous, "5", W::Row},
        {"next of a middle key", {2, 5, 9}, "5", S::Next, "9", W::Row},
        {"next of the highest", {2, 5, 9}, "9", S::Next, "0", W::Nothing},
        {"next of 0 wraps to the lowest", {2, 5, 9}, "0", S::Next, "2", W::Row},
        {"next of -1 goes to the lowest", {2, 5, 9}, "-1", S::Next, "2", W::Row},
        {"next of a key without a row", {2, 5, 9}, "3", S::Next, "5", W::Row},
        {"previous of an empty box", {2, 5, 9}, "", S::Previous, "9", W::Untouched},
        {"next of an empty box", {2, 5, 9}, "", S::Next, "2", W::Untouched},
        {"previous of text", {2, 5, 9}, "5a", S::Previous, "9", W::Untouched},
        {"next of text", {2, 5, 9}, "abc", S::Next, "2", W::Untouched},
        {"next of the highest reaches key 0", {0, 5, 9}, "9", S::Next, "0", W::Row},
        {"previous of key 0", {0, 5, 9}, "0", S::Previous, "-1", W::Nothing},
        {"next of -1 reaches key 0", {0, 5, 9}, "-1", S::Next, "0", W::Row},
        {"next of key 0", {0, 5, 9}, "0", S::Next, "5", W::Row},
        {"previous on an empty table", {}, "0", S::Previous, "-1", W::Nothing},
        {"next on an empty table", {}, "0", S::Next, "0", W::Nothing},
        {"previous of -1 on an empty table", {}, "-1", S::Previous, "-1", W::Nothing},
        {"previous of an empty box on an empty table", {}, "", S::Previous, "-1", W::Untouched},
        {"next of an empty box on an empty table", {}, "", S::Next, "0", W::Untouched},
        };
        for (Case& c : walk(3)) t.push_back(c);
        return t;
    }();
    return table;
}

// What a stepping form's suite gives for the table.
class SteppingForm {
public:
    virtual ~SteppingForm() = default;
    // The table holds exactly these rows, each with a value naming its key (rowText(key)).
    virtual void seed(const std::vector<int>& keys) = 0;
    // The form open with its key box unlocked and holding `key`, and untouchedText() in the field
    // that shows rowText.
    virtual void start(const QString& key) = 0;
    virtual void step(Step s) = 0;
    virtual QString keyBox() = 0;
    virtual QString shownValue() = 0;
    // A form that empties its fields on every change of the key box shows nothing after a step
    // without a look-up as well.
    virtual bool keyChangeClearsFields() const { return false; }

    static QString rowText(int key) { return QStringLiteral("row %1").arg(key); }
    static QString untouchedText() { return QStringLiteral("typed before"); }
};

inline void checkStepping(SteppingForm& f, const std::vector<Case>& table) {
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        f.seed(c.keys);
        f.start(c.start);
        f.step(c.step);
        EXPECT_EQ(f.keyBox().toStdString(), c.box.toStdString());
        QString want;
        switch (c.shows) {
            case Shows::Row: want = SteppingForm::rowText(c.box.toInt()); break;
            case Shows::Nothing: break;
            case Shows::Untouched: want = f.keyChangeClearsFields() ? QString() : SteppingForm::untouchedText(); break;
        }
        EXPECT_EQ(f.shownValue().toStdString(), want.toStdString());
    }
}

inline void checkStepping(SteppingForm& f) { checkStepping(f, cases()); }

}  // namespace steppingfx
