/*
 * Shows the modal picker for the other team of a trade. Each showing refills the question, the
 * button text and the team list from the shared trade and league state, and the trade button
 * passes the chosen team's number to TradeMarkedPlayers. The window hides only when that returns
 * true, so a refused trade leaves the picker open for another choice.
 */
#include "teams/windows/transactions/trade_player_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "teams/draft/draft_order.h"
#include "teams/transactions/trade.h"
#include "teams/windows/transactions/transactions_openers.h"

namespace zephra::teams {

BBTRADEPLAYER::BBTRADEPLAYER() {
  setObjectName("BBTRADEPLAYER");
  setWindowTitle("Trade Player");
  auto* layout = new QVBoxLayout(this);
  label_ = new QLabel(this);
  label_->setObjectName("Label1");
  layout->addWidget(label_);
  teamList_ = new QListWidget(this);
  teamList_->setObjectName("TEAMlist");
  teamList_->setMinimumSize(220, 300);
  layout->addWidget(teamList_);
  auto* buttons = new QHBoxLayout;
  trade_ = new QPushButton(this);
  trade_->setObjectName("TradeCommand");
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("Command1");
  buttons->addWidget(trade_);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(trade_, &QPushButton::clicked, this, [this] { TradeCommand_Click(); });
  connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
}

void BBTRADEPLAYER::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Form_Activate();
}

void BBTRADEPLAYER::Form_Activate() {
  store::Cursor().PlayerSlot = LastTradeSlot();
  label_->setText(platform::ToQString(TradeQuestionText()));
  trade_->setText(platform::ToQString(TradeButtonText()));
  // The list is filled from teams_ in the same order, so a row number indexes teams_ directly;
  // refill both together.
  teams_ = LeagueTeamOrder();
  teamList_->clear();
  for (const std::string& name : ListedTeamNames(teams_)) teamList_->addItem(platform::ToQString(name));
  // No team starts selected, so a trade needs a deliberate choice.
  teamList_->setCurrentRow(-1);
}

void BBTRADEPLAYER::TradeCommand_Click() {
  const int row = teamList_->currentRow();
  // With teams_ holding 3 and 7, row 1 gives team 7; no selection is row -1 and gives 0.
  const int team = row >= 0 && row < static_cast<int>(teams_.size()) ? teams_[static_cast<std::size_t>(row)] : 0;
  if (TradeMarkedPlayers(team)) hide();
}

void OpenBBTRADEPLAYER() {
  // One window is built at the first opening and reused; Cancel merely hides it.
  static BBTRADEPLAYER* window = nullptr;
  if (window == nullptr) window = new BBTRADEPLAYER();
  platform::RunModal(window);
}

}  // namespace zephra::teams
