/*
 * Shows one playoff bracket as four columns of series and turns clicks into edits or games on the
 * current bracket's record. Handlers change that record through the season functions and then call
 * DisplayGames, which redraws seeds, teams, wins and the enabled state of the buttons from it. The
 * detail frame works on selectedSeries_, which must be set before DisplayDetailBox runs. Quick
 * plays run inside their click handler and pump events between games, so quickPlaying_ and
 * exitRequested_ decide what a click or a close may do meanwhile.
 */
#include "season/windows/playoffs_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "game/run_flags.h"
#include "game/state.h"
#include "gamescreen/game_screen_entry.h"
#include "gamescreen/screen_reset.h"
#include "narration/vocabulary/word_lists.h"
#include "platform/dialogs.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "postgame/box_file/box_score_file.h"
#include "postgame/box_file/box_score_state.h"
#include "postgame/state.h"
#include "reports/report_router.h"
#include "reports/windows/leaders/leaders_by_date_window.h"
#include "reports/state.h"
#include "season/archive/played_game_box.h"
#include "season/playoffs/playoff_bracket.h"
#include "season/playoffs/playoff_date_edits.h"
#include "season/playoffs/playoff_games.h"
#include "season/windows/league_colour.h"
#include "season/windows/openers.h"
#include "season/windows/playoff_format_window.h"
#include "store/files/file_error.h"
#include "store/files/file_names.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/playoffs.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/league/game_score_record.h"
#include "store/setup/screen_state.h"

