#pragma once
// The Windows font names of the old programs, mapped to installed faces.
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace edu {

// Called once at program start: 標楷體 -> TW-Kai, AR PL UKai TW; 新細明體, 細明體 -> AR PL UMing TW;
// Arial, Arial Black -> Liberation Sans; Times New Roman -> Liberation Serif;
// Garamond -> P052 (lining figures), else EB Garamond; MS Sans Serif -> Liberation Sans. Chinese text and Zhuyin in any
// of these and in the toolkit's own faces fall back to AR PL UMing TW (the Kai faces to
// AR PL UKai TW), so characters take their Taiwan forms.
void InstallFontSubstitutions();

// A font of the given family and size in points (bold optional).
QFont MakeFont(const QString &family, double points, bool bold = false);

// Text drawn with the painter's font as QPainter::drawText draws it, except large bold text.
// The bold of a face without a bold weight (the Ming and Kai faces) is made by the font engine,
// which thickens the outlines by a 24th of the em, but only for fonts under 64 pixels; larger
// text would come out in the regular weight. Such text is drawn from the font at a fraction of
// its size on a painter scaled up as many times, so it is as bold as smaller text; its place,
// advance and line breaks stay those of the font.
void PaintText(QPainter &painter, const QPointF &baseline, const QString &text);
void PaintText(QPainter &painter, const QRectF &rect, int flags, const QString &text,
               QRectF *boundingRect = nullptr);
// How many times smaller PaintText draws the painter's font (1: drawn as it is).
double LargeBoldScale(const QPainter &painter);

} // namespace edu
