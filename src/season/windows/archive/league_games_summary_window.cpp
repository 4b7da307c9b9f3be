/*
 * Lists the league's played games, opens the box score of a double-clicked one and reports the
 * whole list. BuildBoxList is the centre: it runs at each show and again after a report or box
 * score, reloading the scores and refilling both list_ and the widget. The two must be filled
 * together, because a row of the widget is looked up in list_ to find its game.
 */
#include "season/windows/archive/league_games_summary_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "platform/qt/controls/qt_fixed_font.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "reports/report_file_text.h"
#include "reports/report_router.h"
#include "season/archive/played_game_box.h"
#include "season/windows/openers.h"
#include "store/files/file_error.h"
#include "store/state/game_facts.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/league_tables.h"
#include "store/setup/setup_state.h"

namespace zephra::season {

namespace {

constexpr int kDesignWidth = 1200;
constexpr int kDesignHeight = 600;

}  // namespace

BbLeagueGamesSummary::BbLeagueGamesSummary(QWidget* parent) : QDialog(parent) {
  setObjectName("BbLeagueGamesSummary");
  setWindowTitle("League Games Summary");
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
  const QFont fixed = platform::FixedPitchFont(9);
  HeaderLabel = new QLabel("Date", this);
  HeaderLabel->setObjectName("HeaderLabel");
  HeaderLabel->setFont(fixed);
  BoxList_ = new QListWidget(this);
  BoxList_->setObjectName("BoxList");
  BoxList_->setFont(fixed);
  // Lets Qt measure one item and reuse its size, which keeps a long list quick; it requires that
  // all lines have the same height.
  BoxList_->setUniformItemSizes(true);
  // The separators are wider than a game line: cut at the edge, no ellipsis.
  BoxList_->setTextElideMode(Qt::ElideNone);
  BuildCommand = new QPushButton("View/Print", this);
  BuildCommand->setObjectName("BuildCommand");
  Command1 = new QPushButton("E&xit", this);
  Command1->setObjectName("Command1");

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(BuildCommand);
  buttons->addStretch();
  buttons->addWidget(Command1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(HeaderLabel);
  layout->addWidget(BoxList_, 1);
  layout->addLayout(buttons);
  resize(kDesignWidth, kDesignHeight);

  connect(BuildCommand, &QPushButton::clicked, this, [this] { BuildCommand_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(BoxList_, &QListWidget::itemDoubleClicked, this, [this] { BoxList_DblClick(); });
}

void BbLeagueGamesSummary::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  BuildBoxList();
}

void BbLeagueGamesSummary::BuildBoxList() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  store::LoadGameScores();
  HeaderLabel->setText(platform::ToQString(BoxListHeading()));
  // The namespace is spelled out because the member function of the same name would otherwise hide
  // the free one. Only the setting 1 passes true.
  list_ = season::BuildBoxList(store::League().GameScores, store::Setup().GameLogSortChoice == 1);
  BoxList_->clear();
  for (const std::string& line : list_.Lines) BoxList_->addItem(platform::ToQString(line));
  // A list built afresh shows its top, not where the old one was scrolled.
  BoxList_->scrollToTop();
  QApplication::restoreOverrideCursor();
}

void BbLeagueGamesSummary::BuildCommand_Click() {
  try {
    // Written from the list on display. A failed write returns before the report opens, leaving
    // the list and its scroll position untouched.
    reports::WriteReportFile(BoxListReport(list_));
  } catch (const store::FileError& failure) {
    platform::CurrentDialogs().ShowMessage(failure.what(), "League Games Summary");
    return;
  }
  if (BoxList_->count() > 0) BoxList_->setCurrentRow(BoxList_->count() - 1);
  reports::StatReportXXX();
  // Back from the report, as from a box score, the list is shown afresh.
  BuildBoxList();
}

void BbLeagueGamesSummary::BoxList_DblClick() {
  const int game = BoxListGameAt(list_, BoxList_->currentRow());
  const auto& scores = store::League().GameScores;
  // With no row selected currentRow is -1, and not every line need be a game, so a number outside
  // 1 to the score count is ignored without a message.
  if (game <= 0 || static_cast<std::size_t>(game) > scores.size()) return;
  store::GameFacts& facts = store::CurrentGameFacts();
  // These facts are shared by the whole program, so they are set before the box score opens and
  // describe a finished league game. They are not put back afterwards.
  facts.PlayoffGame = false;
  facts.GameInProgress = false;
  facts.GameType = store::GameKind::League;
  try {
    // Games count from 1, so game 1 reads scores[0].
    OpenPlayedGameBox(PlayedGameBoxName(game), scores[static_cast<std::size_t>(game - 1)].Game.ResultFormatYear,
                      {.ShortTextFirst = false, .KeepCurrentTeam = true});
  } catch (const store::FileError& failure) {
    platform::CurrentDialogs().ShowMessage(failure.what(), "League Games Summary");
  }
  // Back from the box score, the window shows its list afresh.
  BuildBoxList();
}

void BbLeagueGamesSummary::Command1_Click() { hide(); }

void OpenBbLeagueGamesSummary() {
  // A new window for each opening; the list is rebuilt from the store, so nothing is lost when it
  // goes.
  BbLeagueGamesSummary window;
  platform::RunModal(&window);
}

}  // namespace zephra::season