namespace zephra::season {

namespace {

constexpr int kSeries = 15;
// Nine rows cover the longest choice, a best of nine.
constexpr int kGameRows = 9;
constexpr int kCurrentBoxFormat = 2004;

// Series are numbered through the bracket: 1 to 8 are round 1, 9 to 12 round 2, 13 and 14 round 3,
// and 15 the final.
int RoundOfSeries(int s) { return s <= 8 ? 1 : s <= 12 ? 2 : s <= 14 ? 3 : 4; }
// Maps a series and a game, both counted from 1, to one slot of the per-game arrays: series 3,
// game 2 is slot 35. The stride of 16 keeps series 1 to 15 from overlapping.
int GameIndex(int series, int game) { return series + 16 * game; }

// A month outside 1 to 12, such as an unset 0, gives an empty text instead of reading past the
// name table.
std::string Month3(int month) {
  return month >= 1 && month <= 12
             ? std::string(narration::kMonthAbbreviations[static_cast<std::size_t>(month - 1)].substr(0, 3))
             : "";
}

using platform::Tell;

// Looks at every bracket, not just the current one, because the series formats are shared by the
// league.
bool AnyBracketBegun() {
  for (int b = 1; b <= store::kBracketCount; ++b) {
    if (BracketBegun(store::League().Playoffs[b])) return true;
  }
  return false;
}

// The label of a team in a series: a blank, its city, a blank and its wins.
void ShowTeam(QLabel* label, int team, int wins) {
  const store::TeamRecord& t = store::Teams(team);
  label->setText(platform::ToQString(" " + t.City.Str() + " " + std::to_string(wins)));
  label->setStyleSheet(QString("color: %1; background-color: %2;")
                           .arg(BgrColor(t.HomeForeColor).name(), BgrColor(t.HomeBackColor).name()));
}

}  // namespace

// Builds all controls once and leaves them without league data; Form_Activate fills them at each
// showing. The lists connect to activated, which Qt sends for user picks only, so setting an index
// from code does not write back to the record.
BBPLAYOFFS::BBPLAYOFFS(QWidget* parent) : QDialog(parent) {
  setObjectName("BBPLAYOFFS");
  setWindowTitle("Zephra Baseball Playoffs");
  auto* root = new QVBoxLayout(this);

  // Two rows of commands, so the window fits a screen 1,024 wide.
  auto* commands = new QGridLayout;
  commands->addWidget(new QLabel("Bracket", this), 0, 0);
  BracketList = new QComboBox(this);
  BracketList->setObjectName("BracketList");
  for (int b = 1; b <= store::kBracketCount; ++b) BracketList->addItem(QString::number(b));
  connect(BracketList, &QComboBox::activated, this, [this](int i) { BracketList_Click(i); });
  commands->addWidget(BracketList, 0, 1);
  int placed = 0;
  const auto button = [&](QPushButton*& target, const char* name, const char* caption, auto handler) {
    target = new QPushButton(caption, this);
    target->setObjectName(name);
    connect(target, &QPushButton::clicked, this, handler);
    // Four commands fill a row, starting at column 2 beside the bracket list: the sixth button,
    // with placed at 5, goes to row 1, column 3.
    commands->addWidget(target, placed / 4, 2 + placed % 4);
    ++placed;
  };
  button(QuickPlayBracketCommand, "QuickPlayBracketCommand", "Quick Play Bracket", [this] { QuickPlayBracketCommand_Click(); });
  button(QuickPlayRoundCommand, "QuickPlayRoundCommand", "Quick Play Round", [this] { QuickPlayRoundCommand_Click(); });
  button(Command1, "Command1", "E&xit", [this] { Command1_Click(); });
  button(PlayoffLeadersCommand, "PlayoffLeadersCommand", "Playoff Leaders", [this] { PlayoffLeadersCommand_Click(); });
  button(Command3, "Command3", "Series Formats", [this] { Command3_Click(); });
  button(ClearSeedingsCommand, "ClearSeedingsCommand", "Clear Seedings", [this] {
    ClearSeedings();
    DisplayGames();
  });
  button(SetPairingsCommand, "SetPairingsCommand", "Set Pairings", [this] {
    SetPairings();
    DisplayGames();
  });
  button(ClearPlayoffsCommand, "ClearPlayoffsCommand", "Clear Playoffs", [this] {
    // The detail frame closes only when ClearPlayoffs reports true; otherwise the series on view
    // stays open.
    if (ClearPlayoffs()) PlayoffFrame->hide();
    DisplayGames();
  });
  commands->setColumnStretch(6, 1);
  root->addLayout(commands);
  auto* checks = new QHBoxLayout;
  ReSeedCheck = new QCheckBox("Re-Seed Between Rounds", this);
  ReSeedCheck->setObjectName("ReSeedCheck");
  connect(ReSeedCheck, &QCheckBox::clicked, this, [this](bool on) {
    SetReSeed(on);
    DisplayGames();
  });
  UpdateRecordsCheck = new QCheckBox("Update League Records With Playoff Results", this);
  UpdateRecordsCheck->setObjectName("UpdateRecordsCheck");
  checks->addWidget(ReSeedCheck);
  checks->addWidget(UpdateRecordsCheck);
  checks->addStretch();
  root->addLayout(checks);

  auto* bracket = new QGridLayout;
  for (int half = 0; half < 2; ++half) {
    auto* seeds = new QGroupBox("Seedings", this);
    auto* seedLayout = new QGridLayout(seeds);
    for (int k = 1; k <= 8; ++k) {
      // The second box continues the count, so its third list is seed 11.
      const int seed = half * 8 + k;
      seedLayout->addWidget(new QLabel(QString::number(seed), seeds), k - 1, 0);
      auto* list = SeedingList.Add(seed, new QComboBox(seeds));
      list->setMinimumWidth(150);
      connect(list, &QComboBox::activated, this, [this, seed](int i) {
        if (fillingLists_) return;
        // Entry 0 is the blank line and means team 0, no team. Other entries are one ahead of
        // teamsByCity_: entry 3 is teamsByCity_[2].
        const int team = i <= 0 || i > static_cast<int>(teamsByCity_.size()) ? 0 : teamsByCity_[static_cast<std::size_t>(i - 1)];
        ChooseSeed(seed, team);
        DisplayGames();
      });
      seedLayout->addWidget(list, k - 1, 1);
    }
    bracket->addWidget(seeds, half * 8, 0, 8, 1);
  }
  for (int r = 1; r <= 4; ++r) {
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QString("Round %1").arg(r), this));
    auto* list = RoundList.Add(r, new QComboBox(this));
    for (const char* length : {"One Game", "Best Of 3", "Best Of 5", "Best Of 7", "Best Of 9"}) list->addItem(length);
    connect(list, &QComboBox::activated, this, [this, r](int i) {
      if (fillingLists_) return;
      // The length code is the entry plus one, so "Best Of 5" at index 2 is passed as 3.
      // ShowRoundLengths undoes the same offset.
      ChooseRoundLength(r, i + 1);
      // A refused change shows the stored length again.
      ShowRoundLengths();
      DisplayGames();
    });
    head->addWidget(list);
    bracket->addLayout(head, 0, r, Qt::AlignTop);
  }
  for (int s = 1; s <= kSeries; ++s) {
    const int round = RoundOfSeries(s);
    const int first = FirstSeriesOfRound(round);
    const int count = LastSeriesOfRound(round) - first + 1;
    // Each round shares the same 16 grid rows, so a series is centred between the two that feed
    // it. Round 2 has four series and a span of 4, which puts series 10 at row 1 + (10 - 9) * 4 =
    // 5.
    const int span = 16 / count;
    auto* box = new QFrame(this);
    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(2, 2, 2, 2);
    // Round 1 stacks eight of these: close rows leave the window room for
    // its title bar and a task bar on a screen 768 rows high.
    layout->setVerticalSpacing(1);
    auto* road = VisitorLabel.Add(s, new QLabel(box));
    auto* home = HomeLabel.Add(s, new QLabel(box));
    for (QLabel* label : {road, home}) {
      label->setMinimumWidth(130);
      label->setAutoFillBackground(true);
    }
    layout->addWidget(road, 0, 0, 1, 3);
    layout->addWidget(home, 1, 0, 1, 3);
    auto* play = GameCommand.Add(s, new QPushButton("Play", box));
    connect(play, &QPushButton::clicked, this, [this, s] { GameCommand_Click(s); });
    auto* autoButton = AutoPlayCommand.Add(s, new QPushButton("Auto", box));
    connect(autoButton, &QPushButton::clicked, this, [this, s] { AutoPlayCommand_Click(s); });
    auto* detail = BoxCommand.Add(s, new QPushButton("Detail", box));
    connect(detail, &QPushButton::clicked, this, [this, s] { BoxCommand_Click(s); });
    // The three share the label's width rather than widen every round.
    for (QPushButton* command : {play, autoButton, detail}) {
      command->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
      // The minimum follows the caption's width in the current font, with 16 pixels to spare, so
      // the text is not cut when the columns get narrow.
      command->setMinimumWidth(command->fontMetrics().horizontalAdvance(command->text()) + 16);
    }
    layout->addWidget(play, 2, 0);
    layout->addWidget(autoButton, 2, 1);
    layout->addWidget(detail, 2, 2);
    bracket->addWidget(box, 1 + (s - first) * span, round, span, 1, Qt::AlignVCenter);
  }
  root->addLayout(bracket, 1);
  SwapHomeFieldCommand = new QPushButton("Swap Home Field Advantage", this);
  SwapHomeFieldCommand->setObjectName("SwapHomeFieldCommand");
  connect(SwapHomeFieldCommand, &QPushButton::clicked, this, [this] {
    SwapFinalHomeField();
    DisplayGames();
  });
  root->addWidget(SwapHomeFieldCommand, 0, Qt::AlignRight);

  PlayoffFrame = new QGroupBox("Road vs Home", this);
  PlayoffFrame->setObjectName("PlayoffFrame");
  PlayoffFrame->setAutoFillBackground(true);
  auto* detailLayout = new QVBoxLayout(PlayoffFrame);
  XplayoffLabel = new QPushButton("X", PlayoffFrame);
  XplayoffLabel->setObjectName("XplayoffLabel");
  XplayoffLabel->setFlat(true);
  connect(XplayoffLabel, &QPushButton::clicked, this, [this] { XplayoffLabel_Click(); });
  detailLayout->addWidget(XplayoffLabel, 0, Qt::AlignRight);
  PlayoffBoxList = new QListWidget(PlayoffFrame);
  PlayoffBoxList->setObjectName("PlayoffBoxList");
  // List rows count from 0 and games from 1. With no current row the result is 0, which the
  // handler rejects.
  connect(PlayoffBoxList, &QListWidget::itemDoubleClicked, this,
          [this] { PlayoffBoxList_DblClick(PlayoffBoxList->currentRow() + 1); });
  detailLayout->addWidget(PlayoffBoxList);
  auto* schedule = new QGroupBox("Series Schedule", PlayoffFrame);
  auto* rows = new QGridLayout(schedule);
  AllSeriesCheck = new QCheckBox("Changes apply to all series' this round.", schedule);
  AllSeriesCheck->setObjectName("AllSeriesCheck");
  rows->addWidget(AllSeriesCheck, 0, 0, 1, 4);
  // All nine rows exist from the start; DisplayDetailBox shows as many as the series can last.
  for (int g = 1; g <= kGameRows; ++g) {
    rows->addWidget(GameDateLabel.Add(g, new QLabel(QString("Game %1").arg(g), schedule)), g, 0);
    auto* month = MonthList.Add(g, new QComboBox(schedule));
    for (int m = 1; m <= 12; ++m) month->addItem(platform::ToQString(Month3(m)));
    auto* day = DayList.Add(g, new QComboBox(schedule));
    for (int d = 1; d <= 31; ++d) day->addItem(QString::number(d));
    auto* dayNight = DayNightList.Add(g, new QComboBox(schedule));
    dayNight->addItems({"Day", "Night"});
    // The handlers read selectedSeries_ when they run, so one set of lists serves whichever series
    // is open. Months and days are passed counted from 1, hence the added one.
    connect(month, &QComboBox::activated, this, [this, g](int i) {
      SetPlayoffGameMonth(CurrentPlayoffs(), selectedSeries_, g, i + 1, AllSeriesCheck->isChecked());
    });
    connect(day, &QComboBox::activated, this, [this, g](int i) {
      SetPlayoffGameDay(CurrentPlayoffs(), selectedSeries_, g, i + 1, AllSeriesCheck->isChecked());
    });
    connect(dayNight, &QComboBox::activated, this,
            [this, g](int i) { SetPlayoffGameNight(CurrentPlayoffs(), selectedSeries_, g, i == 1); });
    rows->addWidget(month, g, 1);
    rows->addWidget(day, g, 2);
    rows->addWidget(dayNight, g, 3);
  }
  detailLayout->addWidget(schedule);
  PlayoffFrame->hide();
  // Whole on a screen of 1024 by 768, frame and all.
  resize(1000, 720);
}

