#include "platform/Fonts.h"
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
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
  QFont::insertSubstitutions(QStringLiteral("Garamond"),
                             {QStringLiteral("EB Garamond"), QStringLiteral("Liberation Serif"), QStringLiteral("AR PL UMing TW")});
  // Chinese text and Zhuyin in any other face (the toolkit's own font of buttons and message
  // boxes, help pages, the faces above under their own names) take the Taiwan forms of the
  // Ming face, as on a Traditional Chinese desktop, rather than whichever CJK face the system
  // would pick first.
  QStringList others = {QStringLiteral("Sans Serif"),      QStringLiteral("sans-serif"),  QStringLiteral("Serif"),
                        QStringLiteral("serif"),           QStringLiteral("Monospace"),   QStringLiteral("monospace"),
                        QStringLiteral("DejaVu Sans"),     QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Sans Mono"),
                        QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Serif"),
                        QStringLiteral("Liberation Mono"), QStringLiteral("EB Garamond"), QStringLiteral("TW-Kai")};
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

} // namespace edu
