#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Sending mail. Texts are the program's single-byte texts; the installed
// implementation delivers them (SMTP in the program, a recorder in tests).
namespace zephra::platform {

struct MailMessage {
  std::string Subject;
  std::string Text;
  std::vector<std::string> Recipients;  // addresses, in order
  std::optional<std::filesystem::path> Attachment;
};

class Mailer {
 public:
  virtual ~Mailer() = default;
  // Logs on, sends the message and logs off. False when it was not sent.
  virtual bool Send(const MailMessage& message) = 0;
};

// The installed implementation; until one is installed every send fails.
Mailer& CurrentMailer();
void InstallMailer(Mailer* mailer);

// Where the program's mail goes: read from the program's mail settings file,
// lines "server=", "port=" and "sender=". It never holds a password.
struct MailSettings {
  std::string Server;
  int Port = 25;
  std::string Sender;
};

inline constexpr char kMailSettingsFile[] = "MailSettings.txt";

// The settings in `file`; nothing when it is missing or names no server or
// no sender. Unknown lines are skipped; a port that is not a number 1..65535
// leaves the default.
std::optional<MailSettings> ReadMailSettings(const std::filesystem::path& file);

// Whether an address can go into a message's envelope and headers as it is:
// one mailbox "name@host" with no blanks, line breaks, angle brackets or
// commas.
bool IsPlainMailAddress(std::string_view address);

}  // namespace zephra::platform
