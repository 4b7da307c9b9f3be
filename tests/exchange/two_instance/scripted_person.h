#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/two_instance/counting_waiter.h"

class QWidget;

namespace zephra::test {

// The person at one machine of an internet game, looking at the screen a
// few hundred times a second: the host takes the call, starts an
// exhibition, gives the remote side 2 and starts play once the remote's
// lineup is ready; the remote sets its lineup. Both answer their play box
// with its first call and every base-coach question with "No", and say one
// chat line each through the game window's "Chat". At the remote's turn the
// host tries its own box once; early in the 3rd inning each looks at the
// game's box score. What each sees is written to its folder: "digest.txt",
// one line a play, "box3.txt" and "result.txt".
// In the leaving game the host closes its game window a few plays in; the
// remote, told so, closes its own and calls the host again, and the two
// play a second game for a few plays.
// In the stealing game each club's manager sends a lone runner on first
// and throws over to him once a batter, the game played to its end.
// In two games of one session the first is played to its box, which each
// person closes; the host then starts a second game on the same
// connection, the clubs on each other's sides, presses its roster's "Ok"
// before the remote's and says so, in which each says a line of
// his own through the game window's "Chat" again before anything else, and
// both end after a few plays of it.
// In the game of the host's early Ok the host leaves its roster before the
// remote's lineup is ready, and again once it is; in the hurt-runners game
// a batter of each club is hit by a pitch and hurt, and his manager sends a
// pinch runner in for him; in the hurt-pitchers game a pitcher of each
// club is hurt, and his manager brings in a reliever through the Quick
// Bullpen window. All are played for a few plays.
class ScriptedPerson : public QObject {
 public:
  enum class Role { Host, Remote };
  enum class Script { WholeGame, HostLeaves, HostOkFirst, HurtRunners, HurtPitchers, Steals, TwoGames };
  ScriptedPerson(Role role, Script script, int port, const std::filesystem::path& out);

  void Start();
  // After every play: this machine's digest line.
  void WriteDigest(const char* when);
  void Note(const std::string& line);
  // The remote: a message from the host has been taken in.
  void Heard();
  // The host: the remote's lineup is ready ("OK").
  void HeardOk();
  // The time is up: what is on screen is noted, and the run fails.
  void GiveUp();
  // Writes "result.txt" and ends the program with `code`.
  void Finish(int code);

 private:
  void Tick();
  // Runs `act` from the event loop, once this look has ended.
  void Do(const std::function<void()>& act);
  bool LookAtWindows();
  bool LookAtGame();
  void ChooseTeams(QWidget* choice);
  int MySide() const;
  bool RosterNeedsMe() const;
  // His own side shown on the roster and, where its lineup is not whole,
  // the computer's taken (`filled`): whether it is whole now.
  bool FillOwnLineup(QWidget* roster, bool& filled);
  void SetLineup(QWidget* roster);
  bool MyTurnToCall(QWidget* game) const;
  bool NeedsPitcher() const;
  void BringInReliever(QWidget* game);
  void LookAtChatMenu(QWidget* game);
  void Chat(const std::string& line);
  bool HeardChat() const;
  bool Heard(std::string_view text) const;
  // The host at the remote's turn: what its own box lets it do.
  bool PeersTurnToLookAt(QWidget* game) const;
  void TryOwnBoxAtPeersTurn(QWidget* game);
  // The remote after each play: the pregame welcome is not shown again.
  void LookForWelcome();
  bool TimeForBoxOfThirdInning(QWidget* game) const;
  // The leaving game.
  bool LeaveOrComeBack(QWidget* game);
  void NextGame();
  // The play box's button he presses: the first, or in the stealing game
  // a steal or a pickoff throw with a lone runner on first.
  int CallButton();
  // Two games of one session: the first game's box closed, the second
  // game's plays and chat.
  bool CloseFirstGamesBox(QWidget* box);
  bool SaysFirstInSecondGame() const;
  bool SecondGamePlayed() const;
  const char* OwnLine() const;
  const char* PeersLine() const;
  // The second game of a session (scripted_person_next_game_ok.cpp): the
  // host's "Ok" before the remote's, and the remote's "Ok" waiting for it.
  bool PressesOkBeforeTheRemote(QWidget* roster);
  bool WaitsForTheHostsOk() const;
  // The game of the host's early Ok (scripted_person_ok_first.cpp).
  bool RosterNeedsMeOkFirst() const;
  void SetLineupOkFirst(QWidget* roster);
  // The hurt-runners game (scripted_person_hurt_runners.cpp): the host has
  // the next batter of the club in turn hit and hurt; each manager, at his
  // turn, clicks his hurt runner's label and picks the first man of the
  // Quick Pinch Runner window.
  bool LookAtHurtRunners(QWidget* game);
  void FollowHurtRunners();
  bool TimeToHurtBatter() const;
  void ReplaceHurtRunner(QWidget* game, int base);
  // His runner's place in the field is empty: a click on its label.
  int EmptyPositionOfMine() const;
  void FillPosition(QWidget* game, int position);
  // The hurt-pitchers game (scripted_person_hurt_pitchers.cpp): the host
  // has the pitcher of the club in turn hurt; each manager, at his call in
  // the field with nobody on the mound, takes the roads to his bullpen.
  bool LookAtHurtPitchers(QWidget* game);
  void FollowHurtPitchers();
  bool TimeToHurtPitcher() const;
  void TakeBullpenRoad(QWidget* game);
  void ChooseReliever(QWidget* bullpen);
  // The Quick Pinch Runner and Quick Fielder windows and the double-switch
  // box: the first man each offers.
  bool LookAtQuickWindows();
  void ChoosePinchRunner(QWidget* bench);
  void ChooseFielder(QWidget* fielders);
  void ChooseSpot(QWidget* box);
  // The few plays of the short games, the second game of a session among
  // them, are over.
  bool ShortGameOver();