void BBPLAYOFFS::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Activate();
}

// Brings the whole window in line with the store. The bracket number is repaired before anything
// uses it, and teamsByCity_ is built before DisplayGames, which fills the seeding lists from it.
void BBPLAYOFFS::Form_Activate() {
  store::LeagueTables& league = store::League();
  if (league.CurrentBracket < 1 || league.CurrentBracket > store::kBracketCount) league.CurrentBracket = 1;
  BracketList->setCurrentIndex(league.CurrentBracket - 1);
  store::PlayoffsRecord& b = CurrentPlayoffs();
  ReSeedCheck->setEnabled(!BracketBegun(b));
  ReSeedCheck->setChecked(b.ReSeed == 1);
  // Anything but 0 or 1 counts as off, and the record itself is corrected, not just the check box.
  if (b.UpdateRecordsWithPlayoffs > 1) b.UpdateRecordsWithPlayoffs = 0;
  UpdateRecordsCheck->setChecked(b.UpdateRecordsWithPlayoffs == 1);
  teamsByCity_.clear();
  for (int t : store::kTeamNumbers) {
    if (store::Teams(t).InLeague == 1) teamsByCity_.push_back(t);
  }
  // The stable sort keeps teams of the same city in team-number list order, so their entries do
  // not change places between showings.
  std::stable_sort(teamsByCity_.begin(), teamsByCity_.end(),
                   [](int x, int y) { return store::Teams(x).City.Raw() < store::Teams(y).City.Raw(); });
  ShowRoundLengths();
  DisplayGames();
}

