#include "platform/Fonts.h"
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QStringList>
#include <vector>

namespace edu {

void InstallFontSubstitutions() {
  const QStringList kai = {QStringLiteral("TW-Kai"), QStringLiteral("AR PL UKai TW")};
  const QStringList ming = {QStringLiteral("AR PL UMing TW"), QStringLiteral("TW-Kai")};
  const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("AR PL UMing TW")};
  const QStringList serif = {QStringLiteral("Liberation Serif"), QStringLiteral("AR PL UMing TW")};
  QFont::insertSubstitutions(QStringLiteral("標楷體"), kai);
  QFont::insertSubstitutions(QStringLiteral("DFKai-SB"), kai);
  QFont::insertSubstitutions(QStringLiteral("新細明體"), ming);
  QFont::insertSubstitutions(QStringLiteral("細明體"), ming);
  QFont::insertSubstitutions(QStringLiteral("PMingLiU"), ming);
  QFont::insertSubstitutions(QStringLiteral("MingLiU"), ming);
  QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
  QFont::insertSubstitutions(QStringLiteral("Arial Black"), sans);
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
  QFont::insertSubstitutions(QStringLiteral("Times New Roman"), serif);
  // Garamond's figures stand on the line like capitals; EB Garamond's stand like small letters
  // (and its bold cut has no other figures), so a score of 0 would read as the letter o. The
  // Palatino cut has lining figures and a real bold, and the same old-style letter forms.
  QFont::insertSubstitutions(QStringLiteral("Garamond"),
                             {QStringLiteral("P052"), QStringLiteral("EB Garamond"), QStringLiteral("Liberation Serif"),
                              QStringLiteral("AR PL UMing TW")});
  // Chinese text and Zhuyin in any other face (the toolkit's own font of buttons and message
  // boxes, help pages, the faces above under their own names) take the Taiwan forms of the
  // Ming face, as on a Traditional Chinese desktop, rather than whichever CJK face the system
  // would pick first.
  QStringList others = {QStringLiteral("Sans Serif"),      QStringLiteral("sans-serif"),  QStringLiteral("Serif"),
                        QStringLiteral("serif"),           QStringLiteral("Monospace"),   QStringLiteral("monospace"),
                        QStringLiteral("DejaVu Sans"),     QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Sans Mono"),
                        QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Serif"),
                        QStringLiteral("Liberation Mono"), QStringLiteral("EB Garamond"), QStringLiteral("P052"),
                        QStringLiteral("TW-Kai")};
  if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
    others << QGuiApplication::font().family();
    for (auto which : {QFontDatabase::GeneralFont, QFontDatabase::FixedFont, QFontDatabase::TitleFont,
                       QFontDatabase::SmallestReadableFont})
      others << QFontDatabase::systemFont(which).family();
  }
  others.removeDuplicates();
  // A name that only stands for another face (the generic "Sans Serif") keeps that face for
  // its Latin letters: it is named first.
  std::vector<std::pair<QString, QStringList>> lists;
  for (const QString &family : std::as_const(others)) {
    if (family.isEmpty()) continue;
    const QString chinese = family == QLatin1String("TW-Kai") ? QStringLiteral("AR PL UKai TW") : QStringLiteral("AR PL UMing TW");
    QStringList list;
    if (QFont::substitutes(family).isEmpty()) {
      const QString face = QFontInfo(QFont(family)).family();
      if (!face.isEmpty() && face.compare(family, Qt::CaseInsensitive) != 0) list << face;
    }
    list << chinese;
    lists.emplace_back(family, list);
  }
  for (const auto &[family, list] : lists) QFont::insertSubstitutions(family, list);
}

QFont MakeFont(const QString &family, double points, bool bold) {
  QFont f(family);
  f.setPointSizeF(points > 0 ? points : 9);
  f.setBold(bold);
  // Arial Black is the heavy cut of Arial.
  if (family.compare(QLatin1String("Arial Black"), Qt::CaseInsensitive) == 0) f.setWeight(QFont::Black);
  return f;
}

// The font engine thickens glyphs of a face that has no bold weight only in fonts below this
// many pixels; large bold text is drawn from a font of EmboldenedPixels.
constexpr double EmboldenedBelowPixels = 64;
constexpr double EmboldenedPixels = 63;

namespace {

int PainterDpi(const QPainter &painter) { return painter.device() ? painter.device()->logicalDpiY() : 96; }

// The painter's font in pixels of its device.
double FontPixels(const QPainter &painter) {
  const QFont &font = painter.font();
  return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * PainterDpi(painter) / 72.0;
}

// Sets the painter up to draw the font `scale` times smaller, scaled up as many times. Text of
// more than 64 pixels on the device is filled from the small font's emboldened outlines, which
// the scale brings to the size of the large font, thickened alike; text of 64 pixels is drawn
// from the small font's emboldened glyphs, scaled up.
void ScaleForBold(QPainter &painter, double scale) {
  QFont small = painter.font();
  small.setPointSizeF(FontPixels(painter) / scale * 72.0 / PainterDpi(painter));
  if (small.letterSpacingType() == QFont::AbsoluteSpacing)
    small.setLetterSpacing(QFont::AbsoluteSpacing, small.letterSpacing() / scale);
  small.setWordSpacing(small.wordSpacing() / scale);
  painter.setFont(small);
  painter.scale(scale, scale);
}

} // namespace

double LargeBoldScale(const QPainter &painter) {
  if (painter.font().weight() < QFont::Bold) return 1;
  const double pixels = FontPixels(painter);
  return pixels < EmboldenedBelowPixels ? 1 : pixels / EmboldenedPixels;
}

void PaintText(QPainter &painter, const QPointF &baseline, const QString &text) {
  const double scale = LargeBoldScale(painter);
  if (scale == 1) {
    painter.drawText(baseline, text);
    return;
  }
  painter.save();
  ScaleForBold(painter, scale);
  painter.drawText(baseline / scale, text);
  painter.restore();
}

void PaintText(QPainter &painter, const QRectF &rect, int flags, const QString &text, QRectF *boundingRect) {
  const double scale = LargeBoldScale(painter);
  if (scale == 1) {
    painter.drawText(rect, flags, text, boundingRect);
    return;
  }
  painter.save();
  ScaleForBold(painter, scale);
  QRectF drawn;
  painter.drawText(QRectF(rect.topLeft() / scale, rect.size() / scale), flags, text, &drawn);
  painter.restore();
  if (boundingRect) *boundingRect = QRectF(drawn.topLeft() * scale, drawn.size() * scale);
}

} // namespace edu
