// The second game of a session: the host presses "Ok" on his roster once
// his own lineup is whole, before the remote's is ready, notes what the
// press did and tells the remote so in the chat; only then does the remote
// press its own "Ok". Each game starts with neither side ready, so the
// press leaves the host waiting for the remote's lineup.
#include <string>

#include "exchange/internet/connection_state.h"
#include "exchange/internet_play/chat.h"
#include "exchange/two_instance/person_windows.h"
#include "exchange/two_instance/scripted_person.h"
#include "game/state.h"

namespace zephra::test {

namespace {

constexpr char kHostPressedOk[] = "My lineup is in, over to you";

}  // namespace

bool ScriptedPerson::PressesOkBeforeTheRemote(QWidget* roster) {
  if (script_ != Script::TwoGames || game_ != 2 || role_ != Role::Host || earlyOkPressed_) return false;
  earlyOkPressed_ = true;
  const std::size_t before = notes_.size();
  Click(roster, "Command1");
  std::string told = "nothing said";
  for (std::size_t i = before; i < notes_.size(); ++i) {
    if (notes_[i].starts_with("message: ")) told = notes_[i];
  }
  Note("game 2 host's Ok before the remote's: " + told + ", " +
       (Shown("BBROSTER") != nullptr ? "roster open" : "roster closed") +
       (game::Game().GameUnderWay ? ", game under way" : ", game not under way"));
  exchange::Connection().ChatOutText = kHostPressedOk;
  exchange::SendChat();
  return true;
}

bool ScriptedPerson::WaitsForTheHostsOk() const {
  return script_ == Script::TwoGames && game_ == 2 && role_ == Role::Remote && !Heard(kHostPressedOk);
}

}  // namespace zephra::test
