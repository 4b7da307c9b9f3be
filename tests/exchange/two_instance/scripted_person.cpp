/*
 * Plays one manager of a two-machine game by looking at the program's own windows and pressing
 * their buttons. A timer calls Tick, which looks first for a window that wants an answer and then
 * at the game itself; either look queues at most one action through Do, and no new look is taken
 * until that action starts. Flags and counters record what has been done, and the number of
 * digests written serves as the script's clock. Finish writes the notes out and ends the process.
 */
#include "exchange/two_instance/scripted_person.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <cstdlib>
#include <iostream>
#include <memory>

#include "exchange/internet/connection_state.h"
#include "exchange/internet/connection_steps.h"
#include "exchange/internet/internet_link.h"
#include "exchange/two_instance/game_digest.h"
#include "exchange/two_instance/game_screen_text.h"
#include "exchange/two_instance/person_windows.h"
#include "game/state.h"
#include "gamescreen/play_calling/play_call_box.h"
#include "gamescreen/substitutions/substitution_guards.h"
#include "store/league/teams/league_teams.h"
#include "store/state/cursors.h"
#include "support/windows/window_shot.h"

namespace zephra::test {

namespace {

// Team numbers in the league's table; ChooseTeams finds each club in the lists by its city.
constexpr int kVisitors = 1;
constexpr int kHome = 41;
// The host's side follows from this one: MySide gives 3 - 2 = 1.
constexpr int kRemoteSide = 2;
// The host speaks once the game is a few plays old.
constexpr int kPlaysBeforeChat = 3;
// The remote's game window is looked at once the game is well on.
constexpr int kPlaysBeforeShots = 40;
// The leaving game: the host leaves after this many plays; the second game
// is played for as many.
constexpr int kPlaysBeforeLeaving = 12;
constexpr int kSecondGamePlays = 12;
constexpr int kBoxInning = 3;
// How long the remote's screen stands still before he acts.
constexpr int kSettleMilliseconds = 40;
constexpr char kHostLine[] = "Good luck from the host";
constexpr char kRemoteLine[] = "Thanks, and good luck to you";
// Two games of one session: what each says in the second.
constexpr char kHostLineAgain[] = "Once more, good luck";
constexpr char kRemoteLineAgain[] = "Same to you, host";
// The play box's buttons: the first call, and the steal or the pickoff.
constexpr int kFirstCall = 1;
constexpr int kStealOrPickoff = 5;
// Searched for in the chat list as a piece of an entry, capitals included, so it has to match the
// program's wording exactly.
constexpr char kExitNotice[] = "Your opponent has exited the program!";

// Holds the one person of this process. It is empty until MakePerson has run, so Person must not
// be called before that.
std::unique_ptr<ScriptedPerson>& Made() {
  static std::unique_ptr<ScriptedPerson> person;
  return person;
}

}  // namespace

QWidget* Shown(const char* name) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == name && window->isVisible()) return window;
  }
  return nullptr;
}

QWidget* Any(const char* name) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == name) return window;
  }
  return nullptr;
}

// The window must not be null; a missing or disabled button is passed over silently. The click
// runs the button's handlers before it returns, so whole plays or nested windows may run inside
// this call.
void Click(QWidget* window, const char* button) {
  if (auto* b = window->findChild<QPushButton*>(button); b != nullptr && b->isEnabled()) b->click();
}

// One loop serves both checks, since batting spots and fielding positions both run from 1 to 9. A
// 0 in either table means nobody is there.
bool LineupWhole(int side) {
  const game::GameCounts& c = game::Game().Counts;
  for (int spot = 1; spot <= 9; ++spot) {
    if (c.BattingOrder(side, spot) == 0 || c.Fielders(side, spot) == 0) return false;
  }
  return true;
}

ScriptedPerson& Person() { return *Made(); }

void MakePerson(ScriptedPerson::Role role, ScriptedPerson::Script script, int port, const std::filesystem::path& out) {
  Made() = std::make_unique<ScriptedPerson>(role, script, port, out);
}

ScriptedPerson::ScriptedPerson(Role role, Script script, int port, const std::filesystem::path& out)
    : role_(role), script_(script), port_(port), out_(out), digest_(out / "digest.txt") {
  // The interval is in milliseconds. Nothing ticks until Start.
  timer_.setInterval(2);
  connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
}

void ScriptedPerson::Start() {
  // Started before the timer, because Tick reads the elapsed time and a clock never started has
  // none to give.
  still_.start();
  timer_.start();
}

