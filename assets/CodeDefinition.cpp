#include "assets/CodeDefinition.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "assets/CodeImport.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"

CodeDefinition::CodeDefinition(QWidget* parent) : ui::SecondGenForm(parent) {
    setObjectName("frmFa_CodeDefination");
    setGradient(false);
    setKeepMaximised(false);
    setCloseOnEsc(false);
    auto* g = new QGridLayout(body());
    struct Opener {
        const char* button;
        const char* caption;
        const char* form;
        int level;  // 1..8 on the staircases, 0 beside them
    };
    const Opener openers[] = {
        {"Command4", "UNIT", "frmFA_1_unit", 1},
        {"Command5", "SITE", "frmFA_2_sites", 2},
        {"Command6", "DEPARTMENT", "frmFA_3_depts", 3},
        {"Command7", "FLOOR", "frmFA_4_floor", 4},
        {"Command8", "ROOM", "frmFA_5_room", 5},
        {"Command9", "ASSEST CATAGORY", "frmFA_6_assetcategory", 6},
        {"Command10", "ASSESTS  CLASS", "frmFA_7_assetclass", 7},
        {"Command11", "ASSESTS TYPE", "frmFA_8_assettype", 8},
        {"cmdLocation", "LOCATION", "frmFA_0_Location", 0},
        {"Command1", "ACCOUNTS HEAD", "frmFA_0_accounthead", 0},
    };
    int besideCol = 0;
    for (const Opener& o : openers) {
        auto* b = new QPushButton(o.caption, body());
        b->setObjectName(o.button);
        b->setMinimumWidth(130);
        const QString form = o.form;
        connect(b, &QPushButton::clicked, this, guarded([form] { ui::FormRegistry::open(form); }));
        if (o.level == 0) {
            g->addWidget(b, 6, besideCol, 1, 2);
            besideCol += 2;
            continue;
        }
        // Place levels step down from the top left, kind levels from the top right.
        const bool kind = o.level > 5;
        const int step = kind ? o.level - 6 : o.level - 1;
        const int col = kind ? 4 + step : step;
        auto* label = new QLabel(QString::number(o.level), body());
        label->setObjectName(QString("Label%1").arg(o.level));
        // The first label also shows the import's progress: room for it from the start.
        if (o.level == 1) label->setMinimumWidth(130);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(label, step, col, Qt::AlignRight);
        g->addWidget(b, step, col + 1);
    }
    cmdImportAssests = new QPushButton("IMPORT", body());
    cmdImportAssests->setObjectName("cmdImportAssests");
    g->addWidget(cmdImportAssests, 6, 5, 1, 2);
    connect(cmdImportAssests, &QPushButton::clicked, this, guarded([this] { cmdImportAssests_Click(); }));
}

void CodeDefinition::cmdImportAssests_Click() {
    if (!cmdImportAssests->isEnabled()) return;
    // One import at a time: the button waits while the lists are rebuilt.
    cmdImportAssests->setEnabled(false);
    auto* label = findChild<QLabel*>("Label1");
    const auto show = [label](const QString& text) {
        if (label) label->setText(text);
        QApplication::processEvents();
    };
    const bool ok = assets::ImportCodes([&](const assets::ImportLevel&) { show("0"); },
                                        [&](const assets::ImportLevel& l, int rows) {
                                            show(QString(l.progress) + QString::number(rows));
                                        });
    cmdImportAssests->setEnabled(true);
    if (ok) ui::MsgBox(" Import Completed", ui::vbOKOnly, "Velkor");
}

void CodeDefinition::Form_Load() {
    setCaption("Fix Assests Code Defination");
    CenterForm();
}
