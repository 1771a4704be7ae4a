// Main of every test program: an offscreen Qt application, silent audio, and settings and
// play logs kept in a temporary folder so tests never touch the user's own.
#include "platform/App.h"
#include "platform/testing/TestSupport.h"
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  if (qgetenv("SDL_AUDIODRIVER").isEmpty()) qputenv("SDL_AUDIODRIVER", "dummy");
  const QString root = edu::test::TempRoot();
  qputenv("XDG_CONFIG_HOME", (root + "/config").toUtf8());
  qputenv("XDG_DATA_HOME", (root + "/data").toUtf8());
  qputenv("HOME", (root + "/home").toUtf8());
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  edu::InitProgram(app, QStringLiteral("test"), QStringLiteral("test"));
  return RUN_ALL_TESTS();
}
