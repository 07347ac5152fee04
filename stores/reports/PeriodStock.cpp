#include "stores/reports/PeriodStock.h"

#include <QComboBox>

#include "core/services/ErrorHandler.h"
#include "core/services/FormHelpers.h"
#include "core/services/Lists.h"
#include "core/startup/Session.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "reports/stores/GeneralStore.h"
#include "stores/common/DateRangeSelection.h"
#include "stores/reports/StoreReportStore.h"

namespace {
constexpr const char* kForm = "STR_RPT_CurStockDateWise";
}

PeriodStock::PeriodStock(QWidget* parent) : ui::SecondGenForm(parent) {
    setObjectName(kForm);
    const stores::DateRangeSelection s = stores::buildDateRangeSelection(
        this, {"STOCK DATE WISE", "CmbStore", "Store", "Label2", 22, "Label6",
               {{1, "Search"}, {0, "CLEAR"}, {2, "EXIT"}}});
    CmbStore = s.list;
    DtpFrom = s.from;
    DtpTo = s.to;
    CRViewer1 = s.viewer;
}

PeriodStock::~PeriodStock() { CRViewer1->setReportSource(nullptr); }

void PeriodStock::Form_Load() {
    core::Proc p("Form_Load", kForm, core::OwnerKind::Form);
    p.runSilent([this] {
        SetScheme();
        Clear();
    });
}

void PeriodStock::Clear() {
    core::FillCombo(this, "CmbStore", "loginto", "vENU", 0, " where Dsable= 0 and VnuType='Store'");
    core::SetDatePicker(this, "DtpFrom");
    core::SetDatePicker(this, "DtpTo");
    CmbStore->setCurrentIndex(ui::FindItem(CmbStore, core::session().CurLoginTo));
}

void PeriodStock::AMButton_Click(int Index) {
    if (Index == 0) Clear();
    if (Index == 1) ShowRpt();
    if (Index == 2) Unload();
}

void PeriodStock::ShowRpt() {
    if (ui::ComboText(CmbStore).isEmpty()) {
        ui::MsgBox("SELECT STORE", ui::vbInformation, "Norvex");
        return;
    }
    core::Proc p("ShowRpt", kForm, core::OwnerKind::Form);
    p.run(
        [&] {
            p.at(850);
            const QDate from = DtpFrom->dateTimeValue().date(), to = DtpTo->dateTimeValue().date();
            const QString title =
                "Report Sampled From " + rt::Format(from, "dd-mmm-yy") + " To " + rt::Format(to, "dd-mmm-yy") + "\r\n";
            p.at(870);
            report::RowSet rows = stores::PeriodStockRows(ui::ComboText(CmbStore), from, to);
            p.at(880);
            if (!report_) report_ = report::openDocument(reports::kCr_STR_CurStock);
            p.at(890);
            report::showList(CRViewer1, *report_, std::move(rows), title);
        },
        false);
}
