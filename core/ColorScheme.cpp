#include "core/ColorScheme.h"

#include "core/Globals.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Scheme.h"

namespace core {

void LoadColorScheme() {
    SchemeColor1 = 188;
    SchemeColor2 = SchemeColor3 = SchemeColor4 = SchemeColor5 = SchemeColor6 = 255;
    if (MainRs.isOpen()) MainRs.Close();
    MainRs.Open("Select * from ColorScheme where DefaultScheme = 1  And sType ='FormColor' and Eby =?", MainConn,
                {CurUser});
    while (!MainRs.eof()) {
        SchemeColor1 = short(rt::CInt(MainRs.Fields("Color1")));
        SchemeColor2 = short(rt::CInt(MainRs.Fields("Color2")));
        SchemeColor3 = short(rt::CInt(MainRs.Fields("Color3")));
        SchemeColor4 = short(rt::CInt(MainRs.Fields("Color4")));
        SchemeColor5 = short(rt::CInt(MainRs.Fields("Color5")));
        SchemeColor6 = short(rt::CInt(MainRs.Fields("Color6")));
        MainRs.MoveNext();
    }
    MainRs.Close();
    GridRowColor1 = "16777152";
    GridRowColor2 = "16777215";
    BtnBackColor = "16777215";
    BtnForeColor = "0";
    BtnType = "3";
    BtnHandPointer = "1";
    BtnSpecialEffect = "1";
    // The forms paint and style from the UI kit's copy.
    ui::Scheme scheme;
    scheme.start = SchemeStartColor();
    scheme.end = SchemeEndColor();
    scheme.buttonBack = WinColor(BtnBackColor);
    scheme.buttonFore = WinColor(BtnForeColor);
    scheme.handPointer = BtnHandPointer == "1";
    scheme.gridRow1 = WinColor(GridRowColor1);
    scheme.gridRow2 = WinColor(GridRowColor2);
    ui::setScheme(scheme);
}

QColor WinColor(long value) { return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF)); }

QColor WinColor(const QString& value) { return WinColor(long(rt::Val(value))); }

QColor SchemeStartColor() {
    return QColor(qBound(0, int(SchemeColor1), 255), qBound(0, int(SchemeColor2), 255), qBound(0, int(SchemeColor3), 255));
}
QColor SchemeEndColor() {
    return QColor(qBound(0, int(SchemeColor4), 255), qBound(0, int(SchemeColor5), 255), qBound(0, int(SchemeColor6), 255));
}

}  // namespace core