void BBPLAYOFFS::ShowRoundLengths() {
  const store::PlayoffsRecord& b = CurrentPlayoffs();
  // While this flag is set the list handlers return at once, so filling a list cannot be taken for
  // a choice.
  fillingLists_ = true;
  for (const auto& [r, list] : RoundList) {
    const int code = b.RoundWins[r];
    // A code outside 1 to 5 leaves the list without a selection instead of suggesting a length
    // that is not stored.
    list->setCurrentIndex(code >= 1 && code <= 5 ? code - 1 : -1);
  }
  fillingLists_ = false;
}

// Redraws everything that depends on the record, and is called after each change. It is more than
// a display: it lets AssignLaterRoundHomes work on the record and sets the game's PlayoffRound.
void BBPLAYOFFS::DisplayGames() {
  store::PlayoffsRecord& b = CurrentPlayoffs();
  // Home field can be swapped only while both finalists are known and neither has won a game.
  SwapHomeFieldCommand->setVisible(b.SeriesTeamA[15] != 0 && b.SeriesTeamB[15] != 0 && b.SeriesWinsA[15] == 0 &&
                                   b.SeriesWinsB[15] == 0);
  fillingLists_ = true;
  for (const auto& [k, list] : SeedingList) {
    list->clear();
    list->addItem("");
    // A seed that is 0, or a team not in the league's list, matches no entry and shows the blank
    // line.
    int chosen = 0;
    for (std::size_t i = 0; i < teamsByCity_.size(); ++i) {
      list->addItem(platform::ToQString(store::Teams(teamsByCity_[i]).City.Str()));
      if (teamsByCity_[i] == b.Seeds[k]) chosen = static_cast<int>(i) + 1;
    }
    list->setCurrentIndex(chosen);
  }
  fillingLists_ = false;
  // A small bracket may start later than round 1. If series 9 is the first with a road team,
  // firstRound is 2 and the detail buttons of series 1 to 8 are disabled; the loop below enables
  // them again for a series that has a team.
  int firstRound = 0;
  for (int s = 1; s <= kSeries && firstRound == 0; ++s) {
    if (b.SeriesTeamB[s] != 0) firstRound = RoundOfSeries(s);
  }
  for (int s = 1; s <= kSeries; ++s) {
    if (firstRound != 0 && RoundOfSeries(s) < firstRound) BoxCommand(s)->setEnabled(false);
  }
  // Must come before the drawing loop, which reads the home and road teams of every series.
  AssignLaterRoundHomes(b);
  for (int s = 1; s <= kSeries; ++s) {
    // Each series starts blank and locked, so one that lost its teams, after a clearing for
    // instance, keeps nothing from the last drawing.
    GameCommand(s)->setEnabled(false);
    AutoPlayCommand(s)->setEnabled(false);
    for (QLabel* label : {VisitorLabel(s), HomeLabel(s)}) {
      label->clear();
      label->setStyleSheet("background-color: white;");
    }
    const int road = b.SeriesTeamB[s];
    const int home = b.SeriesTeamA[s];
    if (road == 0 && home == 0) continue;
    BoxCommand(s)->setEnabled(true);
    if (store::IsTeamNumber(road)) ShowTeam(VisitorLabel(s), road, b.SeriesWinsB[s]);
    if (store::IsTeamNumber(home)) ShowTeam(HomeLabel(s), home, b.SeriesWinsA[s]);
    // A decided series takes no more games, but its details stay open for reading.
    const bool decided = SeriesWinner(b, s) != 0;
    GameCommand(s)->setEnabled(!decided);
    AutoPlayCommand(s)->setEnabled(!decided);
    // Labels alike in text and colours leave just the home one, so a team that stands on both
    // sides of a series is shown once.
    if (VisitorLabel(s)->text() == HomeLabel(s)->text() && VisitorLabel(s)->styleSheet() == HomeLabel(s)->styleSheet()) {
      VisitorLabel(s)->clear();
      VisitorLabel(s)->setStyleSheet("background-color: white;");
    }
    // Runs for every series that has a team, so after the loop PlayoffRound is the latest round
    // reached: teams in series 9 but none from 13 on give 2.
    game::Game().PlayoffRound = RoundOfSeries(s);
  }
  // Seeds and pairings are fixed from the moment the bracket has begun, since games already played
  // rest on them.
  const bool begun = BracketBegun(b);
  for (const auto& [k, list] : SeedingList) list->setEnabled(!begun);
  SetPairingsCommand->setEnabled(!begun);
}

