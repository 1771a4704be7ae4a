#pragma once
// dlgFile, the saved games' file dialog: one object for saving and loading, with the filter
// "*.KPZ"; the name chosen last is kept and offered the next time, in both directions. Before
// any file was chosen it opens in the user's saved-games folder, which can be written even
// where the suite is installed read-only.
#include <QString>
#include <functional>

class QWidget;

namespace slider {

class GameFileDialog {
public:
  enum class Mode { Save, Open };

  QString FileName;      // the file chosen last
  QString StartFolder;   // where the dialog opens before any file was chosen (made when shown)

  // Shows the dialog. The chosen file (kept in FileName), or empty when it was cancelled. A
  // file to save whose name does not end in ".KPZ" gets that suffix; when a file of that
  // name exists the player is asked whether to replace it, and a "no" shows the dialog again.
  QString Show(Mode mode, QWidget *parent);

  // The folder of the user's saved games: UserDataFolder()/slider.
  static QString SavedGamesFolder();

  static QString Filter() { return QStringLiteral("*.KPZ"); }

  // Tests answer the dialog: the hook sees the mode and the name (or folder) offered and
  // returns the chosen file, empty for a cancel.
  using Hook = std::function<QString(Mode mode, const QString &offered)>;
  static void SetHook(Hook hook);   // empty function: the real dialog again
};

} // namespace slider
