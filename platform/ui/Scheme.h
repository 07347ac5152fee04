#pragma once
// The colour scheme of the session: the background gradient of the later forms, the common button
// style and the two grid row colours. The core loads the signed-in user's scheme when the main
// window opens and hands it over with setScheme(); forms read it when they paint and style.
#include <QColor>
#include <QString>

class QPainter;
class QWidget;

namespace ui {

struct Scheme {
    QColor start{188, 255, 255};    // gradient colour at the top edge
    QColor end{255, 255, 255};      // gradient colour at the bottom edge
    QColor buttonBack{255, 255, 255};  // button face, also under the mouse
    QColor buttonFore{0, 0, 0};        // button caption, also under the mouse
    bool handPointer = true;
    QColor gridRow1{192, 255, 255};    // odd grid rows
    QColor gridRow2{255, 255, 255};    // even grid rows
};

void setScheme(const Scheme& s);
const Scheme& scheme();
void resetScheme();  // back to the defaults above

// Colours as the old run time numbered them: red + 256 * green + 65536 * blue. A text that is not a
// number gives an invalid colour.
QColor vbColor(qint64 value);
QColor vbColor(const QString& text);
qint64 vbColorValue(const QColor& c);

// How the painter keeps its step (height / 255): the later forms in single precision, the early
// laboratory forms in double.
enum class GradientStep { Single, Double };

// The colour of the gradient line drawn at y (millimetres from the top) on a background `height`
// millimetres high: k = y / (height / 255), the step kept in the given precision, each component
// start / 255 * (255 - k) + end / 255 * k, rounded with halves to even.
QColor gradientColor(const Scheme& s, double y, double height, GradientStep step = GradientStep::Single);

// Paints the gradient over `width` x `height` pixels: one band per whole millimetre, each line
// 6 pixels thick and overwritten by the next, as the old painter drew it. Nothing when either size is 0.
void paintGradient(QPainter& p, int width, int height, double pixelsPerMm, const Scheme& s,
                   GradientStep step = GradientStep::Single);

// The common button style (SetScheme): every ui::AMButton under `root`, root included, gets the
// scheme's button colours (the same under the mouse) and the hand pointer. Other controls are left alone.
void SetScheme(QWidget* root);

}  // namespace ui
