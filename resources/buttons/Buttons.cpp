/*
 * Reads the button table from a compiled-in resource once, on the first lookup, and answers
 * caption and picture queries from the set that lists the current program. The name given to
 * SetButtonProgram is shared by these lookups and wins over the application name. A caption comes
 * straight from the set, while a picture goes from id to drawing name to an SVG rendered at the
 * asked scale, unless the program brings its own drawing for that id.
 */
#include "resources/buttons/Buttons.h"
#include "platform/Pictures.h"
#include "platform/TextFile.h"
#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <array>
#include <cmath>
#include <vector>

// Stays outside the namespace because Q_INIT_RESOURCE declares a function that has to be global.
static void InitButtonResources() { Q_INIT_RESOURCE(buttons); }

namespace edu {

namespace {

struct ButtonSet {
  QStringList programs;
  std::array<QString, 15> pictures;
  std::array<QString, 15> captions;
};

const std::vector<ButtonSet> &Sets() {
  static const std::vector<ButtonSet> sets = [] {
    InitButtonResources();
    std::vector<ButtonSet> out;
    QFile f(QStringLiteral(":/edu/buttons/buttons.txt"));
    if (!f.open(QIODevice::ReadOnly)) return out;
    const QString text = QString::fromUtf8(f.readAll());
    for (const QString &raw : text.split(QLatin1Char('\n'))) {
      const QString line = raw.trimmed();
      if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
      const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
      if (parts.first() == QLatin1String("set")) {
        out.push_back({parts.mid(1), {}, {}});
        continue;
      }
      bool ok = false;
      const int i = parts.first().toInt(&ok);
      // An entry ahead of the first "set" line has no set to go to and is dropped. Fields split at
      // spaces, so "7 undo 反悔" fills place 7, which ids 108 and 908 read.
      if (!ok || i < 0 || i > 14 || parts.size() < 3 || out.empty()) continue;
      const auto field = [](const QString &s) { return s == QLatin1String("-") ? QString() : s; };
      out.back().pictures[i] = field(parts[1]);
      out.back().captions[i] = field(parts[2]);
    }
    return out;
  }();
  return sets;
}

QString &Program() {
  static QString p;
  return p;
}

const ButtonSet *CurrentSet() {
  const auto &sets = Sets();
  if (sets.empty()) return nullptr;
  const QString program = ButtonProgram();
  for (const ButtonSet &s : sets)
    for (const QString &p : s.programs)
      if (p.compare(program, Qt::CaseInsensitive) == 0) return &s;
  // A name found in no set gets the first one, so only a table without sets yields null.
  return &sets.front();
}

QImage Render(const QString &resource, QSizeF designSize, double deviceScale) {
  if (deviceScale <= 0) deviceScale = 1.0;
  const QSize px(std::max(1, int(std::lround(designSize.width() * deviceScale))),
                 std::max(1, int(std::lround(designSize.height() * deviceScale))));
  SvgOptions options;
  // The ratio comes from the rounded width, not from deviceScale: 80 at 1.01 gives 81 pixels and a
  // ratio of 1.0125, which divides back to exactly 80.
  options.devicePixelRatio = double(px.width()) / designSize.width();
  return RenderSvg(resource, px, options);
}

} // namespace

void SetButtonProgram(const QString &program) { Program() = program; }

QString ButtonProgram() {
  if (!Program().isEmpty()) return Program();
  return QCoreApplication::instance() ? QCoreApplication::applicationName() : QString();
}

QString ButtonCaption(int id) {
  const ButtonSet *s = CurrentSet();
  if (!s || id < 901 || id > 915) return QString();
  return s->captions[id - 901];
}

QString ButtonPictureName(int id) {
  const ButtonSet *s = CurrentSet();
  if (!s || id < 101 || id > 115) return QString();
  return s->pictures[id - 101];
}

QImage ButtonPicture(int id, double deviceScale) {
  if (id < 101 || id > 115) return QImage();
  InitButtonResources();
  const QString own = QStringLiteral(":/buttons/override/%1.svg").arg(id);
  if (QFile::exists(own)) return Render(own, QSizeF(80, 80), deviceScale);
  const QString name = ButtonPictureName(id);
  if (name.isEmpty()) return QImage();
  return ButtonPictureNamed(name, QSizeF(80, 80), deviceScale);
}

QImage ButtonPictureNamed(const QString &name, QSizeF designSize, double deviceScale) {
  InitButtonResources();
  return Render(QStringLiteral(":/edu/buttons/pictures/%1.svg").arg(name), designSize, deviceScale);
}

} // namespace edu
