#pragma once
// The rows the three small store masters lay out alike: a label and its box in a grid.
#include <QColor>
#include <QString>

class QComboBox;
class QFrame;
class QGridLayout;
class QLineEdit;
class QWidget;

namespace stores {

// The key box txtSrID ("ID"), filled by the form only.
QLineEdit* idBox(QWidget* parent, QGridLayout* grid, int row);
QLineEdit* textRow(QWidget* parent, QGridLayout* grid, int row, const QString& name, const QString& label);
// A list that takes only a pick from its entries.
QComboBox* listRow(QWidget* parent, QGridLayout* grid, int row, const QString& name, const QString& label);
void paintFrame(QFrame* frame, const QColor& colour);

}  // namespace stores
