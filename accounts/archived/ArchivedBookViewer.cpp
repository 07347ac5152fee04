#include "accounts/archived/ArchivedBookViewer.h"

#include <QVBoxLayout>

#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"

ArchivedBookViewer::ArchivedBookViewer(QWidget* parent, const char* formName, const char* documentName)
    : ui::FirstGenForm(parent, 0), report_(report::openDocument(documentName)) {
    setObjectName(formName);
    setFrameFill(true);
    setCloseOnEsc(true);  // a modal viewer with no exit button of its own
    auto* box = new QVBoxLayout(body());
    CRViewer1 = new report::ReportViewer(body());
    CRViewer1->setObjectName("CRViewer1");
    box->addWidget(CRViewer1, 1);
    resize(1000, 680);
}

ArchivedBookViewer::~ArchivedBookViewer() { CRViewer1->setReportSource(nullptr); }

void ArchivedBookViewer::Form_Load() {
    setCaption(QString());
    ShowRpt();
}