// The hurt-pitchers game follows the mound with every message, since the
// other manager's change may come before this one looks again.
void ScriptedPerson::Heard() {
  // Each message starts the remote's settling time over, so he does not act while messages are
  // still coming in close together.
  still_.restart();
  if (script_ == Script::HurtPitchers) FollowHurtPitchers();
}

// Counted per game: NextGame sets it back to 0, and SetLineup reports whether it was above 0 when
// the host pressed his own "Ok".
void ScriptedPerson::HeardOk() { ++oksHeard_; }

// Shown on the error stream at once and also kept, since result.txt is written from the kept notes
// only in Finish.
void ScriptedPerson::Note(const std::string& line) {
  std::cerr << (role_ == Role::Host ? "[host] " : "[remote] ") << line << std::endl;
  notes_.push_back(line);
}

namespace {

void WriteLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  std::ofstream out(file);
  for (const std::string& line : lines) out << line << '\n';
}

}  // namespace

// The numbering runs on through a second game, and the script's play thresholds are measured
// against it. The word "final" marks the game as ended, which is what lets LookAtWindows take the
// next report window for the final box, and it stays marked through later digests until
// CloseFirstGamesBox clears it.
void ScriptedPerson::WriteDigest(const char* when) {
  const bool final = std::string_view(when) == "final";
  gameEnded_ = gameEnded_ || final;
  ++digests_;
  digest_ << digests_ << ' ' << when << ' ' << GameDigest() << '\n';
  // Flushed line by line, so the digests written so far are on disk even if the process is stopped
  // before Finish.
  digest_.flush();
  if (final) WriteLines(out_ / "screen.txt", GameScreenText());
  LookForWelcome();
}

// Once the game's first pitch is in its log, the welcome with "Play Ball!"
// has been put away for good.
void ScriptedPerson::LookForWelcome() {
  // Looked at with each digest on the remote's side, and noted at most once a game, as NextGame
  // clears the flag. The frame can exist while hidden, so being found is not enough: it has to be
  // visible.
  const int pitches = game::Game().Play.PitchLogCount;
  if (role_ != Role::Remote || welcomeSeen_ || pitches < 1) return;
  QWidget* game = Shown("BBPLAYGAME");
  QWidget* welcome = game != nullptr ? game->findChild<QWidget*>("PregameFrame") : nullptr;
  if (welcome == nullptr || !welcome->isVisible()) return;
  welcomeSeen_ = true;
  Note("welcome box shown after pitch " + std::to_string(pitches));
}

// Runs the act from the event loop instead of inside the timer's handler. The act holds bare
// window pointers, so a window must still exist when its turn comes.
void ScriptedPerson::Do(const std::function<void()>& act) {
  pending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this, act] {
        // Cleared before the act, not after it: an act may open a window with an event loop of its
        // own, and the ticks that run there must be free to answer that window.
        pending_ = false;
        act();
        still_.restart();
      },
      Qt::QueuedConnection);
}

void ScriptedPerson::Tick() {
  // Repeated on each tick because the program may install another waiter later; when this one is
  // already in front, the call does nothing.
  waiter_.StandInFront();
  // The second flag is up while window shots are taken, so a tick that comes in meanwhile does not
  // act on the window being drawn.
  if (pending_ || looking_) return;
  // Only the remote holds back: 40 ms must have passed since the last message or the end of his
  // own last action, about 20 ticks. The host acts on the first tick that finds something to do.
  if (role_ == Role::Remote && still_.elapsed() < kSettleMilliseconds) return;
  if (LookAtWindows()) return;
  LookAtGame();
}