  Role role_;
  Script script_;
  int port_;
  std::filesystem::path out_;
  std::ofstream digest_;
  std::vector<std::string> notes_;
  QTimer timer_;
  CountingWaiter waiter_;
  // Since the last message taken or the last act of his.
  QElapsedTimer still_;
  bool pending_ = false;
  // A picture of a window is being taken: the events it handles are not his.
  bool looking_ = false;
  bool calling_ = false;
  bool exhibitionOpened_ = false;
  bool teamsChosen_ = false;
  bool preferencesConfirmed_ = false;
  bool sideGiven_ = false;
  int lineupTries_ = 0;
  bool lineupDone_ = false;
  bool chatSent_ = false;
  bool gameEnded_ = false;
  bool boxSeen_ = false;
  bool shotsTaken_ = false;
  int digests_ = 0;
  int calls_ = 0;
  int doneTicks_ = 0;
  bool peersTurnTried_ = false;
  bool welcomeSeen_ = false;
  bool box3Wanted_ = false;
  bool box3Done_ = false;
  // The leaving game: the game now played (1 or 2), the digests when the
  // second began, the steps of leaving done.
  int game_ = 1;
  int secondGameFrom_ = 0;
  bool left_ = false;
  bool calledAgain_ = false;
  // The stealing game: the plate appearance of his last pickoff throw.
  int pickoffAt_ = -1;
  // The last game whose "Chat" he has looked at.
  int chatMenuSeenIn_ = 0;
  // The host's early Ok: how often the host pressed it.
  int okPresses_ = 0;
  // The host: the remote's "OK" taken in the game now played; the last game
  // whose roster he has looked at as it opened.
  int oksHeard_ = 0;
  int rosterSeenIn_ = 0;
  // The second game of a session: the host's "Ok" before the remote's done.
  bool earlyOkPressed_ = false;
  // The hurt-runners game: by side, whether its hurt runner was seen on
  // base and whether he has been replaced; the digests when both had been.
  bool hurtSeen_[3] = {false, false, false};
  bool hurtReplaced_[3] = {false, false, false};
  int bothReplacedAt_ = 0;
  // The hurt-pitchers game: whether he has had a reliever warm; by side,
  // whether its pitcher was seen hurt and whether another has taken the
  // mound; the roads to his bullpen taken (the pitcher's label, the bullpen
  // panel, the Options menu) and whether the last one opened the Quick
  // Bullpen.
  static constexpr int kBullpenRoads = 3;
  bool warmedUp_ = false;
  bool pitcherHurtSeen_[3] = {false, false, false};
  bool pitcherReplaced_[3] = {false, false, false};
  int bullpenRoad_ = 0;
  bool roadOpened_ = false;
  // The quick window whose pick is being carried out, nullptr none.
  QWidget* choosingIn_ = nullptr;
};

ScriptedPerson& Person();
void MakePerson(ScriptedPerson::Role role, ScriptedPerson::Script script, int port, const std::filesystem::path& out);

}  // namespace zephra::test