void BBPLAYOFFS::BoxCommand_Click(int series) {
  const store::PlayoffsRecord& b = CurrentPlayoffs();
  bool paired = false;
  // One home team anywhere in the bracket counts as paired, so the series clicked may itself still
  // be empty.
  for (int s = 1; s <= kSeries; ++s) paired = paired || b.SeriesTeamA[s] != 0;
  if (!paired) {
    Tell("Pairings must be set before setting details!");
    return;
  }
  selectedSeries_ = series;
  DisplayDetailBox();
}

// Fills the frame for selectedSeries_: the games played on top, the dates of every possible game
// below. Does nothing while no valid series is selected.
void BBPLAYOFFS::DisplayDetailBox() {
  const int s = selectedSeries_;
  if (s < 1 || s > kSeries) return;
  store::PlayoffsRecord& b = CurrentPlayoffs();
  const auto city = [](int team) { return store::IsTeamNumber(team) ? store::Teams(team).City.Str() : std::string(); };
  PlayoffFrame->setTitle(platform::ToQString(city(b.SeriesTeamB[s]) + " vs " + city(b.SeriesTeamA[s])));
  PlayoffBoxList->clear();
  // Each game gives one win, so the wins add up to the games played: 4 to 2 lists six results.
  const int played = b.SeriesWinsA[s] + b.SeriesWinsB[s];
  for (int g = 1; g <= played && g <= kGameRows; ++g) {
    const int i = GameIndex(s, g);
    PlayoffBoxList->addItem(platform::ToQString(Month3(b.PlayedMonth[i]) + " " + std::to_string(b.PlayedDay[i]) + " " +
                                                std::string(b.GameResults[i].Raw())));
  }
  game::Game().PlayoffRound = RoundOfSeries(s);
  // The most games a series can need: with 4 wins needed, 2 * 4 - 1 = 7 rows are shown and rows 8
  // and 9 hidden.
  const int rows = 2 * WinsNeeded(b, s) - 1;
  for (int g = 1; g <= kGameRows; ++g) {
    const bool shown = g <= rows;
    for (QWidget* w : std::initializer_list<QWidget*>{GameDateLabel(g), MonthList(g), DayList(g), DayNightList(g)}) {
      w->setVisible(shown);
    }
    if (!shown) continue;
    const int i = GameIndex(s, g);
    // A missing or impossible month becomes January in the record itself and is kept by the next
    // save. The day below is clamped for the list only, so a stored 0 shows as 1 but stays 0.
    if (b.GameMonth[i] == 0 || b.GameMonth[i] > 12) b.GameMonth[i] = 1;
    MonthList(g)->setCurrentIndex(b.GameMonth[i] - 1);
    DayList(g)->setCurrentIndex(std::clamp(static_cast<int>(b.GameDay[i]), 1, 31) - 1);
    DayNightList(g)->setCurrentIndex(b.NightGame[i] == 1 ? 1 : 0);
  }
  PlaceDetailFrame();
  PlayoffFrame->show();
  PlayoffFrame->raise();
}