// Returns true when this tick is used up, so the game is not looked at under an open question. The
// order is a priority: questions that interrupt play come before the steps that set a game up, and
// the reports come last.
bool ScriptedPerson::LookAtWindows() {
  const bool host = role_ == Role::Host;
  if (QWidget* coach = Shown("BBbasecoach")) {
    Do([this, coach] {
      Note("base coach: " + coach->findChild<QLabel*>("BasecoachLabel")->text().toStdString() + " No");
      Click(coach, "Command(2)");
    });
    return true;
  }
  if (QWidget* relief = Shown("BBReliefPitcherQuestion")) {
    Do([this, relief] {
      Note("reliever: " + relief->findChild<QLabel*>("Label1")->text().toStdString());
      Click(relief, "OkCommand");
    });
    return true;
  }
  if (LookAtQuickWindows()) return true;
  if (QWidget* call = Shown("BBINTERNEThost"); host && call != nullptr) {
    // While the button is disabled the tick falls through, and the call is looked at again on the
    // next one.
    if (auto* accept = call->findChild<QPushButton*>("ACCEPTCommand"); accept != nullptr && accept->isEnabled()) {
      Do([accept] { accept->click(); });
      return true;
    }
  }
  if (host && !exhibitionOpened_ && game::Game().IsInternetHost && exchange::HostLink().IsConnected()) {
    // The flags of these one-time steps are set here and not in the queued act, so a later tick
    // cannot queue the step again while its window is still on the screen. NextGame clears them
    // for the second game.
    exhibitionOpened_ = true;
    Do([] {
      if (QWidget* main = Any("BBMAIN")) main->findChild<QAction*>("EXHIBTIONGAME")->trigger();
    });
    return true;
  }
  if (QWidget* choice = Shown("BbGameTeams2009"); host && choice != nullptr && !teamsChosen_) {
    teamsChosen_ = true;
    Do([this, choice] { ChooseTeams(choice); });
    return true;
  }
  if (QWidget* prefs = Shown("BBGAMESETUP"); host && prefs != nullptr && !preferencesConfirmed_) {
    preferencesConfirmed_ = true;
    Do([prefs] {
      // Both sides are set to human managers, since each is played by a person on his own machine.
      for (const char* option : {"HUMANOption(1)", "HUMANOption(2)"}) prefs->findChild<QRadioButton*>(option)->setChecked(true);
      Click(prefs, "Command1");
    });
    return true;
  }
  if (QWidget* choose = Shown("BBINTchooseteam"); host && choose != nullptr && !sideGiven_) {
    sideGiven_ = true;
    Do([this, choose] {
      SaveWindowShots(*choose, "two_instance_choose_team");
      Note("team choice: " + choose->findChild<QPushButton*>("TeamCommand(2)")->text().toStdString());
      Click(choose, "TeamCommand(2)");
    });
    return true;
  }
  if (QWidget* roster = Shown("BBROSTER"); roster != nullptr && RosterNeedsMe()) {
    Do([this, roster] { SetLineup(roster); });
    return true;
  }
  // The same window shows the inning's box and the final one. This branch takes it only when
  // LookAtGame has asked for the box and the game is still on; the next one takes it only after
  // the final digest.
  if (QWidget* box = Shown("BBSTATREPORT"); box != nullptr && box3Wanted_ && !gameEnded_) {
    box3Wanted_ = false;
    box3Done_ = true;
    WriteLines(out_ / "box3.txt", ReportText());
    Note("box of the 3rd inning seen");
    Do([box] { box->close(); });
    return true;
  }
  if (QWidget* box = Shown("BBSTATREPORT"); box != nullptr && !boxSeen_ && gameEnded_) {
    boxSeen_ = true;
    Note("final box shown: " + box->windowTitle().toStdString());
    WriteLines(out_ / "box.txt", ReportText());
    if (!host && game_ == 1) SaveWindowShots(*box, "two_instance_remote_box");
    // In the two-game session this box has to be closed before the next game can start; in the
    // other scripts it is left open.
    if (script_ == Script::TwoGames && game_ == 1) return CloseFirstGamesBox(box);
    return true;
  }
  return false;
}

// Checked twice for each call, when the tick looks and again when the queued act runs, since a
// message may change the turn in between. Loop level 1 means only the outermost event loop is
// running, so no nested window or wait is in progress. A local side of 0 counts as not his turn.
bool ScriptedPerson::MyTurnToCall(QWidget* game) const {
  const game::GameState& g = game::Game();
  if (calling_ || waiter_.Waiting() || QThread::currentThread()->loopLevel() != 1) return false;
  if (!g.GameUnderWay || g.GameOver || g.LocalInternetSide == 0 || g.Turns.SideToCall != g.LocalInternetSide) return false;
  auto* button = game->findChild<QPushButton*>("Command2(1)");
  return button != nullptr && button->isVisible() && button->isEnabled() && !gamescreen::PlayList().Items.empty() &&
         gamescreen::CallButtonEnabled(1);
}

// The counterpart of MyTurnToCall for the host, with the remote to call. The button must be
// visible but need not be enabled, because how many are enabled is what TryOwnBoxAtPeersTurn
// reports.
bool ScriptedPerson::PeersTurnToLookAt(QWidget* game) const {
  const game::GameState& g = game::Game();
  if (role_ != Role::Host || peersTurnTried_ || digests_ < kPlaysBeforeChat) return false;
  if (calling_ || waiter_.Waiting() || QThread::currentThread()->loopLevel() != 1) return false;
  if (!g.GameUnderWay || g.GameOver || g.Turns.SideToCall != kRemoteSide) return false;
  auto* first = game->findChild<QPushButton*>("Command2(1)");
  return first != nullptr && first->isVisible() && !gamescreen::PlayList().Items.empty();
}

