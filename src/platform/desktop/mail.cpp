/*
 * Hands out the installed mailer, or one that refuses every send, and reads the mail settings from
 * key=value lines. ReadMailSettings returns settings only when a server is named and the sender
 * passes IsPlainMailAddress.
 */
#include "platform/desktop/mail.h"

#include <charconv>
#include <fstream>

#include "platform/text_helpers.h"

namespace zephra::platform {

namespace {

class NoMailer : public Mailer {
 public:
  bool Send(const MailMessage&) override { return false; }
};

Mailer*& Installed() {
  static Mailer* installed = nullptr;
  return installed;
}

// A settings line's key or value: blanks and tabs dropped at both ends, and a
// carriage return at the end.
std::string_view SettingText(std::string_view text) { return TrimmedOf(RightTrimmedOf(text, " \t\r"), " \t"); }

}  // namespace

Mailer& CurrentMailer() {
  static NoMailer fallback;
  return Installed() != nullptr ? *Installed() : fallback;
}

void InstallMailer(Mailer* mailer) { Installed() = mailer; }

std::optional<MailSettings> ReadMailSettings(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  MailSettings settings;
  std::string line;
  while (std::getline(in, line)) {
    // The first '=' splits the line, so a value may itself contain one.
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string_view key = SettingText(std::string_view(line).substr(0, equals));
    const std::string_view value = SettingText(std::string_view(line).substr(equals + 1));
    // Keys must match in lower case. A repeated key replaces the earlier value, except that a
    // rejected port leaves the last good one.
    if (key == "server") {
      settings.Server = value;
    } else if (key == "sender") {
      settings.Sender = value;
    } else if (key == "port") {
      int port = 0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), port);
      // from_chars stops at the first character that is no digit; without the end check "25x"
      // would pass as 25.
      if (error == std::errc() && end == value.data() + value.size() && port >= 1 && port <= 65535) {
        settings.Port = port;
      }
    }
  }
  if (settings.Server.empty() || !IsPlainMailAddress(settings.Sender)) return std::nullopt;
  return settings;
}

bool IsPlainMailAddress(std::string_view address) {
  const std::size_t at = address.find('@');
  if (at == std::string_view::npos || at == 0 || at + 1 == address.size()) return false;
  if (address.find('@', at + 1) != std::string_view::npos) return false;
  for (const char c : address) {
    // Made unsigned so that bytes from 128 up do not turn negative and fail the control-character
    // test where char is signed.
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= ' ' || byte == 127 || c == '<' || c == '>' || c == ',' || c == ';' || c == '"') return false;
  }
  return true;
}

}  // namespace zephra::platform
