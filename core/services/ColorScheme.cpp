#include "core/services/ColorScheme.h"

#include "core/startup/Globals.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Scheme.h"

namespace core {

void LoadColorScheme() {
    Session& s = session();
    s.SchemeColor1 = 188;
    s.SchemeColor2 = s.SchemeColor3 = s.SchemeColor4 = s.SchemeColor5 = s.SchemeColor6 = 255;
    data::Recordset rs;
    rs.Open("Select * from ColorScheme where DefaultScheme = 1  And sType ='FormColor' and Eby =?", MainConn,
                {s.CurUser});
    while (!rs.eof()) {
        s.SchemeColor1 = short(rt::CInt(rs.Fields("Color1")));
        s.SchemeColor2 = short(rt::CInt(rs.Fields("Color2")));
        s.SchemeColor3 = short(rt::CInt(rs.Fields("Color3")));
        s.SchemeColor4 = short(rt::CInt(rs.Fields("Color4")));
        s.SchemeColor5 = short(rt::CInt(rs.Fields("Color5")));
        s.SchemeColor6 = short(rt::CInt(rs.Fields("Color6")));
        rs.MoveNext();
    }
    rs.Close();
    s.GridRowColor1 = "16777152";
    s.GridRowColor2 = "16777215";
    s.BtnBackColor = "16777215";
    s.BtnForeColor = "0";
    s.BtnType = "3";
    s.BtnHandPointer = "1";
    s.BtnSpecialEffect = "1";
    // The forms paint and style from the UI kit's copy.
    ui::Scheme scheme;
    scheme.start = SchemeStartColor();
    scheme.end = SchemeEndColor();
    scheme.buttonBack = WinColor(session().BtnBackColor);
    scheme.buttonFore = WinColor(session().BtnForeColor);
    scheme.handPointer = session().BtnHandPointer == "1";
    scheme.gridRow1 = WinColor(session().GridRowColor1);
    scheme.gridRow2 = WinColor(session().GridRowColor2);
    ui::setScheme(scheme);
}

QColor WinColor(long value) { return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF)); }

QColor WinColor(const QString& value) { return WinColor(long(rt::Val(value))); }

QColor SchemeStartColor() {
    const Session& s = session();
    return QColor(qBound(0, int(s.SchemeColor1), 255), qBound(0, int(s.SchemeColor2), 255), qBound(0, int(s.SchemeColor3), 255));
}
QColor SchemeEndColor() {
    const Session& s = session();
    return QColor(qBound(0, int(s.SchemeColor4), 255), qBound(0, int(s.SchemeColor5), 255), qBound(0, int(s.SchemeColor6), 255));
}

}  // namespace core
