#include "tests/support/MastersFixture.h"

#include "core/services/ServerTime.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/TestDb.h"

namespace mastersfx {

void start(const QStringList& tables, const core::Session& session, bool stampNow) {
    core::session() = session;
    testdb::openMain();
    testdb::truncate(tables);
    if (stampNow) core::SetCurrentTime();
    ui::script::clear();
}

void MastersTest::TearDown() { ui::script::clear(); }

}  // namespace mastersfx
