/*
 * Shows the game being played live and holds the run at a pause until a command button lets it go
 * on. The constructor registers the frame as the live view, through which plays arrive as painted
 * scores and added lines. A pause runs a nested event loop inside WaitWhilePaused, so the caller
 * stays blocked while the buttons still respond. Commands that move the game on change the shared
 * run state first and then call EndWait, which leaves the loop only if that state is no longer
 * paused.
 */
#include "season/windows/autoplay/now_playing_frame.h"

#include <QEventLoop>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/state.h"
#include "gamescreen/game_screen_entry.h"
#include "gamescreen/windows/in_game_reports.h"
#include "platform/dialogs.h"
#include "platform/qt/services/qt_color_chooser.h"
#include "platform/qt/qt_text.h"
#include "postgame/box_file/box_score_file.h"
#include "postgame/state.h"
#include "reports/state.h"
#include "season/autoplay/autoplay_state.h"
#include "season/windows/league_rules/league_rules_window.h"
#include "store/files/file_error.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"

namespace zephra::season {

namespace {

constexpr int kPauseSettingsTab = 5;  // "Quick Play"
constexpr char kFrameBoxFile[] = "Temp.box";

// The commands stand in two rows, so their captions fit a narrow tab.
constexpr int kCommandsPerRow = 4;

// The cell comes from the number of buttons already added: the sixth finds a count of 5 and lands
// in row 1, column 1. A button spanning two columns still counts as one, so only the last button
// added can span without the next overlapping it.
QPushButton* Command(QWidget* parent, QGridLayout* rows, const char* name, const char* caption, int columns = 1) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  const int at = rows->count();
  rows->addWidget(button, at / kCommandsPerRow, at % kCommandsPerRow, 1, columns);
  return button;
}

}  // namespace

