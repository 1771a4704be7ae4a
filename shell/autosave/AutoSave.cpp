/*
 * Turns a finished game into a text file named after the clock's moment. SavePlayLog puts the
 * lines in order and hands them to WritePlayLog, which gets its path from PathAt and then writes.
 * Failures travel back in PlayLogResult instead of stopping the game.
 */
#include "shell/autosave/AutoSave.h"
#include "platform/Notices.h"
#include "platform/Paths.h"
#include "platform/Runtime.h"
#include "platform/SharedFolders.h"
#include "platform/TextFile.h"
#include "shell/reg/Reg.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QListWidget>

namespace edu {

QString ProgramFileName() {
  const QString exe = QCoreApplication::applicationFilePath();
  // completeBaseName cuts only the last extension: "a.b.exe" gives "a.b".
  if (!exe.isEmpty()) return QFileInfo(exe).completeBaseName();
  return QCoreApplication::applicationName();
}

namespace {
PlayLogResult PathAt(const QDateTime &now, const QString &program) {
  PlayLogResult r;
  const QString name = program.isEmpty() ? ProgramFileName() : program;
  const QString root = AutoSaveFolder();
  // The root comes first because the program's folder is made inside it. On either early return ok
  // stays false and path stays empty.
  if (!FolderExists(root) && !MakeFolder(root)) {
    r.error = QStringLiteral("無法建立資料夾 %1").arg(root);
    return r;
  }
  const QString folder = FileInFolder(root, name);
  if (!FolderExists(folder) && !MakeFolder(folder)) {
    r.error = QStringLiteral("無法建立資料夾 %1").arg(folder);
    return r;
  }
  // 27 December, 09:30:15 gives 1227093015; the name has no extension.
  r.path = folder + QLatin1Char('/') + now.toString(QStringLiteral("MMddHHmmss"));
  r.ok = true;
  return r;
}
} // namespace

QString PlayLogAnswersLine(const Clock &clock) {
  return RegAnswersLine(PlayerAnswers(clock.Now().date()));
}

QString PlayLogResultLine(int16_t result) { return Str(result); }

PlayLogResult WritePlayLog(const QStringList &lines, const Clock &clock, const QString &program) {
  PlayLogResult r = PathAt(clock.Now(), program);
  if (r.ok && !WriteTextLines(r.path, lines)) {
    r.ok = false;
    r.error = QStringLiteral("無法寫入檔案 %1").arg(r.path);
  }
  // Folder and write failures share one notice key, so whichever comes first uses up the single
  // message.
  if (!r.ok) TellOnce(QStringLiteral("play log"), QStringLiteral("這一局的紀錄無法儲存，遊戲照常進行。"));
  return r;
}

PlayLogResult SavePlayLog(const QString &text, const QStringList &list, int16_t result,
                          const Clock &clock, const QString &program) {
  QStringList lines;
  lines << PlayLogAnswersLine(clock) << text << list << PlayLogResultLine(result);
  return WritePlayLog(lines, clock, program);
}

QStringList ListBoxItems(const QListWidget &list) {
  QStringList items;
  for (int i = 0; i < list.count(); ++i) items << list.item(i)->text();
  return items;
}

} // namespace edu