// Puts the frame to the right of the road label, moved up if it would pass the bottom edge. In a
// window 720 high, a frame of 400 wanted at 500 goes to 300. If it would pass the right edge, it
// goes under the home label instead.
void BBPLAYOFFS::PlaceDetailFrame() {
  // The size must be settled first, because the number of visible rows changes it and both edge
  // tests use it.
  PlayoffFrame->adjustSize();
  const QLabel* road = VisitorLabel(selectedSeries_);
  const QPoint roadTop = road->mapTo(this, QPoint(road->width(), 4));
  int left = roadTop.x();
  int top = roadTop.y();
  if (top + PlayoffFrame->height() > height() - 20) top = std::max(0, height() - 20 - PlayoffFrame->height());
  if (left + PlayoffFrame->width() > width()) {
    const QLabel* home = HomeLabel(selectedSeries_);
    const QPoint under = home->mapTo(this, QPoint(0, home->height() + 1));
    left = std::max(0, under.x());
    top = under.y();
  }
  PlayoffFrame->move(left, top);
}

void BBPLAYOFFS::PlayoffBoxList_DblClick(int line) {
  const store::PlayoffsRecord& b = CurrentPlayoffs();
  const int s = selectedSeries_;
  // The line is also the game number, so it must fit the rows before it becomes an array slot.
  if (s < 1 || s > kSeries || line < 1 || line > kGameRows) return;
  const std::string name = b.GameBoxFiles[GameIndex(s, line)].Str();
  // A name from the bracket file names a box in the league folder, nothing else.
  postgame::Box().BoxFileName = name;
  std::error_code error;
  // A name of three characters or fewer counts as no file. The error_code form of exists turns a
  // file system failure into "not available" rather than an exception.
  if (name.size() <= 3 || !store::IsPlainFileName(name) || !std::filesystem::exists(postgame::BoxFilePath(), error)) {
    Tell("Box file is not available!");
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    const std::string title = "Playoff: " + platform::FromQString(PlayoffBoxList->item(line - 1)->text());
    // The wait cursor is lifted by the callback once the box is ready to report, or by the catch
    // below when a file fails. The callback holds title by reference, so it must not be kept
    // beyond this block.
    OpenPlayedGameBox(name, kCurrentBoxFormat, {.BeforeReport = [&title] {
                        QApplication::restoreOverrideCursor();
                        game::Game().GameInProgress = false;
                        postgame::Box().GameTitle = title;
                      }});
  } catch (const store::FileError& failure) {
    QApplication::restoreOverrideCursor();
    platform::CurrentDialogs().ShowMessage(failure.what(), "Box Score");
  }
}

