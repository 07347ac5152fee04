#pragma once
// The start every masters suite shares: the session of the login the suite works as, the suite's
// year database open, its tables emptied and no message answer left over from another test.
//
//   class MyTest : public mastersfx::MastersTest {
//       void SetUp() override { start({"b_doctors", "loginprofile"}, {.CurUser = "clerk", .SessionLogID = 4}); }
//   };
#include <gtest/gtest.h>

#include <QStringList>

#include "core/startup/Session.h"

namespace mastersfx {

// stampNow: CurDateTime is the time of the start, as the sign-in sets it.
void start(const QStringList& tables, const core::Session& session = {}, bool stampNow = false);

class MastersTest : public ::testing::Test {
protected:
    static void start(const QStringList& tables, const core::Session& session = {}, bool stampNow = false) {
        mastersfx::start(tables, session, stampNow);
    }
    void TearDown() override;
};

}  // namespace mastersfx
