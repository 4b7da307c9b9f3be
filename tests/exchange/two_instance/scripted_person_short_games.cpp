// The end of the short games (the host's early Ok, the hurt runners and
// pitchers, the second game of a session): the remote stops a few plays
// after the game's point has been reached, at its own call once the host
// has been quiet a while, so the host, waiting for that call, has sent all
// it will; the host stops once the remote has gone.
#include "exchange/internet/internet_link.h"
#include "exchange/two_instance/person_windows.h"
#include "exchange/two_instance/scripted_person.h"
#include "game/state.h"

namespace zephra::test {

namespace {

constexpr int kShortGamePlays = 24;
constexpr int kQuietMilliseconds = 1000;

}  // namespace

bool ScriptedPerson::ShortGameOver() {
  if (role_ == Role::Host) {
    if (digests_ == 0 || exchange::HostLink().IsConnected()) return false;
    Finish(0);
    return true;
  }
  const bool secondGame = script_ == Script::TwoGames;
  const bool hurt = script_ == Script::HurtRunners || script_ == Script::HurtPitchers;
  const int from = hurt ? bothReplacedAt_ : 0;
  const bool played = secondGame ? SecondGamePlayed()
                                 : (from > 0 || script_ == Script::HostOkFirst) && digests_ - from >= kShortGamePlays;
  QWidget* game = Shown("BBPLAYGAME");
  const bool atMyCall = played && game != nullptr && MyTurnToCall(game);
  // The first game of a session is over before the second begins.
  const bool endedEarly = game::Game().GameOver && !secondGame;
  if (!endedEarly && !atMyCall) return false;
  // He makes no more calls: what the host still sends comes first.
  if (atMyCall && still_.elapsed() < kQuietMilliseconds) return true;
  Finish(0);
  return true;
}

}  // namespace zephra::test