void BBPLAYOFFS::PlayoffLeadersCommand_Click() {
  // The scores are loaded before the search, so games posted since the last load are counted.
  // Without a playoff game the leaders window is not opened.
  store::LoadGameScores();
  const store::LeagueTables& league = store::League();
  bool any = false;
  // Bounded by both the stored count and the vector's real size, so a count larger than the loaded
  // scores cannot read past the end.
  for (int k = 0; k < league.GameScoreCount && k < static_cast<int>(league.GameScores.size()); ++k) {
    any = any || store::IsPlayoffGame(league.GameScores[static_cast<std::size_t>(k)]);
  }
  if (!any) {
    Tell("No playoff games have been played!");
    return;
  }
  reports::OpenPlayoffLeaders();
}

void BBPLAYOFFS::BracketList_Click(int entry) {
  // The save comes before the bracket number changes and the tables are reloaded, so edits to the
  // bracket being left are not lost to the reload.
  store::SavePlayoffs();
  store::League().CurrentBracket = entry + 1;
  store::LoadPlayoffs();
  DisplayGames();
}

void BBPLAYOFFS::Command3_Click() {
  BbPlayoffFormat formats(this);
  platform::RunModal(&formats);
  // Saves the days off, which the formats window changed in the record without saving them.
  store::SavePlayoffs();
  if (!AnyBracketBegun()) {
    store::LoadPlayoffs();
    DisplayGames();
  }
}

