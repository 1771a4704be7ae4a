#pragma once
// The launcher's menu: which program each place of the map starts, and its tooltip.
#include <QString>
#include <array>

namespace start {

struct MenuEntry {
  QString ProgramPath;  // path of a game program, relative to the launcher's folder
  QString Tooltip;      // shown while the pointer rests on the place
};

// 21 slots; slot i (0..11) belongs to place i of the map, slots 12..20 are read but never used.
constexpr int MenuSlots = 21;

struct MenuTable {
  std::array<MenuEntry, MenuSlots> entries;
  int count = 0;  // pairs read
};

// Reads pairs of program path and tooltip from text in the old list-input form (fields
// separated by commas or line ends, double quotes around a field that holds commas) into
// slots 0, 1, 2 ...; never more than MenuSlots pairs. A last pair without tooltip keeps an
// empty tooltip.
MenuTable ParseMenu(const QString &text);

// The largest menu file read: a few hundred times the size of a full one.
inline constexpr qint64 MenuFileLimit = 64 << 10;

// Reads the file, in CP950 or, when it is valid UTF-8, in UTF-8 (as an editor may save it);
// a missing or unreadable file, or one larger than MenuFileLimit, gives an empty table.
MenuTable ReadMenuFile(const QString &path);

// The menu file beside the launcher.
inline constexpr const char *MenuFileName = "Menu.Txt";

} // namespace start
