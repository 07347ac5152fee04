#include "stores/common/DateRangeSelection.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/report/Viewer.h"
#include "platform/ui/Builders.h"
#include "platform/ui/Controls.h"
#include "platform/ui/SecondGenForm.h"

namespace stores {

DateRangeSelection buildDateRangeSelection(ui::SecondGenForm* form, const DateRangeLayout& layout) {
    QWidget* body = form->body();
    auto* top = new QVBoxLayout(body);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(ui::bannerLabel(body, "Label4", layout.heading));
    ui::addRule(top, body);

    auto* row = new QHBoxLayout();
    top->addLayout(row);
    DateRangeSelection s;
    s.list = new QComboBox(body);
    s.list->setObjectName(layout.list);
    s.list->setEditable(false);
    s.list->setMinimumContentsLength(layout.listChars);
    s.from = new ui::DateBox(body);
    s.from->setObjectName("DtpFrom");
    s.to = new ui::DateBox(body);
    s.to->setObjectName("DtpTo");
    auto* listCaption = new QLabel(layout.listCaption, body);
    listCaption->setObjectName(layout.listCaptionName);
    auto* toCaption = new QLabel("To", body);
    toCaption->setObjectName(layout.toCaptionName);
    row->addWidget(listCaption);
    row->addWidget(s.list);
    row->addWidget(s.from);
    row->addWidget(toCaption);
    row->addWidget(s.to);
    for (const RangeButton& b : layout.buttons) form->addButton(b.index, b.caption, row);
    row->addStretch(1);

    // Over the form, below the selection: the frame sizes it at every resize.
    s.viewer = new report::ReportViewer(form);
    s.viewer->setObjectName("CRViewer1");
    ui::placeFittedViewer(form, s.viewer, top);
    form->resize(1100, 700);
    return s;
}

}  // namespace stores
