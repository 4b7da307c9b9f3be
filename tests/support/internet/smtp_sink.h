#pragma once

#include <string>
#include <thread>
#include <vector>

namespace zephra::test {

// A mail server on the loopback interface that takes one message and keeps
// it: enough SMTP for a sender that logs on, sends and logs off. It listens
// from construction; every wait on the connection gives up after ten
// seconds, so a test never hangs.
class SmtpSink {
 public:
  struct Message {
    std::string From;
    std::vector<std::string> Recipients;
    std::string Data;  // headers and body as sent, dot lines unstuffed
  };

  SmtpSink();
  ~SmtpSink();
  SmtpSink(const SmtpSink&) = delete;
  SmtpSink& operator=(const SmtpSink&) = delete;

  int Port() const { return port_; }
  // The message taken, once the sender has logged off (or given up).
  const Message& Received();

 private:
  void Serve();

  int listener_ = -1;
  int port_ = 0;
  Message message_;
  std::thread server_;
};

// The bytes of the base64 text, line breaks skipped.
std::string DecodeBase64(std::string_view text);

// The decoded body of the message part whose headers name `fileName`;
// empty when there is none.
std::string AttachmentOf(const std::string& data, const std::string& fileName);

}  // namespace zephra::test
