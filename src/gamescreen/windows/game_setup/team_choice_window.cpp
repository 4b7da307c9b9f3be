/*
 * Runs the modal dialog that sets up an unscheduled game. OpenBbGameTeams2009 builds the window,
 * calls Activate to reset the shared shell::TeamChoice() state and fill the widgets from it, then
 * shows it. The handlers pass folders, list rows and the date to the shell, then paint what it
 * reports back, so the choice itself lives in the shell and not in the widgets. List rows double
 * as indexes into the shell's lists, so both must keep the same order. Play goes on to the game
 * screen if the shell accepts the choices.
 */
#include "gamescreen/windows/game_setup/team_choice_window.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "game/state.h"
#include "gamescreen/game_screen_entry.h"
#include "gamescreen/screen_reset.h"
#include "gamescreen/windows/game_setup/openers.h"
#include "gamescreen/windows/game_setup/team_preview.h"
#include "platform/qt/controls/qt_control_array.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window_background.h"
#include "platform/qt/services/qt_color_chooser.h"
#include "shell/play_menu/team_choice.h"
#include "store/setup/background_picture.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {

namespace {

// Sides are numbered 1 for the visitors and 2 for the home team, so slot 0 is a filler. The texts
// also serve as the label of a side with no club picked.
constexpr const char* kSideFrames[3] = {"", "Visiting Team", "Home Team"};
// A club's summary: two blank lines and the heading, then one line for
// each fielding position from catcher to right field.
constexpr int kSummaryLines = 11;

// White on red marks a side that has no usable club yet.
void RedLabel(QLabel* label) { label->setStyleSheet("QLabel { color: white; background-color: red; }"); }

// QColor::name() gives the "#rrggbb" form that style sheets accept.
QString ColorName(std::int32_t value) { return platform::ToQColor(value).name(); }

// A picked club: its label in its colours, the summary in the same two
// colours the other way round, the line under the label in its third.
void PaintPicked(QLabel* label, TeamPreview* summary, QFrame* line, const shell::PickedTeamColors& colors) {
  label->setStyleSheet("QLabel { color: " + ColorName(colors.Fore) + "; background-color: " + ColorName(colors.Back) +
                       "; }");
  summary->setStyleSheet("QPlainTextEdit { color: " + ColorName(colors.Back) +
                         "; background-color: " + ColorName(colors.Fore) + "; }");
  line->setStyleSheet("QFrame { background-color: " + ColorName(colors.Third) + "; }");
}

}  // namespace

