// Layout: groups and totals, record selection, paging with repeated headers and footers, can-grow
// texts, sub-reports, and value formats.
#include <gtest/gtest.h>

#include <QDate>

#include "platform/report/LayoutInternal.h"
#include "tests/report/Support.h"

using namespace report;

namespace {

RowSet income() {
    return rtest::rows({"Dept", "Doctor", "Amount"}, {
                                                         {"Medicine", "Dr A", 100},
                                                         {"Medicine", "Dr A", 50},
                                                         {"Medicine", "Dr B", 30.5},
                                                         {"Surgery", "Dr C", 200},
                                                         {"Surgery", "Dr C", 25},
                                                     });
}

// A two-level list: department, then doctor, with totals at each level and for the report.
std::unique_ptr<Document> incomeList() {
    auto doc = std::make_unique<Document>("cr_Income");
    doc->reportHeader().addText(0, 0, 100, 6, "Income by department").setBold();
    Group& dept = doc->addGroup("Dept");
    dept.header().setName("deptHeader");
    dept.header().addField(0, 0, 60, 5, "Dept");
    dept.header().addSummary(150, 0, 30, 5, SummaryOp::Count);  // the whole department, ahead
    Group& dr = doc->addGroup("Doctor");
    dr.header().addField(5, 0, 60, 5, "Doctor");
    doc->detail().setName("detail");
    doc->detail().addField(150, 0, 30, 5, "Amount").setFormat("#,##0.00").setAlign(Qt::AlignRight);
    dr.footer().addText(5, 0, 60, 5, "Doctor total");
    dr.footer().addSummary(150, 0, 30, 5, SummaryOp::Sum, "Amount").setFormat("#,##0.00");
    doc->defineTotal("deptRecords", SummaryOp::Count, QString(), TotalScope::ofGroup(0));
    dept.footer().addText(0, 0, 60, 5, "Dept total");
    dept.footer().addFormula(80, 0, 40, 5, [](const Context& c) {
        return QVariant(QString("%1 records").arg(c.total("deptRecords").toInt()));
    });
    dept.footer().addSummary(150, 0, 30, 5, SummaryOp::Sum, "Amount").setFormat("#,##0.00");
    doc->reportFooter().addText(0, 0, 60, 5, "Grand total");
    doc->reportFooter().addSummary(120, 0, 25, 5, SummaryOp::Count, "Amount");
    doc->reportFooter().addSummary(150, 0, 30, 5, SummaryOp::Sum, "Amount").setFormat("#,##0.00");
    doc->setDataSource(income());
    return doc;
}

TEST(Groups, TwoLevelsWithGroupAndGrandTotals) {
    auto doc = incomeList();
    const QList<Page> pages = doc->layout();
    ASSERT_EQ(pages.size(), 1);
    const QStringList expected = {
        "Income by department",
        "Medicine", "3",
        "Dr A", "100.00", "50.00", "Doctor total", "150.00",
        "Dr B", "30.50", "Doctor total", "30.50",
        "Dept total", "3 records", "180.50",
        "Surgery", "2",
        "Dr C", "200.00", "25.00", "Doctor total", "225.00",
        "Dept total", "2 records", "225.00",
        "Grand total", "5", "405.50",
    };
    EXPECT_EQ(pages[0].texts(), expected);
}

TEST(Groups, AscendingOrderSortsRowsThatArriveMixed) {
    auto doc = std::make_unique<Document>("mixed");
    doc->addGroup("Ward").setOrder(GroupOrder::Ascending).header().addField(0, 0, 50, 5, "Ward");
    doc->group(0).footer().addSummary(0, 0, 50, 5, SummaryOp::Sum, "Beds");
    doc->setDataSource(rtest::rows({"Ward", "Beds"}, {{"B", 1}, {"A", 2}, {"B", 3}, {"A", 4}, {"C", 5}}));
    EXPECT_EQ(doc->layout()[0].texts(), QStringList({"A", "6", "B", "4", "C", "5"}));

    doc->group(0).setOrder(GroupOrder::AsData);  // as the rows come: a group per run of equal keys
    EXPECT_EQ(doc->layout()[0].texts(), QStringList({"B", "1", "A", "2", "B", "3", "A", "4", "C", "5"}));
}

// A group's key is a formula of its row: the sort and the breaks between groups work it out once per
// row, for the count of the pages and for every page the viewer lays out after it, and rows of
// equal keys keep the order they came in.
TEST(Groups, EachRowsKeyIsWorkedOutOnceAndEqualKeysKeepTheirOrder) {
    Document doc("ledger");
    int calls = 0;
    doc.addGroup([&calls](const Row& r) {
           ++calls;
           return QVariant(QString("K%1").arg(r.value("Key").toInt(), 3, 10, QChar('0')));
       }).setOrder(GroupOrder::Descending);
    doc.detail().setHeight(5).addField(0, 0, 30, 5, "Seq").setName("seq");
    RowSet rows = rtest::rows({"Key", "Seq"}, {});
    constexpr int kRows = 400;
    std::vector<std::pair<int, int>> expected;
    for (int i = 0; i < kRows; ++i) {
        rows.append({(i * 7) % 50, i});
        expected.push_back({(i * 7) % 50, i});
    }
    doc.setDataSource(std::move(rows));
    std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

    Pager pager(doc);
    ASSERT_GT(pager.pageCount(), 2);
    for (int n : {1, pager.pageCount(), 2, 1}) ASSERT_NE(pager.page(n), nullptr) << n;
    EXPECT_EQ(calls, kRows) << "once per row, however many runs and comparisons";
    QStringList shown;
    for (const PlacedItem& it : pager.page(1)->named("seq")) shown << it.text;
    QStringList first;
    for (size_t i = 0; i < size_t(shown.size()); ++i) first << QString::number(expected[i].second);
    EXPECT_EQ(shown, first);

    QStringList all;
    for (const Page& p : doc.layout())
        for (const PlacedItem& it : p.named("seq")) all << it.text;
    QStringList sorted;
    for (const auto& e : expected) sorted << QString::number(e.second);
    EXPECT_EQ(all, sorted);
}

TEST(Selection, ConditionsCompareAsValues) {
    const RowSet data = rtest::rows({"Name", "Amount", "Seen"}, {
                                                                   {"O'Neil", 100, QDate(2024, 1, 10)},
                                                                   {"o'neil", 50, QDate(2024, 2, 1)},
                                                                   {"Smith", 30, QDate(2024, 2, 15)},
                                                                   {"Smithers", QVariant(), QDate(2024, 3, 1)},
                                                               });
    struct Case {
        QList<Condition> conditions;
        int matches;
    };
    const Case cases[] = {
        {{{"Name", Compare::Equal, "O'NEIL"}}, 2},  // an apostrophe is just a character of the value
        {{{"Name", Compare::Equal, "O'Neil", Qt::CaseSensitive}}, 1},
        {{{"Name", Compare::StartsWith, "smith"}}, 2},
        {{{"Amount", Compare::GreaterOrEqual, "50"}}, 2},  // typed text against a number column
        {{{"Amount", Compare::Less, 100}}, 2},             // a NULL amount matches no comparison
        {{{"Amount", Compare::IsNull, {}}}, 1},
        {{{"Seen", Compare::Less, QDate(2024, 2, 15)}}, 2},
        {{{"Seen", Compare::GreaterOrEqual, "2024-02-01"}, {"Name", Compare::Contains, "neil"}}, 1},
        {{{"Name", Compare::Equal, "x' OR '1'='1"}}, 0},
    };
    for (const Case& c : cases) {
        const RowPredicate p = allOf(c.conditions);
        int n = 0;
        for (int i = 0; i < data.size(); ++i) n += p(Row(&data, i)) ? 1 : 0;
        EXPECT_EQ(n, c.matches) << c.conditions.first().field.toStdString() << " "
                                << c.conditions.first().value.toString().toStdString();
    }
    EXPECT_TRUE(anyOf({{"Name", Compare::Equal, "nobody"}, {"Amount", Compare::Equal, 30}})(Row(&data, 2)));
}

TEST(Selection, NarrowsDetailsAndTotals) {
    auto doc = incomeList();
    doc->setRecordSelection({{"Doctor", Compare::NotEqual, "dr a"}});
    EXPECT_EQ(doc->layout()[0].texts().mid(0, 6),
              QStringList({"Income by department", "Medicine", "1", "Dr B", "30.50", "Doctor total"}));
    EXPECT_TRUE(doc->layout()[0].texts().endsWith("255.50"));
    doc->setRecordSelection([](const Row& r) { return r["Amount"].toDouble() > 1000; });
    EXPECT_EQ(doc->layout()[0].texts(), QStringList({"Income by department", "Grand total", "0", "0.00"}));
}

// A plain list of many rows: the page header on every page, "Page N of M" and a per-page count
// in the footer, every row once and in order, nothing printed over the footer.
TEST(Paging, HeaderAndFooterRepeatOnEveryPage) {
    Document doc("patients");
    doc.pageHeader().setHeight(10).setName("ph").addText(0, 0, 100, 6, "Patients List");
    doc.detail().setName("detail").addField(0, 0, 80, 5, "Name");
    Band& pf = doc.pageFooter().setHeight(8).setName("pf");
    pf.addPageNumber(0, 2, 60, 5);
    pf.addSummary(150, 2, 30, 5, SummaryOp::Count);
    RowSet data;
    data.columns = {"Name"};
    for (int i = 1; i <= 130; ++i) data.append({QString("Patient %1").arg(i, 3, 10, QChar('0'))});
    doc.setDataSource(data);

    const QList<Page> pages = doc.layout();
    // 297 mm less 20 mm of margins, 10 of header and 8 of footer leave 259 mm: 51 rows a page.
    ASSERT_EQ(pages.size(), 3);
    const int perPage[] = {51, 51, 28};
    int next = 1;
    for (const Page& p : pages) {
        const QStringList t = p.texts();
        EXPECT_EQ(t.first(), "Patients List");
        EXPECT_EQ(t.at(t.size() - 2), QString("Page %1 of 3").arg(p.number));
        EXPECT_EQ(t.last(), QString::number(perPage[p.number - 1]));
        for (const PlacedItem& it : rtest::fromBand(p, "detail")) {
            EXPECT_EQ(it.text, QString("Patient %1").arg(next++, 3, 10, QChar('0')));
            EXPECT_GE(it.rect.top(), 20.0 - 1e-6);
            EXPECT_LE(it.rect.bottom(), 297.0 - 10 - 8 + 1e-6);
        }
        for (const PlacedItem& it : rtest::fromBand(p, "pf")) EXPECT_GE(it.rect.top(), 279.0 - 1e-6);
    }
    EXPECT_EQ(next, 131);

    int streamed = 0;
    EXPECT_EQ(doc.layout([&](const Page&) { ++streamed; }), 3);
    EXPECT_EQ(streamed, 3);
}

// Wards of patients: a ward's header never stands alone at a page's foot, and a ward that runs on
// to the next page gets its header again at the top.
TEST(Paging, GroupHeaderKeepsWithItsRowsAndRepeats) {
    Document doc("wards");
    doc.pageHeader().setHeight(10).addText(0, 0, 100, 6, "Indoor patients");
    doc.pageFooter().setHeight(8).addPageNumber(0, 2, 60, 5);
    Group& g = doc.addGroup("Ward");
    g.setRepeatHeader();
    g.header().setName("wardHeader").addField(0, 0, 60, 5, "Ward");
    doc.detail().setName("detail").addField(10, 0, 60, 5, "Name");
    RowSet data;
    data.columns = {"Ward", "Name"};
    // 49 rows of A leave 9 mm on page 1: room for B's header but not for its first row.
    for (int i = 0; i < 49; ++i) data.append({"Ward A", QString("A%1").arg(i)});
    for (int i = 0; i < 60; ++i) data.append({"Ward B", QString("B%1").arg(i)});
    doc.setDataSource(data);

    const QList<Page> pages = doc.layout();
    ASSERT_EQ(pages.size(), 3);
    EXPECT_FALSE(pages[0].hasText("Ward B"));
    EXPECT_EQ(pages[1].texts().mid(0, 3), QStringList({"Indoor patients", "Ward B", "B0"}));
    // Page 3 continues ward B: its header again, then the next row.
    const QStringList third = pages[2].texts();
    ASSERT_GE(third.size(), 3);
    EXPECT_EQ(third[1], "Ward B");
    const QList<PlacedItem> secondPageRows = rtest::fromBand(pages[1], "detail");
    EXPECT_EQ(third[2], QString("B%1").arg(secondPageRows.size()));
    int headers = 0;
    for (const Page& p : pages) headers += rtest::fromBand(p, "wardHeader").size();
    EXPECT_EQ(headers, 3);
}

TEST(Paging, NewPageAfterEachGroup) {
    Document doc("perWard");
    doc.addGroup("Ward").setNewPageAfter().header().addField(0, 0, 60, 5, "Ward");
    doc.detail().addField(10, 0, 60, 5, "Name");
    doc.reportFooter().addText(0, 0, 60, 5, "End");
    doc.setDataSource(rtest::rows({"Ward", "Name"}, {{"A", "a1"}, {"A", "a2"}, {"B", "b1"}, {"C", "c1"}}));
    const QList<Page> pages = doc.layout();
    ASSERT_EQ(pages.size(), 3);  // no empty page after the last ward
    EXPECT_EQ(pages[0].texts(), QStringList({"A", "a1", "a2"}));
    EXPECT_EQ(pages[1].texts(), QStringList({"B", "b1"}));
    EXPECT_EQ(pages[2].texts(), QStringList({"C", "c1", "End"}));
}

TEST(CanGrow, LongTextGrowsItsBandAndPushesItemsBelow) {
    Document doc("remarks");
    Band& d = doc.detail().setHeight(10).setName("detail");
    d.addField(0, 0, 30, 5, "Remarks").setName("remarks").setCanGrow();
    d.addField(40, 0, 30, 5, "Code").setName("code");
    d.addField(0, 5, 30, 5, "Code").setName("below");
    const QString longText = "a remark long enough to need several lines in a narrow box";
    doc.setDataSource(rtest::rows({"Remarks", "Code"}, {{longText, "X1"}, {"short", "X2"}}));

    const Page p = doc.layout().at(0);
    const QList<PlacedItem> remarks = p.named("remarks");
    const QList<PlacedItem> below = p.named("below");
    const QList<PlacedItem> code = p.named("code");
    ASSERT_EQ(remarks.size(), 2);
    const double grown = remarks[0].rect.height();
    EXPECT_GT(grown, 10.0);                       // at least three lines of 9 pt
    EXPECT_NEAR(code[0].rect.top(), 10.0, 1e-9);  // beside it: not moved
    EXPECT_NEAR(below[0].rect.top(), 10.0 + grown, 1e-9);
    EXPECT_NEAR(remarks[1].rect.top(), 10.0 + 10.0 + grown - 5.0, 1e-9);  // the band grew as much
    EXPECT_NEAR(remarks[1].rect.height(), 5.0, 1e-9);                      // a short text keeps its box
}

// Plain texts about as wide as their box: each row's height is that of the lines the text breaks
// into when drawn, whether the width is judged from its letters or by laying the text out, and the
// page count agrees with the pages laid out.
TEST(CanGrow, TextsNearTheBoxWidthTakeTheHeightOfTheLinesTheyDrawIn) {
    Document doc("names");
    Band& d = doc.detail().setHeight(5).setName("detail");
    d.addField(0, 0, 30, 5, "Name").setName("name").setCanGrow();
    QList<QVariantList> data;
    const QString mixed = "MUHAMMAD ASLAM KHAN S/O GHULAM RASOOL WAZIR ABAD";
    for (int n = 1; n <= 40; ++n)
        for (const QString& t : {QString("W").repeated(n), QString("i").repeated(3 * n), mixed.left(n + 8),
                                 QString("Ward %1, Bed %2").arg(n).arg(n * 7).repeated(1 + n % 3)})
            data.append({t});
    RowSet rows = rtest::rows({"Name"}, {});
    for (const QVariantList& r : data) rows.append(r);
    doc.setDataSource(std::move(rows));

    const QList<Page> pages = doc.layout();
    int row = 0;
    for (const Page& p : pages)
        for (const PlacedItem& it : p.named("name")) {
            SCOPED_TRACE(it.text.toStdString());
            const int lines = int(detail::cellLines(it.font, it.text, 30, true).size());
            EXPECT_NEAR(it.rect.height(), std::max(5.0, detail::linesHeightMm(it.font, lines)), 1e-9);
            ++row;
        }
    EXPECT_EQ(row, data.size());
    EXPECT_EQ(Pager(doc).pageCount(), pages.size());
}

// Plain texts whose letters kern, and codes of a ledger's column, a letter at a time across the
// width of their box: each takes the height of the lines it draws in.
TEST(CanGrow, KerningPairsAndCodesNearTheBoxWidthTakeTheLinesTheyDrawIn) {
    Document doc("kerned");
    Band& d = doc.detail().setHeight(5).setName("detail");
    d.addField(0, 0, 25, 5, "Text").setName("text").setCanGrow();
    RowSet rows = rtest::rows({"Text"}, {});
    int n = 0;
    for (const QString& unit : {QString("AV"), QString("To"), QString("Wa"), QString("LT"), QString("Yo. "),
                                QString("r,"), QString("ff"), QString("11")})
        for (int k = 1; k <= 14; ++k, ++n) rows.append({unit.repeated(k)});
    for (int i = 0; i < 60; ++i, ++n)
        rows.append({QString("%1 %2 %3").arg(i % 2 ? "CPV" : "JV").arg(10000 + 733 * i).arg(i % 3, 3, 10, QChar('0'))});
    doc.setDataSource(std::move(rows));
    int seen = 0;
    for (const Page& p : doc.layout())
        for (const PlacedItem& it : p.named("text")) {
            SCOPED_TRACE(it.text.toStdString());
            const int lines = int(detail::cellLines(it.font, it.text, 25, true).size());
            EXPECT_NEAR(it.rect.height(), std::max(5.0, detail::linesHeightMm(it.font, lines)), 1e-9);
            ++seen;
        }
    EXPECT_EQ(seen, n);
}

// A laboratory report: one main row per test, the test's parameters as a sub-table.
std::shared_ptr<Document> parameters() {
    auto sub = std::make_shared<Document>("params");
    sub->detail().setName("param").addField(0, 0, 40, 5, "Particular");
    sub->detail().addField(50, 0, 20, 5, "Result");
    sub->reportFooter().addText(0, 0, 20, 5, "Lines");
    sub->reportFooter().addSummary(50, 0, 20, 5, SummaryOp::Count);
    sub->setDataSource(rtest::rows({"TestID", "Particular", "Result"}, {
                                                                            {1, "Hb", "13.5"},
                                                                            {2, "ALT", "30"},
                                                                            {1, "WBC", "7000"},
                                                                            {2, "AST", "28"},
                                                                            {2, "ALP", "90"},
                                                                            {9, "Orphan", "x"},
                                                                        }));
    return sub;
}

TEST(Subreport, EachMainRowGetsItsOwnLinkedRows) {
    Document doc("cr_Lab_Report");
    Band& d = doc.detail().setHeight(12);
    d.addField(0, 0, 60, 5, "Test").setBold();
    d.addSubreport(10, 6, 100, 5, parameters()).link("TestID", "TestID");
    d.addText(0, 11, 60, 1, "").setName("afterTable");
    doc.setDataSource(rtest::rows({"TestID", "Test"}, {{1, "CBC"}, {2, "LFT"}, {3, "Urine RE"}}));

    const Page p = doc.layout().at(0);
    EXPECT_EQ(p.texts(), QStringList({"CBC", "Hb", "13.5", "WBC", "7000", "Lines", "2",
                                      "LFT", "ALT", "30", "AST", "28", "ALP", "90", "Lines", "3",
                                      "Urine RE", "Lines", "0"}));
    // CBC's table has three rows of 5 mm where 5 were planned: what follows moves down by 10.
    const QList<PlacedItem> after = p.named("afterTable");
    ASSERT_EQ(after.size(), 3);
    EXPECT_NEAR(after[0].rect.top(), 10.0 + 11.0 + 10.0, 1e-9);
}

TEST(Subreport, LongTableSplitsBetweenPagesUnderThePageHeader) {
    auto sub = std::make_shared<Document>("rows");
    sub->detail().setName("subRow").addField(0, 0, 40, 5, "N");
    RowSet many;
    many.columns = {"N"};
    for (int i = 0; i < 80; ++i) many.append({i});
    sub->setDataSource(many);

    Document doc("long");
    doc.pageHeader().setHeight(10).addText(0, 0, 60, 5, "Report head");
    doc.detail().setKeepTogether(false).setHeight(6).addText(0, 0, 60, 5, "Table");
    doc.detail().addSubreport(0, 6, 100, 0, sub);
    doc.setDataSource(rtest::rows({"X"}, {{1}}));

    const QList<Page> pages = doc.layout();
    ASSERT_EQ(pages.size(), 2);
    int next = 0;
    for (const Page& p : pages) {
        EXPECT_EQ(p.texts().first(), "Report head");
        for (const PlacedItem& it : rtest::fromBand(p, "subRow")) {
            EXPECT_EQ(it.text, QString::number(next++));
            EXPECT_LE(it.rect.bottom(), 287.0 + 1e-6);
        }
    }
    EXPECT_EQ(next, 80);
}

TEST(Errors, MisspeltNamesFailClearly) {
    Document doc("typo");
    doc.detail().addField(0, 0, 10, 5, "Amuont");
    doc.setDataSource(rtest::rows({"Amount"}, {{1}}));
    try {
        doc.layout();
        FAIL() << "a missing field must not print as blank";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), err::NoSuchField);
        EXPECT_TRUE(e.description().contains("Amuont"));
    }
    EXPECT_THROW(doc.setSuppress("NoSuchObject", true), rt::RuntimeError);
    EXPECT_THROW(doc.setText("NoSuchObject", "x"), rt::RuntimeError);

    Document grouped("groupTypo");
    grouped.addGroup("Wrad");
    grouped.setDataSource(rtest::rows({"Ward"}, {{"A"}}));
    EXPECT_THROW(grouped.layout(), rt::RuntimeError);

    Document noData("static");  // without a data source a document prints what it has
    noData.reportHeader().addField(0, 0, 20, 5, "Anything");
    noData.reportHeader().addText(0, 5, 20, 5, "Title");
    EXPECT_EQ(noData.layout().at(0).texts(), QStringList({"Title"}));
}

