#pragma once

#include <filesystem>

#include "platform/desktop/mail.h"

namespace zephra::platform {

// Mail over SMTP through libcurl, to the server the mail settings file
// names (read at every send, so a changed file applies at once). STARTTLS
// is used when the server offers it; no password is sent or kept.
class CurlMailer : public Mailer {
 public:
  explicit CurlMailer(std::filesystem::path settingsFile) : settingsFile_(std::move(settingsFile)) {}

  bool Send(const MailMessage& message) override;

 private:
  std::filesystem::path settingsFile_;
};

}  // namespace zephra::platform
