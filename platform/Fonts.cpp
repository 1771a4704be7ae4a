#include "platform/Fonts.h"
#include <QStringList>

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
  QFont::insertSubstitutions(QStringLiteral("Garamond"), {QStringLiteral("EB Garamond"), QStringLiteral("Liberation Serif")});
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
