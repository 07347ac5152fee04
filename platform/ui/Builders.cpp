#include "platform/ui/Builders.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "platform/ui/SecondGenForm.h"

namespace ui {

QLineEdit* lineBox(QWidget* parent, const char* name, int width, bool display) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    if (width) b->setMinimumWidth(width);
    if (display) {
        b->setReadOnly(true);
        b->setFocusPolicy(Qt::ClickFocus);
    }
    return b;
}

QLabel* bannerLabel(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    QFont f = l->font();
    f.setPointSize(14);
    f.setBold(true);
    l->setFont(f);
    return l;
}

void addRule(QBoxLayout* into, QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    into->addWidget(line);
}

void placeFittedViewer(SecondGenForm* form, QWidget* viewer, QBoxLayout* top) {
    top->addStretch(1);
    viewer->move(0, top->sizeHint().height() + 16);
    form->setFittedViewer(viewer);
}

}  // namespace ui
