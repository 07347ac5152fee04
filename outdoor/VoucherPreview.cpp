#include "outdoor/VoucherPreview.h"

#include <QCoreApplication>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "core/ErrorHandler.h"
#include "core/Globals.h"
#include "platform/report/Output.h"
#include "platform/report/Viewer.h"
#include "platform/ui/MsgBox.h"
#include "reports/outdoor/crVouchers.h"

VoucherPreview::Outcome VoucherPreview::LastOutcome = VoucherPreview::Outcome::None;

namespace {

// The serial in plain digits, as the caption and the messages show it.
QString plainDigits(double serial) {
    if (std::isfinite(serial) && serial == std::floor(serial) && std::fabs(serial) < 9e15)
        return QString::number(qint64(serial));
    return QString::number(serial, 'g', 15);
}

QVariant boundSerial(double serial) {
    if (std::isfinite(serial) && serial == std::floor(serial) && std::fabs(serial) < 9e15) return qint64(serial);
    return serial;  // matches no voucher, as its digits would
}

// The voucher, its lines, its patient and its doctor: one row per line. The doctor is optional on a
// voucher ("None", or none chosen for a registration fee), so the doctor joins on the left; of two
// doctors of one name, and of two services of one name, the first entered is taken, so a line prints
// once and the report time never fails the print.
const QString kSelVc =
    QStringLiteral(" select T_No AS T_No,T_SrNo AS T_SrNo,T_TokenID AS T_TokenID,T_PRegNo AS T_PRegNo,T_Mo AS T_Mo,"
                   "T_RefDr AS T_RefDr,T_Service AS T_Service,T_Disease AS T_Disease,T_PCondition AS T_PCondition,"
                   "T_Corp AS T_Corp,TtlAmount AS TtlAmount,VcDis AS VcDis,GrPrDis AS GrPrDis,GrandTtl AS GrandTtl,"
                   "T_Cash AS T_Cash,T_Cred AS T_Cred,T_Date AS T_Date,Dr_Coms AS Dr_Coms,T_Eby AS T_Eby,")
    + QStringLiteral(" vouchermaster.T_TokenIDRFND,vouchermaster.RNF")
    + QStringLiteral(" ,voucherdetail.Vocher_Mianid AS Vocher_Mianid,voucherdetail.SrNo AS SrNo,"
                     "voucherdetail.SrvType AS SrvType,voucherdetail.Srvice AS Srvice,voucherdetail.Rate AS Rate,"
                     "voucherdetail.Disc AS Disc,voucherdetail.Amount AS Amount,voucherdetail.DrComs AS DrComs,"
                     "VcStatus AS VcStatus,Comnts AS Comnts,voucherdetail.Trail AS Trail,"
                     "voucherdetail.TrlDisc AS TrlDisc,\r\n")
    + QStringLiteral(" patient_information.P_Name AS P_Name,patient_information.P_RegID AS P_RegID,"
                     "patient_information.P_AgeCal AS P_AgeCal,patient_information.P_Age AS P_Age,"
                     "patient_information.P_NID AS P_NID,patient_information.P_Sof AS P_Sof,"
                     "patient_information.P_Sex AS P_Sex,patient_information.P_Adress AS P_Adress,\r\n")
    + QStringLiteral(" patient_information.P_Phone AS P_Phone,patient_information.P_Area AS P_Area,"
                     "patient_information.P_RegDate AS P_RegDate,DrChked AS DrChked,CanlRsn AS CanlRsn,"
                     "NumtoText AS NumtoText,patient_information.WSD AS WSD,voucherdetail.MedcID AS MedcID,"
                     "voucherdetail.MnVcDisc AS MnVcDisc,CACancel AS CACancel,DaCancl AS DaCancl,"
                     "CAReason AS CAReason,CACancelCatg AS CACancelCatg,CaCDate AS CaCDate,DARMRK AS DARMRK,"
                     "DADate AS DADate\r\n")
    + QStringLiteral(" ,b_doctors.Dr_Id AS Dr_Id,b_doctors.Dr_Name AS Dr_Name,b_doctors.Dr_Dept AS Dr_Dept,"
                     "b_doctors.Dr_Comission AS Dr_Comission,b_doctors.Dr_ConsltFee AS Dr_ConsltFee,"
                     "_utf8'D' AS VType,patient_information.dob AS dob \r\n")
    + QStringLiteral(" ,vouchermaster.Location,vouchermaster.VcType")
    + QStringLiteral(" , (SELECT IFNULL(REPORT,'') FROM b_service S WHERE S.S_Name = voucherdetail.Srvice "
                     "ORDER BY S.S_ID LIMIT 1) ReportTime ")
    + QStringLiteral(" from ((patient_information join vouchermaster on((patient_information.P_RegID = T_PRegNo)))"
                     " join voucherdetail on((T_SrNo = voucherdetail.Vocher_Mianid)))"
                     " left join b_doctors on((b_doctors.Dr_Id = (SELECT MIN(D.Dr_Id) FROM b_doctors D"
                     " WHERE D.Dr_Name = T_RefDr)))\r\n")
    + QStringLiteral(" \r\n")
    + QStringLiteral(" Where T_SrNo = ?\r\n")
    + QStringLiteral(" order by voucherdetail.SrNo");

}  // namespace