// The remote's call is awaited: the host's box shows it, but neither a
// button nor a key of its own plays it.
void ScriptedPerson::TryOwnBoxAtPeersTurn(QWidget* game) {
  // Set first, so this is tried once in the whole session.
  peersTurnTried_ = true;
  int enabled = 0;
  for (int n = 1; n <= 8; ++n) {
    auto* button = game->findChild<QPushButton*>(QString("Command2(%1)").arg(n));
    if (button != nullptr && button->isVisible() && button->isEnabled()) ++enabled;
  }
  const int pitches = game::Game().Play.PitchLogCount;
  if (auto* list = game->findChild<QWidget*>("PLAYlist")) QTest::keyClick(list, Qt::Key_1);
  // Refused means that nothing moved: the list still has its plays, the log has no new pitch and
  // the remote is still the side to call. If one of these changed, the note says the call was
  // carried out.
  const bool refused = !gamescreen::PlayList().Items.empty() && game::Game().Play.PitchLogCount == pitches &&
                       game::Game().Turns.SideToCall == kRemoteSide;
  Note("remote's turn: host's call buttons enabled " + std::to_string(enabled) + ", its own call " +
       (refused ? "refused" : "carried out"));
  looking_ = true;
  SaveWindowShots(*game, "two_instance_host_at_remotes_turn");
  looking_ = false;
}

bool ScriptedPerson::TimeForBoxOfThirdInning(QWidget* game) const {
  // Wanted covers the time from asking for the box to seeing it, and done the time after, so the
  // box is asked for once. The inning must be exactly 3.
  return !box3Done_ && !box3Wanted_ && game::Game().Counts.Inning == kBoxInning && MyTurnToCall(game);
}

// Each step that acts ends the tick, so the earlier ones win: leaving or ending a game, then the
// one-time looks, the chat, a missing pitcher and last an ordinary call.
bool ScriptedPerson::LookAtGame() {
  const bool host = role_ == Role::Host;
  QWidget* game = Shown("BBPLAYGAME");
  if (script_ == Script::HostLeaves && LeaveOrComeBack(game)) return true;
  if (script_ == Script::HurtRunners && LookAtHurtRunners(game)) return true;
  if (script_ == Script::HurtPitchers && LookAtHurtPitchers(game)) return true;
  const bool shortGame = script_ == Script::HostOkFirst || script_ == Script::HurtRunners ||
                         script_ == Script::HurtPitchers ||
                         (script_ == Script::TwoGames && game_ == 2);
  if (shortGame && ShortGameOver()) return true;
  const bool idle = game != nullptr && MyTurnToCall(game);
  // Done within the tick and without ending it, so the same tick can still go on to a call.
  if (idle && chatMenuSeenIn_ != game_) LookAtChatMenu(game);
  if (game != nullptr && script_ == Script::WholeGame && TimeForBoxOfThirdInning(game)) {
    box3Wanted_ = true;
    std::string widths = "lineup cards:";
    for (const char* card : {"TeamBox(1)", "TeamBox(2)"}) widths += " " + std::to_string(game->findChild<QWidget*>(card)->width());
    Note(widths);
    Do([game] { game->findChild<QAction*>("BOXSCOREMENU")->trigger(); });
    return true;
  }
  if (game != nullptr && PeersTurnToLookAt(game)) {
    Do([this, game] {
      // Asked again because the remote's call may have arrived since the tick; then nothing is
      // tried and a later tick finds the next chance.
      if (PeersTurnToLookAt(game)) TryOwnBoxAtPeersTurn(game);
    });
    return true;
  }
  if (idle && !shotsTaken_ && digests_ >= kPlaysBeforeShots) {
    shotsTaken_ = true;
    Do([this, game] {
      looking_ = true;
      SaveWindowShots(*game, role_ == Role::Host ? "two_instance_host_game" : "two_instance_remote_game");
      looking_ = false;
    });
    return true;
  }
  // Three ways to be the one who speaks: first thing in a second game, as the host once the
  // current game is 3 plays old, or as the remote in answer to the host's line.
  const bool speaks = (game != nullptr && SaysFirstInSecondGame()) ||
                      (idle && host && !chatSent_ && digests_ - secondGameFrom_ >= kPlaysBeforeChat) ||
                      (!host && !chatSent_ && HeardChat());
  if (speaks) {
    Do([this] { Chat(OwnLine()); });
    return true;
  }
  if (game != nullptr && NeedsPitcher()) {
    Do([this, game] {
      if (NeedsPitcher()) BringInReliever(game);
    });
    return true;
  }
  if (idle) {
    Do([this, game] {
      if (!MyTurnToCall(game)) return;
      // Up for the whole click, because the play runs inside it. Ticks that come in during the
      // play see it and neither call again nor bring in a pitcher.
      calling_ = true;
      ++calls_;
      Click(game, QString("Command2(%1)").arg(CallButton()).toLatin1().constData());
      calling_ = false;
    });
    return true;
  }
  const bool wholeGame = script_ == Script::WholeGame || script_ == Script::Steals;
  // The remote ends once he has answered. The host ends only after hearing that answer and seeing
  // the link drop, so that he is not the first to go; if the link stays up he gives it 5000 such
  // ticks, at least 10 seconds at 2 ms each.
  if (wholeGame && boxSeen_ &&
      (host ? HeardChat() && (!exchange::HostLink().IsConnected() || ++doneTicks_ > 5000) : chatSent_)) {
    Finish(0);
    return true;
  }
  return false;
}