// Builds and wires the widgets without loading data; Activate must run before the window is shown.
// The per-side arrays are filled at 1 and 2, and slot 0 stays null.
BbGameTeams2009::BbGameTeams2009(bool leagueGame, QWidget* parent) : QDialog(parent), leagueGame_(leagueGame) {
  setObjectName("BbGameTeams2009");
  // A missing texture leaves the plain background.
  platform::SetBackgroundPicture(this, store::BackgroundPicture());
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  monthView_ = new QCalendarWidget(this);
  monthView_->setObjectName("MonthView");
  // The clicked signal comes from the user, so the date Activate selects in code does not reach
  // the shared choice through here.
  connect(monthView_, &QCalendarWidget::clicked, this, [this](QDate date) {
    shell::TeamChoiceState& choice = shell::TeamChoice();
    choice.Month = date.month();
    choice.Day = date.day();
    choice.Year = date.year();
    parkList_->setFocus();
  });
  top->addWidget(monthView_);
  auto* options = new QVBoxLayout;
  dayOption_ = new QRadioButton("Day Game", this);
  dayOption_->setObjectName("DayOption");
  nightOption_ = new QRadioButton("Night Game", this);
  nightOption_->setObjectName("NightOption");
  nightOption_->setChecked(true);
  options->addWidget(dayOption_);
  options->addWidget(nightOption_);
  auto* parkFrame = new QGroupBox("Play At:", this);
  auto* parkLayout = new QVBoxLayout(parkFrame);
  parkList_ = new QListWidget(parkFrame);
  parkList_->setObjectName("PARKList");
  parkLayout->addWidget(parkList_);
  options->addWidget(parkFrame, 1);
  top->addLayout(options, 1);
  layout->addLayout(top);

  auto* teams = new QHBoxLayout;
  for (int side = 1; side <= 2; ++side) {
    auto* frame = new QGroupBox(kSideFrames[side], this);
    auto* grid = new QVBoxLayout(frame);
    teamDir_[side] = new QLineEdit(frame);
    teamDir_[side]->setObjectName(platform::ControlName("TeamDir", side));
    // editingFinished waits for Return or loss of focus, so a half-typed folder is not looked up
    // at each keystroke.
    connect(teamDir_[side], &QLineEdit::editingFinished, this, [this, side] { TeamDirChange(side); });
    grid->addWidget(teamDir_[side]);
    if (side == 1) {
      leagueGame_label_ = new QLabel("League Game", frame);
      leagueGame_label_->setObjectName("LeagueGamePicture");
      grid->addWidget(leagueGame_label_);
    }
    teamList_[side] = new QListWidget(frame);
    teamList_[side]->setObjectName(platform::ControlName("TEAMList", side));
    connect(teamList_[side], &QListWidget::currentRowChanged, this, [this, side] { TeamListClick(side); });
    // The list scrolls; the summary under it keeps the room its lines need.
    grid->addWidget(teamList_[side], 1);
    teamLabel_[side] = new QLabel(frame);
    teamLabel_[side]->setObjectName(platform::ControlName("TeamLabel", side));
    teamLabel_[side]->setAlignment(Qt::AlignCenter);
    grid->addWidget(teamLabel_[side]);
    thirdColorLine_[side] = new QFrame(frame);
    thirdColorLine_[side]->setObjectName(platform::ControlName("ThirdColorLine", side));
    thirdColorLine_[side]->setFixedHeight(3);
    grid->addWidget(thirdColorLine_[side]);
    // The room reserved is 2 blank lines + 1 heading + 8 positions = 11 lines, held even while the
    // summary is empty, so picking a club does not shift the layout.
    roster_[side] = new TeamPreview(kSummaryLines, frame);
    roster_[side]->setObjectName(platform::ControlName("TeamRosterPicture", side));
    grid->addWidget(roster_[side]);
    teams->addWidget(frame, 1);
  }
  layout->addLayout(teams, 1);
  auto* buttons = new QHBoxLayout;
  auto* play = new QPushButton("Play", this);
  play->setObjectName("PlayCommand");
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("CancelCommand");
  for (QPushButton* button : {play, cancel}) {
    // Without this, Return in a folder field would also press a button of the dialog.
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  connect(play, &QPushButton::clicked, this, [this] { PlayCommandClick(); });
  connect(cancel, &QPushButton::clicked, this, [this] { CancelCommandClick(); });
  layout->addLayout(buttons);
  for (int side = 1; side <= 2; ++side) teamLabel_[side]->setText(side == 1 ? "Visitor" : "Home");
  resize(900, 720);
}

// The shell state is reset first because everything below reads it.
void BbGameTeams2009::Activate() {
  shell::ActivateTeamChoice(leagueGame_);
  game::Game().GameInProgress = true;
  const shell::TeamChoiceState& choice = shell::TeamChoice();
  // Year 0 means no year is known, and the calendar keeps the one it shows. An exhibition opens on
  // April, a league game on the month already shown.
  if (choice.Year != 0) monthView_->setCurrentPage(choice.Year, leagueGame_ ? monthView_->monthShown() : 4);
  // With year 1998 an exhibition starts on 1 April 1998; with year 0, on 1 April of the year on
  // display.
  if (!leagueGame_) monthView_->setSelectedDate(QDate(choice.Year != 0 ? choice.Year : monthView_->yearShown(), 4, 1));
  ShowAllParks();
  leagueGame_label_->setVisible(leagueGame_);
  teamDir_[1]->setEnabled(!leagueGame_);
  teamDir_[2]->setEnabled(!leagueGame_);
  setWindowTitle(leagueGame_ ? "Choose Teams For An Unscheduled League Game." : "Choose Teams For An Exhibition Game.");
  for (int side = 1; side <= 2; ++side) {
    // Setting the text in code does not emit editingFinished, so the list is filled by hand from
    // the choices already in the state.
    teamDir_[side]->setText(platform::ToQString(choice.TeamFolders[side].string()));
    ShowTeamList(side);
  }
}

// The rows keep the order of ParkListNames(), since PlayCommandClick hands the row number back and
// TeamListClick selects by it.
void BbGameTeams2009::ShowAllParks() {
  parkList_->clear();
  for (const std::string& name : shell::ParkListNames()) parkList_->addItem(platform::ToQString(name));
}

void BbGameTeams2009::ClearSide(int side) {
  roster_[side]->SetLines({});
  roster_[side]->setStyleSheet("QPlainTextEdit { background-color: white; }");
  teamLabel_[side]->setText(kSideFrames[side]);
  RedLabel(teamLabel_[side]);
  thirdColorLine_[side]->setStyleSheet({});
}

void BbGameTeams2009::ShowTeamList(int side) {
  ClearSide(side);
  // Clearing a list with a current row emits currentRowChanged, which would run TeamListClick
  // while the list is being rebuilt.
  const QSignalBlocker blocker(teamList_[side]);
  teamList_[side]->clear();
  for (const shell::ListedTeam& team : shell::TeamChoice().SideTeamChoices[side]) {
    teamList_[side]->addItem(platform::ToQString(team.City));
  }
}

// The shell must take the new folder before ShowTeamList reads that side's team choices.
void BbGameTeams2009::TeamDirChange(int side) {
  shell::ChooseTeamFolder(side, platform::FromQString(teamDir_[side]->text()));
  ShowTeamList(side);
}

// The row is the index of the club in that side's choices. Row -1, meaning no current item, is
// ignored.
void BbGameTeams2009::TeamListClick(int side) {
  const int row = teamList_[side]->currentRow();
  if (row < 0) return;
  roster_[side]->SetLines({});
  // A refused pick leaves the summary empty on pale yellow and the label back at its red
  // placeholder.
  if (!shell::PickTeam(side, row)) {
    teamLabel_[side]->setText(kSideFrames[side]);
    RedLabel(teamLabel_[side]);
    roster_[side]->setStyleSheet("QPlainTextEdit { background-color: #FFFFC0; }");
    return;
  }
  teamLabel_[side]->setText(platform::ToQString(shell::TeamLabel(side)));
  PaintPicked(teamLabel_[side], roster_[side], thirdColorLine_[side], shell::TeamLabelColors(side));
  QStringList lines;
  for (const std::string& line : shell::TeamSummary(side)) lines << platform::ToQString(line);
  roster_[side]->SetLines(lines);
  // The home club also suggests its park; a negative index leaves the park selection as it was.
  if (side == 2) {
    const int park = shell::CurrentParkListIndex();
    if (park >= 0) parkList_->setCurrentRow(park);
  }
}

// A refusal by the shell keeps the dialog open with its picks. The park row is -1 when none is
// selected, and is passed on as such.
void BbGameTeams2009::PlayCommandClick() {
  if (!shell::PlayChosenGame(dayOption_->isChecked(), parkList_->currentRow())) return;
  hide();
  // The game screen is reset and given its park image before it is shown.
  ResetGameScreen();
  LoadParkImage();
  ShowGameScreen();
}

void BbGameTeams2009::CancelCommandClick() {
  shell::CancelTeamChoice();
  hide();
}

// Play and Cancel use hide(), which sends no close event, so they do not clear the flag here.
void BbGameTeams2009::closeEvent(QCloseEvent* event) {
  game::Game().GameInProgress = false;
  QDialog::closeEvent(event);
}

}  // namespace zephra::gamescreen

namespace zephra::gamescreen {

void OpenBbGameTeams2009() {
  BbGameTeams2009 window(game::Game().GameType == game::GameKind::League);
  window.Activate();
  platform::RunModal(&window);
}

}  // namespace zephra::gamescreen
