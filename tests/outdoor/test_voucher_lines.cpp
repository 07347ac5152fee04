// The counter's voucher lines without a window: numbering, correction, removal, the limit, and the
// rows it reports changed.
#include <gtest/gtest.h>

#include <QList>

#include "outdoor/VoucherLines.h"
#include "platform/runtime/Error.h"

using outdoor::VoucherLines;

namespace {

VoucherLines::Line line(const QString& service, const QString& amount = "100") {
    return {QString(), "LABORATORY", service, amount, "1", "0", "0", amount, "0"};
}

QStringList numbersAndServices(const VoucherLines& l) {
    QStringList out;
    for (const VoucherLines::Line& x : l.all()) out << x.srNo + ":" + x.service;
    return out;
}

}  // namespace

TEST(VoucherLines, NumbersFollowThePlaceThroughAdditionCorrectionAndRemoval) {
    VoucherLines l;
    QList<int> from;
    QObject::connect(&l, &VoucherLines::changed, [&](int row) { from << row; });
    for (const char* s : {"CBC", "LFT", "RFT"}) l.append(line(s));
    EXPECT_EQ(numbersAndServices(l), (QStringList{"1:CBC", "2:LFT", "3:RFT"}));
    EXPECT_EQ(l.find("LFT"), 2);
    EXPECT_EQ(l.find("lft"), 0) << "exact text";

    l.beginEdit(2);
    EXPECT_TRUE(l.editing());
    EXPECT_EQ(l.editRow(), 2);
    EXPECT_EQ(l.at(2), (VoucherLines::Line{"2", "", "", "", "", "", "", "", ""})) << "blanked but for its number";
    EXPECT_EQ(l.find("LFT"), 0) << "the line out for correction meets nothing";
    l.replace(2, line("LFT", "250"));
    l.endEdit();
    EXPECT_FALSE(l.editing());
    EXPECT_EQ(l.editRow(), 2) << "kept after the line went back";
    EXPECT_EQ(l.at(2).amount, "250");

    l.remove(1);
    EXPECT_EQ(numbersAndServices(l), (QStringList{"1:LFT", "2:RFT"}));
    EXPECT_EQ(from, (QList<int>{1, 2, 3, 2, 2, 1})) << "the first row each change touched";

    l.clear();
    EXPECT_TRUE(l.isEmpty());
    EXPECT_EQ(l.editRow(), 0);
}

TEST(VoucherLines, ALineBeyondTheLimitOrOutsideTheLinesFails) {
    VoucherLines l;
    l.setAll(QList<VoucherLines::Line>(VoucherLines::MaxLines));
    try {
        l.append(line("CBC"));
        FAIL() << "no overflow";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), rt::err::Overflow);
    }
    EXPECT_EQ(l.count(), VoucherLines::MaxLines);

    l.clear();
    l.append(line("CBC"));
    for (int row : {0, 2, -1}) {
        SCOPED_TRACE(row);
        EXPECT_THROW(l.at(row), rt::RuntimeError);
        EXPECT_THROW(l.remove(row), rt::RuntimeError);
        EXPECT_THROW(l.beginEdit(row), rt::RuntimeError);
    }
    EXPECT_EQ(l.count(), 1);
}