// Gives the first call except in the steals game with a runner on first alone and the fifth button
// enabled. Then the offence steals each time, while the defence throws over once and goes back to
// the first call, so that the plate appearance can go on.
int ScriptedPerson::CallButton() {
  const game::GameCounts& c = game::Game().Counts;
  const bool loneRunnerOnFirst = c.RunnerOnBase[1] != 0 && c.RunnerOnBase[2] == 0 && c.RunnerOnBase[3] == 0;
  if (script_ != Script::Steals || !loneRunnerOnFirst || !gamescreen::CallButtonEnabled(kStealOrPickoff)) {
    return kFirstCall;
  }
  if (gamescreen::OffenceBoxShown()) {
    Note("steal called");
    return kStealOrPickoff;
  }
  // One number for inning, side and spot: inning 3, side 2, spot 4 gives (6 + 2) * 10 + 4 = 84.
  // Side 1 of inning 4 starts at 90, so half innings do not overlap.
  const int plateAppearance = (c.Inning * 2 + c.BattingSide) * 10 + c.BattingSpot[c.BattingSide];
  if (!gamescreen::DefenceBoxShown() || pickoffAt_ == plateAppearance) return kFirstCall;
  pickoffAt_ = plateAppearance;
  Note("pickoff thrown");
  return kStealOrPickoff;
}

// The first game's box read, he closes it; the host then starts the
// second game as he started the first.
bool ScriptedPerson::CloseFirstGamesBox(QWidget* box) {
  Do([this, box] {
    box->close();
    NextGame();
    // These three are not cleared by NextGame, because the leaving game uses that too and its
    // people do not speak again. Here they must be cleared, or neither the second game's chat nor
    // its final box would be noticed.
    gameEnded_ = boxSeen_ = chatSent_ = false;
    Note("first game's box closed");
  });
  return true;
}

// His lineup of the second game of a session in, his line is the first
// thing he does in the game, before any call and whether the other's line
// has come or not.
bool ScriptedPerson::SaysFirstInSecondGame() const {
  // Asks for a quiet moment but not for the turn to call, so the side that waits for the other's
  // call can speak too.
  if (script_ != Script::TwoGames || game_ != 2 || chatSent_ || !lineupDone_) return false;
  return !calling_ && !waiter_.Waiting() && QThread::currentThread()->loopLevel() == 1;
}

// A few plays of the second game, each person's line said and the other's
// heard.
bool ScriptedPerson::SecondGamePlayed() const {
  // Counted from where the first game stopped: if that was digest 80, the plays are enough at
  // digest 92.
  return digests_ - secondGameFrom_ >= kSecondGamePlays && chatSent_ && HeardChat();
}

const char* ScriptedPerson::OwnLine() const {
  const bool again = script_ == Script::TwoGames && game_ == 2;
  if (role_ == Role::Host) return again ? kHostLineAgain : kHostLine;
  return again ? kRemoteLineAgain : kRemoteLine;
}

// Has to mirror OwnLine, or HeardChat would wait for a line nobody says. The second game has lines
// of its own, so an entry left in the chat list from the first cannot pass for a new one.
const char* ScriptedPerson::PeersLine() const {
  const bool again = script_ == Script::TwoGames && game_ == 2;
  if (role_ == Role::Host) return again ? kRemoteLineAgain : kRemoteLine;
  return again ? kHostLineAgain : kHostLine;
}

