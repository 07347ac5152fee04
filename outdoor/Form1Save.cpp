// The voucher counter's save: numbering, the billed options and the save itself.
#include <QFrame>

#include "core/FormFuction.h"
#include "outdoor/Form1.h"
#include "platform/ui/Controls.h"

namespace outdoor::testhooks {
std::function<void(short)> form1Checked;
}  // namespace outdoor::testhooks

void Form1::GenerateID() {
    const double max = core::FndMaxValue("T_SrNo", "vouchermaster", "");
    txtTser->setText(max > -1 ? QString::number(qint64(max) + 1) : QStringLiteral("1000"));
    txtTokenNo->setText("TKN-" + txtTser->text());
}

void Form1::ShowBilledOptions(bool visible) { frmeBilledOptions->setVisible(visible); }

void Form1::CmdSave_Click() {
    // Until the save writes the voucher it runs only the checks of the form.
    const short result = ChkVcEntry();
    if (outdoor::testhooks::form1Checked) outdoor::testhooks::form1Checked(result);
}