TEST(Format, ValuesAsTheReportShowsThem) {
    struct Case {
        QVariant value;
        const char* format;
        const char* shown;
    };
    const Case cases[] = {
        {1234.5, "#,##0.00", "1,234.50"},
        {-1500, "#,##0.00", "-1,500.00"},
        {1234567.891, "#,##0", "1,234,568"},
        {7, "000000", "000007"},
        {-0.004, "0.00", "0.00"},
        {0.5, "#.##", ".5"},
        {1500, "Rs. #,##0", "Rs. 1,500"},
        {QString("12.5"), "0.00", "12.50"},  // decimals that arrive as text
        {3.0, "", "3"},
        {2.25, "", "2.25"},
        {QVariant(), "0.00", ""},
        {QDate(2024, 3, 5), "", "05/03/2024"},
        {QDateTime(QDate(2024, 3, 5), QTime(14, 30)), "", "05/03/2024 14:30:00"},
        {QDateTime(QDate(2024, 3, 5), QTime(0, 0)), "", "05/03/2024"},
        {QDate(2024, 3, 5), "dd-MMM-yyyy", "05-Mar-2024"},
        {QString("text"), "#,##0", "text"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatValue(c.value, c.format, "dd/MM/yyyy"), QString(c.shown)) << c.format;
}

}  // namespace
