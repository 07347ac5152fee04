#include "stores/general/StoreMasterLayout.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace stores {

namespace {
void label(QWidget* parent, QGridLayout* grid, int row, const QString& name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName("lbl" + name);
    grid->addWidget(l, row, 0);
}
}  // namespace

QLineEdit* idBox(QWidget* parent, QGridLayout* grid, int row) {
    QLineEdit* b = textRow(parent, grid, row, "txtSrID", "ID");
    b->setReadOnly(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setMaximumWidth(120);
    return b;
}

QLineEdit* textRow(QWidget* parent, QGridLayout* grid, int row, const QString& name, const QString& text) {
    label(parent, grid, row, name, text);
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    b->setMinimumWidth(260);
    grid->addWidget(b, row, 1);
    return b;
}

QComboBox* listRow(QWidget* parent, QGridLayout* grid, int row, const QString& name, const QString& text) {
    label(parent, grid, row, name, text);
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    grid->addWidget(c, row, 1);
    return c;
}

void paintFrame(QFrame* frame, const QColor& colour) {
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, colour);
    frame->setPalette(pal);
}

}  // namespace stores