// His pitcher had to leave (a sore arm): the call is refused until one is
// on the mound. He brings one in when his lamp says it is his turn; in the
// hurt-pitchers game only by the roads that game takes.
bool ScriptedPerson::NeedsPitcher() const {
  const game::GameState& g = game::Game();
  if (script_ == Script::HurtPitchers || calling_ || waiter_.Waiting() || QThread::currentThread()->loopLevel() != 1) {
    return false;
  }
  const int mine = MySide();
  // Position 1 is the pitcher, and 0 there means the mound is empty.
  return g.GameUnderWay && !g.GameOver && g.Counts.FieldingSide == mine && g.Counts.Fielders(mine, 1) == 0 &&
         g.Turns.SideToCall == mine && !gamescreen::TurnLightRed();
}

// The bullpen in his lineup panel, a right click on its first reliever.
void ScriptedPerson::BringInReliever(QWidget* game) {
  const int mine = MySide();
  const auto label = [game](const QString& name) { return game->findChild<QLabel*>(name); };
  // The footer comes first: until the card shows the bullpen, its first row is not a reliever.
  // Side 1's rows start at label 1 and side 2's at label 11.
  if (QLabel* footer = label(QString("BullpenFooter(%1)").arg(mine))) QTest::mouseClick(footer, Qt::LeftButton);
  if (QLabel* first = label(QString("TeamLineup(%1)").arg(mine == 1 ? 1 : 11))) QTest::mouseClick(first, Qt::RightButton);
  // Still 0 here if the change did not take; NeedsPitcher then holds again and a later tick
  // repeats it.
  Note("pitcher now " + std::to_string(game::Game().Counts.Fielders(mine, 1)));
  if (role_ == Role::Remote) SaveWindowShots(*game, "two_instance_remote_reliever");
}

void ScriptedPerson::ChooseTeams(QWidget* choice) {
  auto* calendar = choice->findChild<QCalendarWidget*>("MonthView");
  const QDate april1(calendar->yearShown(), 4, 1);
  calendar->setSelectedDate(april1);
  // Selecting a date from code does not send the calendar's clicked signal, so it is sent by hand
  // for whatever listens to a person's click.
  emit calendar->clicked(april1);
  const auto pick = [choice](const char* name, int team) {
    auto* list = choice->findChild<QListWidget*>(name);
    const auto found = list->findItems(QString::fromStdString(store::Teams(team).City.Str()), Qt::MatchExactly);
    // When no entry matches the city exactly, the list keeps the selection it had.
    if (!found.isEmpty()) list->setCurrentItem(found.front());
  };
  // The second game of a session: the clubs change places, so the remote,
  // side 2 again, coaches the club the host coached in the first.
  const bool swapped = script_ == Script::TwoGames && game_ == 2;
  pick("TEAMList(1)", swapped ? kHome : kVisitors);
  pick("TEAMList(2)", swapped ? kVisitors : kHome);
  Click(choice, "PlayCommand");
}

int ScriptedPerson::MySide() const { return role_ == Role::Host ? 3 - kRemoteSide : kRemoteSide; }

// Each "Computer Lineup" goes to the other machine. Made before the other
// side has a starter it names only this side's; the person presses it again
// once the other side's starter has come.
bool ScriptedPerson::RosterNeedsMe() const {
  if (lineupDone_) return false;
  if (script_ == Script::HostOkFirst) return RosterNeedsMeOkFirst();
  const game::GameCounts& c = game::Game().Counts;
  const int mine = MySide();
  // The first press needs nothing from the other side. If it left the lineup unfinished, one more
  // is made, and only once the other side's starter is known. With a whole lineup the remote goes
  // on to his "Ok" at once, while the host waits until the remote's lineup is ready.
  if (lineupTries_ == 0) return true;
  if (!LineupWhole(mine)) return lineupTries_ == 1 && c.Fielders(3 - mine, 1) != 0;
  return role_ == Role::Remote || exchange::Connection().OpponentLineupReady;
}

// The result says whether the lineup is whole now; filled says whether it took a press this time.
// A lineup that is already whole is not made again.
bool ScriptedPerson::FillOwnLineup(QWidget* roster, bool& filled) {
  const int mine = MySide();
  // The roster may be showing the other club, so it is turned to his own before the lineup is
  // made.
  if (store::Cursor().CurrentSide != mine) Click(roster, "OPPONENTCommand");
  filled = !LineupWhole(mine);
  if (filled) {
    ++lineupTries_;
    Click(roster, "ComputerCommand");
    Note(std::string("computer lineup: ") + (LineupWhole(mine) ? "whole" : "starter only"));
  }
  return LineupWhole(mine);
}

