#include "platform/App.h"
#include "platform/Fonts.h"
#include "platform/Random.h"
#include "platform/TaskBar.h"
#include <QApplication>
#include <QLibraryInfo>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTranslator>
#include <QWidget>

namespace edu {

namespace {
QString &Title() {
  static QString t;
  return t;
}

// The toolkit's style, with large bold text in labels, buttons and group titles as bold as
// small bold text (see PaintText).
class ProgramStyle : public QProxyStyle {
public:
  using QProxyStyle::QProxyStyle;
  void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &pal, bool enabled,
                    const QString &text, QPalette::ColorRole textRole) const override {
    if (text.isEmpty() || !painter || LargeBoldScale(*painter) == 1) {
      QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);
      return;
    }
    // As the toolkit's own styles draw it, with the text drawn by PaintText.
    painter->save();
    if (textRole != QPalette::NoRole) painter->setPen(QPen(pal.brush(textRole), painter->pen().widthF()));
    if (!enabled && proxy()->styleHint(SH_EtchDisabledText)) {
      const QPen pen = painter->pen();
      painter->setPen(pal.light().color());
      PaintText(*painter, QRectF(rect.adjusted(1, 1, 1, 1)), flags, text);
      painter->setPen(pen);
    }
    PaintText(*painter, QRectF(rect), flags, text);
    painter->restore();
  }
};
} // namespace

void InitProgram(QApplication &app, const QString &programName, const QString &title) {
  app.setApplicationName(programName);
  Title() = title.isEmpty() ? programName : title;
  InstallFontSubstitutions();
  // A dialog that gets a native window of its own (to stand over its owner, to stay out of
  // the task bar) must not turn its owner's controls into native windows too: see-through
  // controls that are native windows are not drawn by the desktop.
  QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
  if (!dynamic_cast<ProgramStyle *>(QApplication::style()))
    QApplication::setStyle(new ProgramStyle(QStyleFactory::create(QApplication::style()->name())));
  // The toolkit's own dialogs (opening and saving files, printing) speak Traditional Chinese
  // like the rest of the suite.
  static QPointer<QTranslator> toolkit;
  if (!toolkit) {
    toolkit = new QTranslator(&app);
    if (toolkit->load(QStringLiteral("qtbase_zh_TW"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      app.installTranslator(toolkit);
  }
  ProgramRandom() = Random();
}

QString ProgramTitle() {
  if (!Title().isEmpty()) return Title();
  return QCoreApplication::instance() ? QCoreApplication::applicationName() : QString();
}

void ShowProgramWindow(QWidget *window) {
  if (!window) return;
  // The programs stay out of the task bar, as the launcher does.
  KeepOffTaskBar(*window);
  window->showMaximized();
  window->raise();
  window->activateWindow();
}

} // namespace edu
