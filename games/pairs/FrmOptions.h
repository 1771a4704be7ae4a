#pragma once
// The options dialog "遊戲設定": the face style, shown as samples on three picture option
// buttons in the frame "形式". OK sets the style and hides the dialog, which stays loaded with
// its choice; the close box unloads it without a change. The game goes on in either case: the
// new style shows on every face drawn from then on.
#include "shell/ctrl/OptionsDialog.h"
#include <QImage>
#include <QSize>
#include <array>

class QGroupBox;
class QToolButton;

namespace pairs {

class frmMemory;

// A sample of a face style: three cards side by side on size pixels.
QImage StyleSample(int style, QSize size);

class frmOptions : public edu::OptionsDialog {
  Q_OBJECT
public:
  explicit frmOptions(frmMemory *owner);

  // The index of the selected style button.
  int selected() const;

  // The controls (tests drive them as a player would); OK is cmdOK.
  QGroupBox *FrmOpt = nullptr;
  std::array<QToolButton *, 3> OptStyle{};

protected:
  bool Ok() override;

private:
  frmMemory *game_;
};

} // namespace pairs
