#pragma once

#include <QMainWindow>
#include <functional>
#include <vector>

#include "shell/main_window.h"

class QAbstractButton;
class QAction;
class QLabel;

namespace zephra::shell {

// The program's main window: the button bar, the menus and the opening
// screen. While it lives the core reaches it as the main window.
class BBMAIN : public QMainWindow, public MainWindowPort {
  Q_OBJECT

 public:
  explicit BBMAIN(QWidget* parent = nullptr);
  ~BBMAIN() override;

  // Shows which league is open; an empty name says that none is.
  void ShowActiveLeague(const QString& leagueName);

  // How the program ends; tests replace it.
  void SetProgramEnd(std::function<void()> end) { end_ = std::move(end); }

  void SetMenuEnabled(std::string_view control, bool enabled) override;
  void SetMenuVisible(std::string_view control, bool visible) override;
  void SetWindowEnabled(bool enabled) override;
  void EndProgram() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildMenus();
  void BuildButtonBar();
  void LayOutBar();
  QAction* MenuAction(std::string_view control);

  QLabel* leagueLabel_;
  std::vector<QAbstractButton*> mainCommand_;
  std::vector<QAction*> reportsSubPlayers_;
  std::vector<QAction*> importMenu_;
  std::function<void()> end_;
};

}  // namespace zephra::shell