VoucherPreview::VoucherPreview(QWidget* parent) : ui::FormBase(parent) {
    setObjectName("Rpt_Voucher");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    CRViewer1 = new report::ReportViewer(this);
    CRViewer1->setObjectName("CRViewer1");
    layout->addWidget(CRViewer1);
    resize(820, 760);
}

VoucherPreview::~VoucherPreview() { CRViewer1->setReportSource(nullptr); }

void VoucherPreview::Form_Load() {
    core::Proc p("Form_Load", "Rpt_Voucher", core::OwnerKind::Form);
    LastOutcome = Outcome::Failed;
    p.run(
        [&] {
            p.at(10);
            serial_ = core::PrintVcSrNo;
            setCaption("Print Preview of Bill # " + plainDigits(serial_));
            p.at(20);
            SelVc();
        },
        false);
}

void VoucherPreview::SelVc() {
    core::Proc p("SelVc", "Rpt_Voucher", core::OwnerKind::Form);
    LastOutcome = Outcome::Failed;
    // Nothing here writes: a failed print must not roll back a caller's open transaction.
    p.run(
        [&] {
            p.at(10);
            QCoreApplication::processEvents();
            p.at(20);
            const double serial = core::PrintVcSrNo;
            core::RptRs.Open(kSelVc, core::MainConn, {boundSerial(serial)});
            p.at(30);
            report::Document& doc = reports::crVouchers();
            doc.setDataSource(report::RowSet{core::RptRs.columns(), core::RptRs.rows()});
            doc.discardSavedData();
            const bool empty = core::RptRs.RecordCount() == 0;
            core::RptRs.Close();
            p.at(40);
            QCoreApplication::processEvents();
            p.at(50);
            if (core::IsPwrUser != 1) doc.setSuppress("PowerUserObject", true);
            p.at(60);
            if (core::PrintDirect == 1) {
                if (empty) {
                    // An empty slip on paper would pass for a printed voucher.
                    const bool exists =
                        core::MainConn.Query("select count(*) from vouchermaster where T_SrNo = ?", {boundSerial(serial)})
                            .Fields(0)
                            .toInt() > 0;
                    ui::MsgBox("Voucher # " + plainDigits(serial) +
                                   (exists ? " has no lines or no registered patient. Nothing is printed."
                                           : " does not exist. Nothing is printed."),
                               ui::vbExclamation, "Velkor");
                    LastOutcome = Outcome::NothingToPrint;
                } else {
                    report::printOut(doc, 1);
                    LastOutcome = Outcome::Printed;
                }
                // Shown through the registry, a print leaves no window behind even if its caller forgets.
                if (isVisible()) QTimer::singleShot(0, this, [this] {
                        if (isVisible()) Unload();
                    });
                return;
            }
            p.at(70);
            // The preview keeps its own copy, so a print of another voucher while it is open changes
            // neither what it shows nor what its print button prints.
            preview_ = reports::snapshotOf(doc);
            CRViewer1->setReportSource(preview_.get());
            CRViewer1->viewReport();
            LastOutcome = Outcome::Previewed;
        },
        false);
}
