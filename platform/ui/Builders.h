#pragma once
// Small builders of the forms' recurring pieces: the named line box, the report forms' heading and
// rule, and the report viewer placed below the selection.
#include <QString>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace ui {

class SecondGenForm;

// A plain named line box, at least `width` wide (0: its own width). A display box shows values
// only: read-only and passed over by Tab; a click still puts the caret in it.
QLineEdit* lineBox(QWidget* parent, const char* name, int width = 0, bool display = false);

// The heading of the laboratory and report forms: its text in bold 14 points.
QLabel* bannerLabel(QWidget* parent, const char* name, const QString& text);

// The thin horizontal line under a heading or a selection, put at the end of `into`.
void addRule(QBoxLayout* into, QWidget* parent);

// The report forms' viewer: `top` (the body's layout) ends in a stretch, the viewer stands over the
// form 16 pixels below what `top` holds, and the frame fits it (SecondGenForm::setFittedViewer).
void placeFittedViewer(SecondGenForm* form, QWidget* viewer, QBoxLayout* top);

}  // namespace ui
