#include "core/mainwindow/NumberConversion.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/services/ActivityLog.h"
#include "core/services/AmountInWords.h"
#include "core/services/FormHelpers.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"

NumberConversion::NumberConversion(QWidget* parent) : QDialog(parent) {
    Label2 = new QLabel("Enter a No.", this);
    Label2->setObjectName("Label2");
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Command1 = new QPushButton("Calclates", this);
    Command1->setObjectName("Command1");
    Command1->setAutoDefault(false);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);
    Label1->setMinimumHeight(48);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label2, 0, 0);
    grid->addWidget(Text1, 0, 1);
    grid->addWidget(Command1, 0, 2);
    grid->addWidget(Label1, 1, 0, 1, 3);
    resize(560, 130);

    ui::connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    ui::connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    Form_Load();
}

void NumberConversion::Form_Load() {
    setWindowTitle("No. Conversion");
    core::CenterForm(this, nullptr);
    core::cEvent("No Conv Form Loaded");
    Label1->setText("");
    Text1->setText("");
}

void NumberConversion::Text1_Change() { Label1->setText(""); }

void NumberConversion::Command1_Click() {
    const QString typed = Text1->text();
    // The words of the number as typed: "1,5" is no number here (it would be read as 15).
    const rt::TypedNumber n = rt::ReadTypedNumber(typed);
    if (n.ok()) {
        Label1->setText(core::NumToWords(n.value));
    } else {
        ui::MsgBox(".....Invalid Number.......", ui::vbCritical, "Velkor");
    }
}
