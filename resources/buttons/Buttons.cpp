#include "resources/buttons/Buttons.h"
#include "platform/TextFile.h"
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>
#include <array>
#include <cmath>
#include <vector>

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
  return &sets.front();
}

QImage Render(const QString &resource, QSizeF designSize, double deviceScale) {
  if (deviceScale <= 0) deviceScale = 1.0;
  static QHash<QString, QImage> cache;
  const QString key = QStringLiteral("%1|%2x%3|%4").arg(resource).arg(designSize.width()).arg(designSize.height()).arg(deviceScale);
  if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;
  QSvgRenderer svg(resource);
  if (!svg.isValid()) return QImage();
  const QSize px(std::max(1, int(std::lround(designSize.width() * deviceScale))),
                 std::max(1, int(std::lround(designSize.height() * deviceScale))));
  QImage img(px, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p, QRectF(QPointF(0, 0), QSizeF(px)));
  }
  img.setDevicePixelRatio(double(px.width()) / designSize.width());
  if (cache.size() > 200) cache.clear();
  cache.insert(key, img);
  return img;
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
