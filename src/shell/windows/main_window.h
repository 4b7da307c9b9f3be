#pragma once

#include <QMainWindow>

class QLabel;

namespace zephra::shell {

// The program's main window.
class BBMAIN : public QMainWindow {
  Q_OBJECT

 public:
  explicit BBMAIN(QWidget* parent = nullptr);

  // Shows which league is open; an empty name says that none is.
  void ShowActiveLeague(const QString& leagueName);

 private:
  QLabel* leagueLabel_;
};

}  // namespace zephra::shell
