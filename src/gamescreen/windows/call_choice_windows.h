#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

// The three small modal windows that complete a play call: the runners who
// steal (`BBSTEAL`), the base of a pickoff throw (`BBPickoff`) and the kind
// of squeeze (`BBSqueezeChoice`). Each writes its answer into the calls of
// the pitch and hides itself.
namespace zephra::gamescreen {

class BBSTEAL : public QDialog {
  Q_OBJECT

 public:
  explicit BBSTEAL(QWidget* parent = nullptr);
  // Shows the window modally for the base situation of the game; true when
  // it was answered by a double-click, false when cancelled.
  static bool Ask();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Chosen();
  QListWidget* baseList_ = nullptr;
  bool answered_ = false;
};

class BBPickoff : public QDialog {
  Q_OBJECT

 public:
  explicit BBPickoff(QWidget* parent = nullptr);
  static void Ask();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override;

 private:
  QListWidget* baseList_ = nullptr;
  bool closing_ = false;
};

class BBSqueezeChoice : public QDialog {
  Q_OBJECT

 public:
  explicit BBSqueezeChoice(QWidget* parent = nullptr);
  static void Ask();

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace zephra::gamescreen
