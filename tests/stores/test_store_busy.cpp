// A busy store: eight workstations, each a program of its own with its own connection, save
// requisitions, return notes and gate passes at the same moment, one after another without a pause.
// No save is refused on its number, none is lost, none is stored twice: every document has a number of
// its own and its line, and the serials of a type never repeat.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "tests/support/GeneralStoreFixture.h"
#include "tests/support/TestDb.h"

using storefx::row;
using storefx::sideExec;

namespace {

constexpr int kSaves = 100;  // each workstation's, as fast as it can

class BusyStore : public storefx::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        testdb::truncate({"str_gpmstr", "str_gpdetail"});
        storefx::loadItems();
        // Enough Blue Pens in the store that no requisition waits for a return note.
        sideExec("update str_subitems set opStk = 100000 where srno = 1");
    }
};

TEST_F(BusyStore, EightWorkstationsSavingAtOnceGetEverySaveStoredOnceUnderItsOwnNumber) {
    const struct {
        const char* form;
        int workstations;
    } kinds[] = {{"Frm_STR_Requisiton", 3}, {"Frm_STR_SRN", 3}, {"Frm_STR_Gatepass", 2}};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString start = dir.filePath("go");
    std::vector<std::unique_ptr<QProcess>> stations;
    for (const auto& k : kinds)
        for (int i = 0; i < k.workstations; ++i) {
            auto p = std::make_unique<QProcess>();
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(TAVK_STORE_WORKSTATION, {testdb::suiteDatabase(), k.form, QString::number(kSaves), start});
            p->setObjectName(k.form);
            stations.push_back(std::move(p));
        }
    // Every workstation has its form open before any of them saves.
    for (auto& p : stations) {
        ASSERT_TRUE(p->waitForStarted(30000));
        while (!p->canReadLine() && p->state() == QProcess::Running) p->waitForReadyRead(60000);
        ASSERT_EQ(p->readLine().trimmed(), "ready") << p->objectName().toStdString();
    }
    QFile go(start);
    ASSERT_TRUE(go.open(QIODevice::WriteOnly));
    go.close();

    QStringList refusals;
    int saved = 0;
    for (auto& p : stations) {
        ASSERT_TRUE(p->waitForFinished(300000)) << p->objectName().toStdString();
        EXPECT_EQ(p->exitCode(), 0) << p->objectName().toStdString();
        for (const QByteArray& line : p->readAllStandardOutput().split('\n')) {
            if (line.isEmpty()) continue;
            if (line.trimmed() == "ok") ++saved;
            else refusals << p->objectName() + ": " + QString::fromUtf8(line);
        }
    }
    EXPECT_EQ(refusals, QStringList());
    EXPECT_EQ(saved, 8 * kSaves);

    // The store documents: one number each, one line each, serials of a type never repeated.
    const int documents = 6 * kSaves;
    EXPECT_EQ(testdb::count("STR_Transcations"), documents);
    EXPECT_EQ(row("select count(distinct TMN) from STR_Transcations"), QString::number(documents));
    EXPECT_EQ(row("select count(distinct Ttype, TSR) from STR_Transcations"), QString::number(documents));
    EXPECT_EQ(row("select group_concat(Ttype, ' ', n order by Ttype) from (select Ttype, count(*) n from "
                  "STR_Transcations group by Ttype) t"),
              QString("SIN %1,SRN %1").arg(3 * kSaves));
    EXPECT_EQ(testdb::count("str_transcations_detail"), documents);
    EXPECT_EQ(testdb::count("STR_Transcations t", "(select count(*) from str_transcations_detail d where d.MnTrans = "
                                                  "t.TMN) <> 1"),
              0);
    // The gate passes likewise.
    EXPECT_EQ(testdb::count("str_gpmstr"), 2 * kSaves);
    EXPECT_EQ(row("select count(distinct MnSr) from str_gpmstr"), QString::number(2 * kSaves));
    EXPECT_EQ(row("select count(distinct GPTYP, GPSr) from str_gpmstr"), QString::number(2 * kSaves));
    EXPECT_EQ(testdb::count("str_gpdetail"), 2 * kSaves);
    EXPECT_EQ(testdb::count("str_gpmstr m", "(select count(*) from str_gpdetail d where d.MainSrNo = m.MnSr) <> 1"), 0);
}

}  // namespace
