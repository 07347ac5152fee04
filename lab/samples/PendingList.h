#pragma once
// The pending list of a laboratory form: the picture button `Command` and the grid `GpendingLabNo`,
// hidden at first. A click of the button shows the list, rebuilt from the server, or hides it with
// only its heading left. Sample taking lists the laboratory lines still waiting for a sample (a row
// picked by double-click hands on its token serial); result entry lists the sampled lines still
// waiting for a result (a single click hands on the laboratory number). A pick on the heading row or
// an empty list hands on nothing. The form connects picked() and hides the list at its clearing.
#include <QObject>
#include <QString>

#include "lab/samples/PendingStore.h"

class QPushButton;
class QWidget;

namespace ui {
class FlexGrid;
}

namespace lab {

class PendingList : public QObject {
    Q_OBJECT
public:
    // formName names the form in the error texts (frmSampleTaking or frmLabReport).
    PendingList(QWidget* host, PendingKind kind, QString formName);

    QPushButton* button() const { return Command; }
    ui::FlexGrid* grid() const { return GpendingLabNo; }
    void Command_Click();
    // Hidden, with only its heading.
    void hide();

signals:
    // The token serial (samples) or the laboratory number (results) of the picked row. A failure in a
    // handler of the result list is reported as the pick's own.
    void picked(const QString& key);

private:
    void head();
    void pick();

    QWidget* host_;
    PendingKind kind_;
    QString form_;
    QPushButton* Command;
    ui::FlexGrid* GpendingLabNo;
};

}  // namespace lab
