#pragma once
// What the store transaction forms' document side shares on screen: the banner, the header band
// (number and serial, date, reference, "<<" and ">>"; department and comments), the stepping of the
// number box over one document type of the login store, and the document line read from a grid
// line's cells.
#include <QString>
#include <QStringList>
#include <optional>

#include "stores/common/StoreDocuments.h"

class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ui {
class FormBase;
}

namespace stores {

// The wide read-only box FrmHead that shows the form's caption.
QLineEdit* bannerBox(QWidget* parent);

struct HeaderBand {
    QLineEdit* txtRecptNo;
    QLineEdit* txtRecSrnO;
    QLineEdit* txtRefrence;
    QComboBox* CmbDepts;
    QLineEdit* txtComnts;
    QPushButton* AMButton6;  // "<<"
    QPushButton* AMButton7;  // ">>"
};
// The band in g, with the form's own date control `date` captioned "Date"; a form without stepping
// has no "<<" and ">>" (null then).
HeaderBand buildHeaderBand(QWidget* parent, QGridLayout* g, QWidget* date, bool stepping = true);

// The band's Enter road: date to reference, reference to department, department to comments.
void bandEnterRoad(ui::FormBase* form, const HeaderBand& h, QWidget* date);
// A date text box rewritten when it is left: a date in the server's format "yyyy-mm-dd hh:mm:ss",
// an empty box the server's time; a text that is no date stays as typed, for the save to refuse. The
// box is wide enough for such a time.
void dateTextOnLeave(ui::FormBase* form, QLineEdit* box);

// "<<" (previous) or ">>": the box receives the store's document of that type below / above its
// number (the last / first from -1), or, when it holds no whole number, the last / first alone. True
// when the document is then to be loaded (the box held a number).
bool stepNumber(QLineEdit* box, const QString& type, bool previous);
// The number of a box that names a document to load: none for an empty box, 0, or a text that is no
// whole number.
std::optional<double> documentNumber(const QString& box);

// The header as the band shows it (number, serial, reference, department's text, comments), of the
// type and the login store, entered by the login; the form sets the date and the rest.
DocumentHeader headerFromBand(const HeaderBand& h, const QString& type);

// A document line from a grid line's cells 1 to 11 (code ... remark); the form sets the rest.
DocumentLine documentLine(const QStringList& cells);

// The numbers a document was written under, shown in the number and serial boxes.
void showNumbers(QLineEdit* number, QLineEdit* serial, const DocumentNumbers& written);

}  // namespace stores