void ScriptedPerson::SetLineup(QWidget* roster) {
  if (script_ == Script::HostOkFirst) {
    SetLineupOkFirst(roster);
    return;
  }
  // What his roster tells him as it opens, before either side's "Ok".
  if (rosterSeenIn_ != game_) {
    rosterSeenIn_ = game_;
    auto* ready = roster->findChild<QLabel*>("OpponentReadyLabel");
    Note("game " + std::to_string(game_) + " roster opens: ready label " +
         (ready != nullptr && ready->isVisible() ? "shown" : "hidden"));
  }
  bool filled = false;
  // FillOwnLineup stands first because it sets filled, which the last test reads. That test holds
  // the host back when he has only just made his lineup and the remote is not ready; RosterNeedsMe
  // brings him here again when it is.
  if (!FillOwnLineup(roster, filled) || PressesOkBeforeTheRemote(roster) || WaitsForTheHostsOk() ||
      (filled && role_ == Role::Host && !exchange::Connection().OpponentLineupReady)) {
    return;
  }
  // Set before the shots and the click, since both may let ticks run, and those must not find the
  // roster still in need of him.
  lineupDone_ = true;
  if (role_ == Role::Host) {
    Note("game " + std::to_string(game_) + " host's Ok: remote's Ok heard " + (oksHeard_ > 0 ? "yes" : "no"));
  }
  if (game_ == 1) {
    looking_ = true;
    SaveWindowShots(*roster, role_ == Role::Host ? "two_instance_host_roster" : "two_instance_remote_roster");
    looking_ = false;
  }
  // Last, because the roster may go away with this click and the shots above need it on the
  // screen.
  Click(roster, "Command1");
}

// At his first call of each game: the game window's "Chat" in its menu bar.
void ScriptedPerson::LookAtChatMenu(QWidget* game) {
  // Remembers the game's number rather than a plain yes, so the look is taken once in each game
  // without a reset in NextGame.
  chatMenuSeenIn_ = game_;
  const auto* entry = game->findChild<QAction*>("CHATMENU");
  Note("game " + std::to_string(game_) + " chat menu " +
       (entry == nullptr ? "missing" : entry->isVisible() && entry->isEnabled() ? "there" : "not offered"));
  looking_ = true;
  SaveWindowShots(*game, std::string(role_ == Role::Host ? "two_instance_host" : "two_instance_remote") + "_game" +
                             std::to_string(game_));
  looking_ = false;
}

// Through the game window's own "Chat".
void ScriptedPerson::Chat(const std::string& line) {
  // Set before anything can fail, so a chat window that does not open is noted once and not tried
  // again on each tick.
  chatSent_ = true;
  QWidget* game = Shown("BBPLAYGAME");
  auto* entry = game != nullptr ? game->findChild<QAction*>("CHATMENU") : nullptr;
  if (entry != nullptr) entry->trigger();
  // Looked up only after the menu entry was triggered, since that is what brings the window up.
  QWidget* chat = Shown("BBInternetChat");
  if (chat == nullptr) {
    Note("chat window did not open");
    return;
  }
  chat->findChild<QLineEdit*>("ChatText")->setText(QString::fromStdString(line));
  Click(chat, "SENDCommand");
  Note("chat sent: " + line);
}

// A line of the other person's in the chat list.
bool ScriptedPerson::HeardChat() const { return Heard(PeersLine()); }

// The chat window is searched even when hidden, and the text may stand anywhere in an entry, so a
// name in front of the line does no harm. No window or no list counts as not heard.
bool ScriptedPerson::Heard(std::string_view text) const {
  QWidget* chat = Any("BBInternetChat");
  if (chat == nullptr) return false;
  auto* list = chat->findChild<QListWidget*>("ChatList");
  for (int i = 0; list != nullptr && i < list->count(); ++i) {
    if (list->item(i)->text().toStdString().find(text) != std::string::npos) return true;
  }
  return false;
}

