#include "shell/windows/main_window.h"

#include <QLabel>

namespace zephra::shell {

BBMAIN::BBMAIN(QWidget* parent) : QMainWindow(parent), leagueLabel_(new QLabel(this)) {
  setObjectName("BBMAIN");
  setWindowTitle("Zephra Baseball");
  leagueLabel_->setObjectName("LeagueLabel");
  leagueLabel_->setAlignment(Qt::AlignCenter);
  setCentralWidget(leagueLabel_);
  resize(800, 600);
  ShowActiveLeague(QString());
}

void BBMAIN::ShowActiveLeague(const QString& leagueName) {
  leagueLabel_->setText(leagueName.isEmpty() ? QString("No league is open.")
                                             : QString("League: %1").arg(leagueName));
}

}  // namespace zephra::shell
