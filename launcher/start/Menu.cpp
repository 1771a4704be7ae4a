#include "launcher/start/Menu.h"
#include "platform/Runtime.h"
#include "platform/TextFile.h"

namespace start {

MenuTable ParseMenu(const QString &text) {
  MenuTable table;
  edu::ItemReader reader(text);
  // A pair is read, then the end of the file is tested; the slots bound the reading.
  while (!reader.atEnd() && table.count < MenuSlots) {
    MenuEntry &entry = table.entries[static_cast<size_t>(table.count)];
    entry.ProgramPath = reader.readString();
    entry.Tooltip = reader.readString();
    ++table.count;
  }
  return table;
}

MenuTable ReadMenuFile(const QString &path) {
  bool ok = false;
  const QString text = edu::ReadTextFileUtf8OrCp950(path, &ok, nullptr, MenuFileLimit);
  if (!ok) return MenuTable{};
  return ParseMenu(text);
}

} // namespace start
