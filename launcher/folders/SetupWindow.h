#pragma once
// frmSet3: the window in which the six shared folders are typed and stored.
#include <QString>
#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace folders {

class SetupWindow : public QWidget {
  Q_OBJECT
public:
  // programFolder: the folder the defaults are worked out from.
  explicit SetupWindow(const QString &programFolder, QWidget *parent = nullptr);

  QLineEdit *txtPath(int i) const { return txtPath_[static_cast<size_t>(i)]; }
  QLabel *label(int i) const { return labels_[static_cast<size_t>(i)]; }
  QPushButton *cmdDefault() const { return cmdDefault_; }
  QPushButton *cmdSystem() const { return cmdSystem_; }
  QPushButton *cmdOk() const { return cmdOk_; }

private:
  void ShowRows(const QStringList &rows);
  void Store();

  QString folder_;
  // Rows 6 and 7 are hidden and take part in nothing.
  std::array<QLineEdit *, 8> txtPath_{};
  std::array<QLabel *, 8> labels_{};
  QPushButton *cmdDefault_ = nullptr;
  QPushButton *cmdSystem_ = nullptr;
  QPushButton *cmdOk_ = nullptr;
};

} // namespace folders
