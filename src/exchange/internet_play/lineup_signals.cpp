#include <string_view>

#include "exchange/internet/internet_link.h"
#include "exchange/internet_play/internet_sends.h"

namespace zephra::exchange {

void SendLineupOk() {
  static constexpr std::string_view kOk = "OK                  ";
  SendFromRole(std::span<const char>(kOk.data(), kOk.size()));
}

void SendGameReady() {
  static constexpr std::string_view kReady = "GAMEREADY           ";
  SendFromHost(std::span<const char>(kReady.data(), kReady.size()));
}

}  // namespace zephra::exchange
