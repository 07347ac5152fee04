#include "assets/InventoryTemplate.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/ui/Controls.h"

InventoryTemplate::InventoryTemplate(QWidget* parent) : ui::SecondGenForm(parent) {
    setObjectName("A1");
    setWindowTitle("Form1");
    setKeyPreview(true);
    setCloseOnEsc(true);
    auto* outer = new QVBoxLayout(body());
    auto* title = new QLabel("INVENTORY", body());
    title->setObjectName("Label1");
    title->setFont(QFont("Arial", 18, QFont::Bold));
    outer->addWidget(title);
    auto* line = new QFrame(body());
    line->setObjectName("Line");
    line->setFrameShape(QFrame::HLine);
    outer->addWidget(line);
    auto* row = new QHBoxLayout;
    outer->addLayout(row, 1);
    row->addStretch(1);
    auto* column = new QVBoxLayout;
    row->addLayout(column);
    column->addStretch(1);
    for (const auto& [index, caption] : {std::pair{1, "SAVE"}, {0, "CLEAR"}, {5, "PRINT"}, {3, "PRV"},
                                        {4, "NEXT"}, {2, "EXIT"}})
        addButton(index, caption, column);
    column->addStretch(1);
    const int order[] = {1, 0, 2, 3, 4, 5};
    for (int i = 1; i < 6; ++i) QWidget::setTabOrder(button(order[i - 1]), button(order[i]));
}

void InventoryTemplate::Form_Load() {
    CenterForm();
    setCaption("Form1");
}

// Nothing to save, clear, print or step through: only "EXIT" acts.
void InventoryTemplate::AMButton_Click(int Index) {
    if (Index == 2) Unload();
}