// Acts in steps. During a quick play it only asks the run to stop; with the detail frame open it
// closes that frame; otherwise it saves and leaves the window.
void BBPLAYOFFS::Command1_Click() {
  if (quickPlaying_) {
    exitRequested_ = true;
    return;
  }
  if (PlayoffFrame->isVisible()) {
    PlayoffFrame->hide();
    return;
  }
  // The check box has no handler of its own, so its state reaches the record here, ahead of the
  // save.
  CurrentPlayoffs().UpdateRecordsWithPlayoffs = UpdateRecordsCheck->isChecked() ? 1 : 0;
  store::SavePlayoffs();
  game::Game().GameInProgress = false;
  store::Screen().RefreshBlocked = false;
  hide();
}

// Saves on the way out because the date lists have changed only the record in memory.
void BBPLAYOFFS::XplayoffLabel_Click() {
  store::SavePlayoffs();
  PlayoffFrame->hide();
}

// Receives the presses no child control takes, so a click on empty ground closes the details.
void BBPLAYOFFS::mousePressEvent(QMouseEvent* event) {
  PlayoffFrame->hide();
  QDialog::mousePressEvent(event);
}

void BBPLAYOFFS::closeEvent(QCloseEvent* event) {
  // The quick play is still running inside one of this window's handlers, so the close is refused
  // and turned into a request to stop. The user closes again once the run has ended.
  if (quickPlaying_) {
    exitRequested_ = true;
    event->ignore();
    return;
  }
  game::Game().GameInProgress = false;
  QDialog::closeEvent(event);
}

// The human game takes the road of every game played on the screen: this
// window steps aside and the game window shows it, asking the preferences
// first. The bracket takes its result when the game is posted.
void BBPLAYOFFS::GameCommand_Click(int series) {
  selectedSeries_ = series;
  // The window hides only for a game that is ready. On any other result it stays open and redraws,
  // since the attempt may have changed the bracket.
  if (ReadyHumanPlayoffGame(series) != PlayoffGameResult::Ready) {
    DisplayGames();
    return;
  }
  hide();
  gamescreen::ResetGameScreen();
  gamescreen::LoadParkImage();
  gamescreen::ShowGameScreen();
}

void BBPLAYOFFS::AutoPlayCommand_Click(int series) {
  selectedSeries_ = series;
  AutoPlayCommand(series);
  DisplayGames();
  DisplayDetailBox();
}

// After each computer game of a quick play: the bracket as it now stands,
// and the window's events, so "E&xit" can stop the run after this game.
bool BBPLAYOFFS::AfterQuickPlayGame() {
  DisplayGames();
  QApplication::processEvents();
  // Turns false once Exit or a close came in during processEvents. The request ends the run but
  // leaves the window open.
  return !exitRequested_;
}

void BBPLAYOFFS::QuickPlayRoundCommand_Click() {
  // Events are handled between games, so a second click can arrive during a run; without this test
  // it would start another run inside the first.
  if (quickPlaying_) return;
  quickPlaying_ = true;
  // Cleared before the start, or a request left from an earlier run would stop this one after its
  // first game.
  exitRequested_ = false;
  QuickPlayRound([this] { return AfterQuickPlayGame(); });
  quickPlaying_ = false;
  DisplayGames();
}

// Works like the round version, with the same flags, so neither run can start inside the other.
void BBPLAYOFFS::QuickPlayBracketCommand_Click() {
  if (quickPlaying_) return;
  quickPlaying_ = true;
  exitRequested_ = false;
  QuickPlayBracket([this] { return AfterQuickPlayGame(); });
  quickPlaying_ = false;
  DisplayGames();
}

// Returns when the window closes. GameInProgress is cleared only if no game window is showing,
// because a game started with "Play" still needs it.
void OpenBBPLAYOFFS() {
  BBPLAYOFFS window;
  platform::RunModal(&window);
  // A series' "Play" left its game on the game window.
  if (!game::Game().GameWindowVisible) game::Game().GameInProgress = false;
}

}  // namespace zephra::season