// The host closes its game window by its frame at its own turn; the
// remote, told so in the chat, closes its own as any game window closes
// and calls the host again, who takes the call and starts a second game.
// Each ends once the second game has had its plays.
bool ScriptedPerson::LeaveOrComeBack(QWidget* game) {
  const bool host = role_ == Role::Host;
  if (game_ == 2) {
    if (digests_ - secondGameFrom_ < kSecondGamePlays) return false;
    // Returning false lets the host play on while the remote is still connected, so the remote can
    // finish his own plays first. After 5000 ticks the host ends anyway.
    if (host && exchange::HostLink().IsConnected() && ++doneTicks_ < 5000) return false;
    Finish(0);
    return true;
  }
  if (host && !left_ && game != nullptr && digests_ >= kPlaysBeforeLeaving && MyTurnToCall(game)) {
    left_ = true;
    Do([this, game] {
      // The close comes before NextGame, so that anything it records still counts for the first
      // game, and the new session is opened only after the flags are cleared.
      game->close();
      Note(std::string("host's game window ") + (game->isVisible() ? "still open" : "closed"));
      NextGame();
      QAction* hostAgain = Any("BBMAIN")->findChild<QAction*>("HOSTGAME");
      Note(std::string("Host Game Session ") + (hostAgain->isEnabled() ? "enabled" : "disabled"));
      hostAgain->trigger();
    });
    return true;
  }
  // Both signs are needed, the notice in the chat and the link gone, and no wait or nested loop
  // may be running, because the game window is closed from here.
  if (!host && !left_ && game != nullptr && Heard(kExitNotice) && !exchange::RemoteLink().IsConnected() &&
      QThread::currentThread()->loopLevel() == 1 && !waiter_.Waiting()) {
    left_ = true;
    Do([this, game] {
      Note("told: " + std::string(kExitNotice));
      QAction* join = Any("BBMAIN")->findChild<QAction*>("JOINGAME");
      Note(std::string("with its game window open: Join Game Session ") + (join->isEnabled() ? "enabled" : "disabled"));
      game->close();
      Note(std::string("remote's game window ") + (Shown("BBPLAYGAME") != nullptr ? "still open" : "closed"));
    });
    return true;
  }
  // A separate step on a later tick: the host is called again only when the game window is gone
  // and the program no longer counts a game as in progress.
  if (!host && left_ && !calledAgain_ && game == nullptr && !game::Game().GameInProgress) {
    calledAgain_ = true;
    Do([this] {
      NextGame();
      QAction* join = Any("BBMAIN")->findChild<QAction*>("JOINGAME");
      Note(std::string("Join Game Session ") + (join->isEnabled() ? "enabled" : "disabled"));
      Note(std::string("calls the host again: ") + (exchange::CallHost("Visitor", "127.0.0.1", port_) ? "yes" : "no"));
    });
    return true;
  }
  return false;
}

// Clears what belongs to one game's setup. The digest count is left running and its present value
// becomes the second game's starting point: with 12 digests written, the second game's plays count
// from 12.
void ScriptedPerson::NextGame() {
  game_ = 2;
  secondGameFrom_ = digests_;
  exhibitionOpened_ = teamsChosen_ = preferencesConfirmed_ = sideGiven_ = false;
  lineupTries_ = 0;
  lineupDone_ = false;
  welcomeSeen_ = false;
  oksHeard_ = 0;
}

// Ends a run that took too long. It notes what the person was waiting on and which windows are
// open, then exits with code 2, where a finished script exits with 0.
void ScriptedPerson::GiveUp() {
  const game::GameState& g = game::Game();
  Note("deadline passed: inning " + std::to_string(g.Counts.Inning) + ", side to call " +
       std::to_string(g.Turns.SideToCall) + ", loop level " + std::to_string(QThread::currentThread()->loopLevel()) +
       (waiter_.Waiting() ? ", in a wait" : "") + (calling_ ? ", calling" : ""));
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) Note("on screen: " + window->objectName().toStdString());
  }
  Note("state: " + GameDigest() + " calling " + std::string(g.Step.Calling == game::CallingSide::Defense ? "D" : "O") +
       " items " + std::to_string(gamescreen::PlayList().Items.size()) + " b1 " +
       std::to_string(gamescreen::CallButtonEnabled(1)));
  Finish(2);
}

// Does not return. It gathers the chat list and the managers' names first, so that they are among
// the notes written to result.txt.
void ScriptedPerson::Finish(int code) {
  if (QWidget* chat = Any("BBInternetChat")) {
    auto* list = chat->findChild<QListWidget*>("ChatList");
    for (int i = 0; list != nullptr && i < list->count(); ++i) Note("chat line: " + list->item(i)->text().toStdString());
    for (const char* name : {"ManagerName(1)", "ManagerName(2)"}) {
      if (auto* label = chat->findChild<QLabel*>(name)) {
        Note(std::string("chat ") + name + ": " + label->text().replace('\n', ' ').toStdString());
      }
    }
    SaveWindowShots(*chat, role_ == Role::Host ? "two_instance_host_chat" : "two_instance_remote_chat");
  }
  Note("calls " + std::to_string(calls_));
  Note("digests " + std::to_string(digests_));
  // The exit below runs no destructors and is not bound to flush open streams, so both files are
  // closed by hand before it.
  digest_.close();
  std::ofstream result(out_ / "result.txt");
  for (const std::string& line : notes_) result << line << '\n';
  result.close();
  std::cerr.flush();
  std::_Exit(code);
}

}  // namespace zephra::test
