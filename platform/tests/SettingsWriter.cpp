// Helper program of the settings tests: writes settings from another process.
//   SettingsWriter many <app> <writer> <count> <go-file>  waits for go-file, then writes count keys
//   SettingsWriter limited <app> <section> <key> <value> <bytes>  writes under a file size limit
//   SettingsWriter limitedbatch <app> <section> <count> <value> <bytes>  count keys in one write, limited
//   SettingsWriter count <app> <times> <go-file>  waits for go-file, then adds 1 to the value "Count"
//                                                 of section "Counter" times, each a read and a write
#include "platform/Settings.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() == 6 && a[1] == QLatin1String("many")) {
    while (!QFileInfo::exists(a[5])) QThread::usleep(200);
    const int n = a[4].toInt();
    for (int i = 0; i < n; ++i) {
      const QString key = QStringLiteral("w%1k%2").arg(a[3]).arg(i);
      if (!edu::SaveSetting(a[2], QStringLiteral("Many"), key, QStringLiteral("值%1-%2").arg(a[3]).arg(i))) return 2;
    }
    return 0;
  }
  if (a.size() == 5 && a[1] == QLatin1String("count")) {
    while (!QFileInfo::exists(a[4])) QThread::usleep(200);
    for (int i = 0; i < a[3].toInt(); ++i) {
      const bool ok = edu::UpdateSettings(a[2], QStringLiteral("Counter"), [](const edu::StoredSetting &stored) {
        const int n = stored(QStringLiteral("Count"), QStringLiteral("0")).toInt();
        return std::optional<edu::SettingValues>({{QStringLiteral("Count"), QString::number(n + 1)}});
      });
      if (!ok) return 2;
    }
    return 0;
  }
  if (a.size() == 7 && a[1] == QLatin1String("limitedbatch")) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit lim{rlim_t(a[6].toLongLong()), rlim_t(a[6].toLongLong())};
    setrlimit(RLIMIT_FSIZE, &lim);
    QList<std::pair<QString, QString>> values;
    for (int i = 0; i < a[4].toInt(); ++i) values.append({QStringLiteral("b%1").arg(i), a[5]});
    return edu::SaveSettings(a[2], a[3], values) ? 0 : 3;
  }
  if (a.size() == 7 && a[1] == QLatin1String("limited")) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit lim{rlim_t(a[6].toLongLong()), rlim_t(a[6].toLongLong())};
    setrlimit(RLIMIT_FSIZE, &lim);
    return edu::SaveSetting(a[2], a[3], a[4], a[5]) ? 0 : 3;
  }
  std::fprintf(stderr, "usage: SettingsWriter many|limited ...\n");
  return 1;
}
