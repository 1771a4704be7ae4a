#pragma once
// dlgFile, the saved games' file dialog: one object for saving and loading, with the filter
// "*.KPZ"; the name chosen last is kept and offered the next time, in both directions.
#include <QString>
#include <functional>

class QWidget;

namespace slider {

class GameFileDialog {
public:
  enum class Mode { Save, Open };

  QString FileName;   // the file chosen last

  // Shows the dialog. The chosen file (kept in FileName), or empty when it was cancelled. A
  // file to save whose name does not end in ".KPZ" gets that suffix.
  QString Show(Mode mode, QWidget *parent);

  static QString Filter() { return QStringLiteral("*.KPZ"); }

  // Tests answer the dialog: the hook sees the mode and the name offered and returns the
  // chosen file, empty for a cancel.
  using Hook = std::function<QString(Mode mode, const QString &offered)>;
  static void SetHook(Hook hook);   // empty function: the real dialog again
};

} // namespace slider
