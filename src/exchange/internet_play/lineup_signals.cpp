#include <string_view>

#include "exchange/internet/internet_link.h"
#include "exchange/internet_play/internet_sends.h"
#include "exchange/internet_play/player_messages.h"

namespace zephra::exchange {

void SendLineupOk() {
  static constexpr std::string_view kOk = "OK                  ";
  SendFromRole(std::span<const char>(kOk.data(), kOk.size()));
}

// The lineups are final on both machines now: the first play's batter and
// pitcher are those the state names, whom the game-start "UPDATE" could
// not name yet.
void SendGameReady() {
  static constexpr std::string_view kReady = "GAMEREADY           ";
  SendFromHost(std::span<const char>(kReady.data(), kReady.size()));
  NoteUpdatedPlayers();
}

}  // namespace zephra::exchange
