/*
 * Lets the host pick which side the remote coach plays and records the answer in the shared
 * connection and game state. Each showing first clears both sides and rewrites the button
 * captions; a click then runs Choose, which assigns the sides and hides the window.
 * ShowBBINTchooseteam reads the result back from the connection state.
 */
#include "exchange/windows/internet/choose_team_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <string>

#include "exchange/internet/connection_state.h"
#include "exchange/windows/openers.h"
#include "game/state.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"

namespace zephra::exchange {

BBINTchooseteam::BBINTchooseteam(QWidget* parent) : QDialog(parent) {
  setObjectName("BBINTchooseteam");
  setWindowTitle("Choose Team For Internet Opponent");
  auto* layout = new QVBoxLayout(this);
  auto* prompt = new QLabel(" Choose team for internet opponent:", this);
  prompt->setObjectName("Label1");
  layout->addWidget(prompt);
  auto* buttons = new QHBoxLayout;
  for (int n = 1; n <= 2; ++n) {
    QPushButton* team = new QPushButton(this);
    team->setObjectName(QString("TeamCommand(%1)").arg(n));
    team->setMinimumWidth(220);
    // The side number is captured by value, because the loop variable is gone when the click
    // comes.
    connect(team, &QPushButton::clicked, this, [this, n] { Choose(n); });
    buttons->addWidget(team);
    // Sides count from 1 and the array from 0, so side 2 is kept in slot 1.
    teams_[static_cast<std::size_t>(n - 1)] = team;
  }
  layout->addLayout(buttons);
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("CancelCommand");
  connect(cancel, &QPushButton::clicked, this, [this] { hide(); });
  auto* cancelRow = new QHBoxLayout;
  cancelRow->addStretch();
  cancelRow->addWidget(cancel);
  cancelRow->addStretch();
  layout->addLayout(cancelRow);
  sending_ = new QLabel("     Sending game data, please wait..     ", this);
  sending_->setObjectName("SendingLabel");
  sending_->setAlignment(Qt::AlignCenter);
  layout->addWidget(sending_);
  layout->addStretch();
}

void BBINTchooseteam::showEvent(QShowEvent* event) {
  Activate();
  QDialog::showEvent(event);
}

void BBINTchooseteam::Activate() {
  if (QWidget* main = QApplication::activeWindow(); main != nullptr && main != this) setWindowIcon(main->windowIcon());
  sending_->hide();
  ConnectionState& c = Connection();
  // Zero means no side given. Cancel changes neither value, so the caller then gets 0.
  c.HostSide = 0;
  c.RemoteSide = 0;
  for (int n = 1; n <= 2; ++n) {
    const int team = store::Sides().SideTeam[n];
    // A side without a valid team number gets an empty city, which avoids a lookup outside the
    // team table.
    const std::string city = team >= 1 && team <= store::kMaxTeamNumber ? store::Teams(team).City.Str() : std::string();
    teams_[static_cast<std::size_t>(n - 1)]->setText(platform::ToQString("Opponent coach " + city));
  }
}

void BBINTchooseteam::Choose(int side) {
  sending_->show();
  // Painted at once, as the window hides later in this same handler.
  sending_->repaint();
  game::GameState& g = game::Game();
  ConnectionState& c = Connection();
  g.GameUnderWay = false;
  c.RemoteSide = side;
  // Gives the other side: 3 - 1 is 2 and 3 - 2 is 1.
  c.HostSide = 3 - side;
  g.LocalInternetSide = c.HostSide;
  hide();
  // Side 2 has the first call whichever side was chosen; the connection and the game each hold a
  // copy, set alike here.
  c.CallTurnSide = 2;
  g.Turns.SideToCall = 2;
}

int ShowBBINTchooseteam() {
  static BBINTchooseteam* window = nullptr;
  if (window == nullptr) window = new BBINTchooseteam();
  platform::RunModal(window);
  return Connection().RemoteSide;
}

}  // namespace zephra::exchange