NowPlayingFrame::NowPlayingFrame(QWidget* parent) : QGroupBox("Now Playing", parent) {
  setObjectName("NowPlayingFrame");
  auto* layout = new QVBoxLayout(this);
  auto* score = new QGridLayout();
  for (int i = 0; i < 2; ++i) {
    const QString index = QString("(%1)").arg(i + 1);
    ScoreboardBK[i] = new QLabel(QString::fromUtf8("\u25B6"), this);
    ScoreboardBK[i]->setObjectName(i == 0 ? "ScoreboardBK" : "ScoreboardBK(2)");
    ScoreboardBK[i]->hide();
    TeamImage[i] = new QLabel(this);
    TeamImage[i]->setObjectName("TeamImage" + index);
    TeamImage[i]->setFixedSize(32, 32);
    TeamImage[i]->setScaledContents(true);
    TeamLabel[i] = new QLabel(this);
    TeamLabel[i]->setObjectName("TeamLabel" + index);
    // Without this the Window colour that Paint puts in the palette would not be drawn behind the
    // text.
    TeamLabel[i]->setAutoFillBackground(true);
    ScoreLabel[i] = new QLabel("99", this);
    ScoreLabel[i]->setObjectName("ScoreLabel" + index);
    ScoreLabel[i]->setAutoFillBackground(true);
    ScoreLabel[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    score->addWidget(ScoreboardBK[i], i, 0);
    score->addWidget(TeamImage[i], i, 1);
    score->addWidget(TeamLabel[i], i, 2);
    score->addWidget(ScoreLabel[i], i, 3);
  }
  score->setColumnStretch(2, 1);
  layout->addLayout(score);
  QUARTERLABEL = new QLabel(this);
  QUARTERLABEL->setObjectName("QUARTERLABEL");
  layout->addWidget(QUARTERLABEL);
  PbpList = new QListWidget(this);
  PbpList->setObjectName("PbpList");
  PbpList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // the separator lines are wider than the frame
  layout->addWidget(PbpList, 1);
  NowPlayingTimerLabel = new QLabel("0", this);
  NowPlayingTimerLabel->setObjectName("NowPlayingTimerLabel");
  NowPlayingTimerLabel->hide();
  layout->addWidget(NowPlayingTimerLabel);
  auto* row = new QGridLayout();
  ContinueCommand = Command(this, row, "ContinueCommand", "Continue");
  NextPlayCommand = Command(this, row, "NextPlayCommand", "Next");
  FinishGameCommand = Command(this, row, "FinishGameCommand", "Finish");
  JoinGameCommand = Command(this, row, "JoinGameCommand", "Join");
  ExitCommand = Command(this, row, "ExitCommand", "Exit");
  BoxCommand = Command(this, row, "BoxCommand", "Box");
  PauseRulesCommand = Command(this, row, "PauseRulesCommand(0)", "Pause Settings", 2);
  layout->addLayout(row);
  connect(ContinueCommand, &QPushButton::clicked, this, [this] { ContinueCommand_Click(); });
  connect(NextPlayCommand, &QPushButton::clicked, this, [this] { NextPlayCommand_Click(); });
  connect(FinishGameCommand, &QPushButton::clicked, this, [this] { FinishGameCommand_Click(); });
  connect(JoinGameCommand, &QPushButton::clicked, this, [this] { JoinGameCommand_Click(); });
  connect(ExitCommand, &QPushButton::clicked, this, [this] { ExitCommand_Click(); });
  connect(BoxCommand, &QPushButton::clicked, this, [this] { BoxCommand_Click(); });
  connect(PauseRulesCommand, &QPushButton::clicked, this, [this] { PauseRulesCommand_Click(); });
  EnablePauseCommands(false);
  // Registered last, once the labels and the list that plays are drawn into exist; the destructor
  // withdraws the pointer before those children are deleted.
  SetLiveFrameView(this);
}

NowPlayingFrame::~NowPlayingFrame() { SetLiveFrameView(nullptr); }

// The owner's callback decides when one is set; otherwise the frame's own visibility does.
bool NowPlayingFrame::ShowsLivePlays() const { return liveTabShown_ ? liveTabShown_() : isVisible(); }

void NowPlayingFrame::ClearPlayLines() { PbpList->clear(); }

void NowPlayingFrame::AddPlayLine(std::string_view line) {
  PbpList->addItem(platform::ToQString(line));
  // Making the newest line current scrolls the list down to it.
  PbpList->setCurrentRow(PbpList->count() - 1);
}

// Colours and logos are set on a game's first play only, and later plays change just the texts and
// the batting marker. A side without a valid team number keeps the colours and logo it had.
void NowPlayingFrame::Paint(const FrameContents& frame) {
  if (frame.FirstPlay) {
    for (int i = 0; i < 2; ++i) {
      const int team = frame.Teams[static_cast<std::size_t>(i)];
      if (!store::IsTeamNumber(team)) continue;
      const store::TeamRecord& record = store::Teams(team);
      QPalette palette = TeamLabel[i]->palette();
      palette.setColor(QPalette::Window, platform::ToQColor(record.HomeBackColor));
      palette.setColor(QPalette::WindowText, platform::ToQColor(record.HomeForeColor));
      TeamLabel[i]->setPalette(palette);
      ScoreLabel[i]->setPalette(palette);
      LoadNowPlayingLogo(i, team);
    }
    show();
    ContinueCommand->setEnabled(false);
    JoinGameCommand->setEnabled(false);
    ExitCommand->setEnabled(false);
  }
  for (int i = 0; i < 2; ++i) {
    const auto s = static_cast<std::size_t>(i);
    TeamLabel[i]->setText(platform::ToQString(frame.TeamLabel[s]));
    ScoreLabel[i]->setText(platform::ToQString(frame.ScoreLabel[s]));
    // BattingSide counts from 1 and the arrays from 0, so side 2 lights the marker at index 1.
    ScoreboardBK[i]->setVisible(frame.BattingSide == i + 1);
  }
  QUARTERLABEL->setText(platform::ToQString(frame.QuarterLabel));
}

void NowPlayingFrame::LoadNowPlayingLogo(int side, int team) {
  const std::filesystem::path folder = store::Folders().LogoFolder;
  const std::string name = store::Teams(team).LogoFile.Str();
  QPixmap logo;
  if (UsableLogo(folder, name) && logo.load(QString::fromStdString((folder / name).string()))) {
    TeamImage[side]->setPixmap(logo);
    TeamImage[side]->show();
    return;
  }
  // Hidden when no logo can be loaded, so that the picture of an earlier game's team does not stay
  // beside the new name.
  TeamImage[side]->hide();
}

void NowPlayingFrame::EnablePauseCommands(bool paused) {
  for (QPushButton* b : {ContinueCommand, NextPlayCommand, FinishGameCommand, JoinGameCommand, ExitCommand, BoxCommand,
                         PauseRulesCommand}) {
    b->setEnabled(paused);
  }
}

// Blocks its caller until the pause ends, while events go on being handled. The loop lives on this
// call's stack, so wait_ must be cleared before returning; until then it also marks a wait as in
// progress.
void NowPlayingFrame::WaitWhilePaused() {
  // One wait at a time: a play fed while a command runs does not nest another.
  if (wait_ != nullptr) return;
  ScoreboardBK[game::Game().Counts.BattingSide == 2 ? 1 : 0]->show();
  EnablePauseCommands(true);
  if (onWait_) onWait_(true);
  QEventLoop loop;
  wait_ = &loop;
  // The flag is tested after onWait_ has run: a pause lifted during that call found wait_ still
  // null and had no loop to quit, so entering the loop now would leave nothing to end it.
  if (RunState().AutoPlayPaused) loop.exec();
  wait_ = nullptr;
  if (onWait_) onWait_(false);
  const game::GameState& g = game::Game();
  // A game that was taken over, has its own window or is no longer in progress keeps the button
  // states its command left; otherwise the buttons go off again until the next pause.
  if (RunState().GameTakenOver || g.GameWindowVisible || !g.GameInProgress) return;
  NowPlayingTimerLabel->hide();
  EnablePauseCommands(false);
}

// Does nothing without a wait, or while the run is still marked paused, so a command that leaves
// the pause in force keeps the caller blocked.
void NowPlayingFrame::EndWait() {
  if (wait_ != nullptr && !RunState().AutoPlayPaused) wait_->quit();
}

void NowPlayingFrame::ContinueCommand_Click() {
  ContinueLiveGame();
  EndWait();
}

void NowPlayingFrame::NextPlayCommand_Click() {
  NextLivePlay();
  EndWait();
}

void NowPlayingFrame::FinishGameCommand_Click() {
  FinishLiveGame();
  EndWait();
}

void NowPlayingFrame::JoinGameCommand_Click() {
  if (!CanJoinLiveGame()) return;
  JoinLiveGame();
  // The game is the game screen's now; the frame's commands no longer act on it.
  EnablePauseCommands(false);
  // Quitting only asks the loop to stop. The rest of this handler runs before WaitWhilePaused
  // resumes, so the windows are switched first.
  EndWait();
  // With the game screen already up there is nothing to hide or open.
  if (game::Game().GameWindowVisible) return;
  // The window that holds the frame gives way to the game screen.
  window()->hide();
  gamescreen::ShowGameScreen();
}

void NowPlayingFrame::ExitCommand_Click() {
  ExitLiveGame();
  // The wait ends at once for an abandoned game; the frame is put back as it runs.
  EnablePauseCommands(false);
  hide();
  EndWait();
  // Called after EndWait but still ahead of the code that follows the wait, since the loop cannot
  // return until this handler has.
  if (onExit_) onExit_();
}

void NowPlayingFrame::BoxCommand_Click() {
  // The frame keeps the game so far in its own box file before showing it.
  reports::Report().StatReportBoxMode = false;
  // The file name must be set before saving, because a failed save returns early and leaves the
  // run's flags as they were. EndWait is not called here, so looking at the box score does not
  // itself resume a paused game.
  postgame::Box().BoxFileName = kFrameBoxFile;
  try {
    postgame::SaveBoxScore();
  } catch (const store::FileError& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), "Box Score");
    return;
  }
  postgame::LoadBoxScore();
  gamescreen::GameScreenBoxView();
  game::Game().GameUnderWay = true;
  RunState().AutoPlayTimerOn = false;
  RunState().TimerContinuation = false;
}

void NowPlayingFrame::PauseRulesCommand_Click() {
  // Both timer flags go off before the settings open, and the wait is left alone, so a paused game
  // remains held.
  RunState().AutoPlayTimerOn = false;
  RunState().TimerContinuation = false;
  OpenBBRULESFORMOnTab(kPauseSettingsTab);
}

}  // namespace zephra::season
