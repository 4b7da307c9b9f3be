/*
 * Plays a mail server for one client on the loopback address and keeps what it is sent. The
 * constructor opens the port and starts a thread that answers commands and fills message_.
 * Received joins that thread before handing the message out, which is why message_ needs no lock.
 * The last two functions then take an attachment out of the kept text and decode it.
 */
#include "support/internet/smtp_sink.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <stdexcept>

namespace zephra::test {

namespace {

// Limits each single wait, not the whole session, so a client that keeps sending can take longer.
constexpr int kWaitMs = 10000;

bool SendText(int socket, const std::string& text) {
  // MSG_NOSIGNAL turns a closed connection into an error return instead of a SIGPIPE that would
  // end the test program.
  return ::send(socket, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
}

// Reads one CR LF line into line; false when the peer went or was silent.
bool ReadLine(int socket, std::string& pending, std::string& line) {
  while (true) {
    // One receive may bring part of a line or several lines, so pending carries the rest over to
    // the next call.
    const std::size_t end = pending.find("\r\n");
    if (end != std::string::npos) {
      line = pending.substr(0, end);
      pending.erase(0, end + 2);
      return true;
    }
    pollfd wait{socket, POLLIN, 0};
    if (::poll(&wait, 1, kWaitMs) <= 0) return false;
    char buffer[4096];
    const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
    if (got <= 0) return false;
    pending.append(buffer, static_cast<std::size_t>(got));
  }
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// "MAIL FROM:<a@b>" gives "a@b"; a line lacking either mark comes back whole.
std::string Between(const std::string& line, char open, char close) {
  const std::size_t start = line.find(open);
  const std::size_t end = line.find(close, start == std::string::npos ? 0 : start);
  if (start == std::string::npos || end == std::string::npos) return line;
  return line.substr(start + 1, end - start - 1);
}

}  // namespace

SmtpSink::SmtpSink() {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free one, which getsockname then reports.
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_, 1) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    throw std::runtime_error("the mail sink cannot listen");
  }
  port_ = ntohs(address.sin_port);
  // Started last, when the socket is already listening, so a client can connect as soon as the
  // constructor returns.
  server_ = std::thread([this] { Serve(); });
}

SmtpSink::~SmtpSink() {
  if (server_.joinable()) server_.join();
  if (listener_ >= 0) ::close(listener_);
}

const SmtpSink::Message& SmtpSink::Received() {
  // Blocks until the client quits, drops the connection or falls silent; a second call finds the
  // thread joined and returns at once.
  if (server_.joinable()) server_.join();
  return message_;
}

void SmtpSink::Serve() {
  pollfd wait{listener_, POLLIN, 0};
  if (::poll(&wait, 1, kWaitMs) <= 0) return;
  const int peer = ::accept(listener_, nullptr, nullptr);
  if (peer < 0) return;
  std::string pending;
  std::string line;
  bool open = SendText(peer, "220 sink ready\r\n");
  while (open && ReadLine(peer, pending, line)) {
    const std::string command = Upper(line.substr(0, 4));
    if (command == "EHLO" || command == "HELO") {
      open = SendText(peer, "250 sink\r\n");
    } else if (command == "MAIL") {
      message_.From = Between(line, '<', '>');
      open = SendText(peer, "250 OK\r\n");
    } else if (command == "RCPT") {
      message_.Recipients.push_back(Between(line, '<', '>'));
      open = SendText(peer, "250 OK\r\n");
    } else if (command == "DATA") {
      open = SendText(peer, "354 go ahead\r\n");
      while (open && ReadLine(peer, pending, line) && line != ".") {
        // SMTP doubles a dot that begins a line, so that a lone dot can end the data; the extra
        // one is dropped here, and "..x" is kept as ".x".
        message_.Data += (line.rfind("..", 0) == 0 ? line.substr(1) : line) + "\r\n";
      }
      open = open && SendText(peer, "250 OK\r\n");
    } else if (command == "QUIT") {
      SendText(peer, "221 bye\r\n");
      break;
    } else {
      open = SendText(peer, "250 OK\r\n");
    }
  }
  ::close(peer);
}

std::string DecodeBase64(std::string_view text) {
  static const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  unsigned bits = 0;
  int count = 0;
  for (const char c : text) {
    const std::size_t value = kAlphabet.find(c);
    // Skips line breaks and the "=" padding alike.
    if (value == std::string::npos) continue;
    bits = (bits << 6) | static_cast<unsigned>(value);
    count += 6;
    // Each character adds 6 bits, and a byte leaves once 8 are held: "TWFu" runs through 6, 12, 10
    // and 8 bits and gives "Man". Bits already used stay above count and are masked off.
    if (count >= 8) {
      count -= 8;
      out += static_cast<char>((bits >> count) & 0xFF);
    }
  }
  return out;
}

std::string AttachmentOf(const std::string& data, const std::string& fileName) {
  const std::size_t named = data.find("filename=\"" + fileName + "\"");
  if (named == std::string::npos) return {};
  const std::size_t bodyStart = data.find("\r\n\r\n", named);
  if (bodyStart == std::string::npos) return {};
  const std::size_t bodyEnd = data.find("\r\n--", bodyStart + 4);
  // Without a closing boundary bodyEnd is npos, and substr cuts the huge length down to the end of
  // the data.
  return DecodeBase64(std::string_view(data).substr(bodyStart + 4, bodyEnd - bodyStart - 4));
}

}  // namespace zephra::test
