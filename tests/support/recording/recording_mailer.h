#pragma once

#include <string>
#include <vector>

#include "platform/desktop/mail.h"

namespace zephra::test {

// Records every message sent and answers with `succeed`. Installs itself
// while it lives.
class RecordingMailer : public platform::Mailer {
 public:
  RecordingMailer() { platform::InstallMailer(this); }
  ~RecordingMailer() override { platform::InstallMailer(nullptr); }
  bool Send(const platform::MailMessage& message) override {
    sent.push_back(message);
    return succeed;
  }

  bool succeed = true;
  std::vector<platform::MailMessage> sent;
};

}  // namespace zephra::test
