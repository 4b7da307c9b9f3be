#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace zephra::exchange {
namespace {

// Each driver ends on its own well before this.
constexpr int kDriverDeadlineSeconds = 150;
constexpr int kWaitMilliseconds = (kDriverDeadlineSeconds + 20) * 1000;

std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool Has(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& line : lines) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

// The first line holding `text`, empty when none does.
std::string LineWith(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& line : lines) {
    if (line.find(text) != std::string::npos) return line;
  }
  return {};
}

// The final box's tables: the line score, both batting blocks and both
// pitching blocks. A pitcher's strikes and balls (columns "S" and "B") are
// left out of the pitching lines: the messages carry them only for the
// pitcher on the mound, so a pitcher who has left keeps those he left with.
std::vector<std::string> BoxTables(const std::vector<std::string>& box) {
  std::vector<std::string> tables;
  int pitchingHeaders = 0;
  std::size_t strikesAt = std::string::npos;
  constexpr std::string_view kStrikesBalls = "   S   B";
  for (const std::string& line : box) {
    if (line.find(" IP  H  R ER") != std::string::npos) {
      ++pitchingHeaders;
      strikesAt = line.find(kStrikesBalls);
    }
    if (pitchingHeaders == 2 && line.find_first_not_of(' ') == std::string::npos) break;
    const bool cut = strikesAt != std::string::npos && line.size() > strikesAt + kStrikesBalls.size();
    tables.push_back(cut ? line.substr(0, strikesAt) + line.substr(strikesAt + kStrikesBalls.size()) : line);
  }
  return tables;
}

// The box's closing line (park, game time, weather) without the clock
// time each machine stamps it with.
std::vector<std::string> ClosingLine(const std::vector<std::string>& box) {
  for (const std::string& line : box) {
    if (line.find("     Time ") == std::string::npos) continue;
    const std::size_t open = line.find(" (");
    const std::size_t close = line.find(')', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || close == std::string::npos) return {line};
    return {line.substr(0, open) + line.substr(close + 1)};
  }
  return {};
}

// A port nobody listens on now, as the system hands one out.
int FreePort() {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  if (socket < 0) return 0;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  int port = 0;
  if (::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    port = ntohs(address.sin_port);
  }
  ::close(socket);
  return port;
}

// One machine: the driver program on its own league copy, the screen off.
class Machine {
 public:
  Machine(const char* role, int port, const test::TempFolder& folder) : out_(folder / "out") {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", env.value("ZEPHRA_SHOT").isEmpty() ? "offscreen" : env.value("QT_QPA_PLATFORM", "offscreen"));
    env.insert("ZEPHRA_ROOT", QString::fromStdString((folder / "drive").string()));
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    const QString driver = QCoreApplication::applicationDirPath() + "/zephra_two_instance_driver";
    process_.start(driver, {role, QString::number(port), QString::fromStdString((folder / "drive").string()),
                            QString::fromStdString(out_.string()), "186", QString::number(kDriverDeadlineSeconds)});
  }
  ~Machine() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished();
    }
  }
  bool Started() { return process_.waitForStarted(); }
  // The host says when it listens.
  bool Listening() {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 60000) {
      if (process_.canReadLine() && process_.readLine().startsWith("listening")) return true;
      if (!process_.waitForReadyRead(1000) && process_.state() == QProcess::NotRunning) return false;
    }
    return false;
  }
  int Finished() {
    if (!process_.waitForFinished(kWaitMilliseconds)) return -1;
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -2;
  }
  std::string Errors() { return process_.readAllStandardError().toStdString(); }
  std::vector<std::string> Digest() const { return Lines(out_ / "digest.txt"); }
  std::vector<std::string> Result() const { return Lines(out_ / "result.txt"); }
  // The game window's lineup cards and field labels at the end, and the
  // final box score's text.
  std::vector<std::string> Screen() const { return Lines(out_ / "screen.txt"); }
  std::vector<std::string> Box() const { return Lines(out_ / "box.txt"); }

 private:
  std::filesystem::path out_;
  QProcess process_;
};

std::string Tail(const std::string& text) { return text.size() > 6000 ? text.substr(text.size() - 6000) : text; }

// Two programs play one seeded game over 127.0.0.1: the host takes the
// call, gives the remote side 2 and sends the game; the remote leaves its
// roster, both answer every play box with its first call and every
// base-coach question "No", one chat line goes each way. After every play
// both wrote the same digest; at the end both show the same lineup cards,
// field labels and final box tables and closing line (the game's time),
// line by line, and each chat line reads with its writer's name.
TEST(TwoInstanceTest, ASeededGamePlayedOverTcpLooksTheSameOnBothMachines) {
  const int port = FreePort();
  ASSERT_GT(port, 0);
  const test::TempFolder hostFolder;
  const test::TempFolder remoteFolder;
  Machine host("host", port, hostFolder);
  ASSERT_TRUE(host.Started());
  ASSERT_TRUE(host.Listening()) << Tail(host.Errors());
  Machine remote("remote", port, remoteFolder);
  ASSERT_TRUE(remote.Started());
  const int remoteEnd = remote.Finished();
  const int hostEnd = host.Finished();
  const std::string remoteErrors = remote.Errors();
  const std::string hostErrors = host.Errors();
  ASSERT_EQ(remoteEnd, 0) << Tail(remoteErrors);
  ASSERT_EQ(hostEnd, 0) << Tail(hostErrors);

  const std::vector<std::string> hostDigest = host.Digest();
  const std::vector<std::string> remoteDigest = remote.Digest();
  ASSERT_GT(hostDigest.size(), 100u) << "a whole game has many plays";
  EXPECT_NE(hostDigest.back().find(" final "), std::string::npos) << hostDigest.back();
  const std::size_t common = std::min(hostDigest.size(), remoteDigest.size());
  for (std::size_t i = 0; i < common; ++i) ASSERT_EQ(remoteDigest[i], hostDigest[i]) << "play " << i + 1;
  EXPECT_EQ(remoteDigest.size(), hostDigest.size());

  const auto sameLines = [](const std::vector<std::string>& hostLines, const std::vector<std::string>& remoteLines,
                            const char* what) {
    ASSERT_FALSE(hostLines.empty()) << what;
    const std::size_t shared = std::min(hostLines.size(), remoteLines.size());
    for (std::size_t i = 0; i < shared; ++i) EXPECT_EQ(remoteLines[i], hostLines[i]) << what << " line " << i + 1;
    EXPECT_EQ(remoteLines.size(), hostLines.size()) << what;
  };
  sameLines(host.Screen(), remote.Screen(), "game screen");
  sameLines(BoxTables(host.Box()), BoxTables(remote.Box()), "final box");
  sameLines(ClosingLine(host.Box()), ClosingLine(remote.Box()), "final box's closing line");

  const std::vector<std::string> hostResult = host.Result();
  const std::vector<std::string> remoteResult = remote.Result();
  EXPECT_TRUE(Has(hostResult, "team choice: Opponent coach ")) << Tail(hostErrors);
  EXPECT_TRUE(Has(remoteResult, "final box shown")) << Tail(remoteErrors);
  EXPECT_TRUE(Has(hostResult, "chat line: ") && Has(hostResult, ">Thanks, and good luck to you")) << Tail(hostErrors);
  EXPECT_TRUE(Has(remoteResult, ">Good luck from the host")) << Tail(remoteErrors);
  // Each line reads on the other machine under the name its writer saw.
  for (const char* text : {">Thanks, and good luck to you", ">Good luck from the host"}) {
    EXPECT_EQ(LineWith(hostResult, text), LineWith(remoteResult, text)) << text;
  }
}

}  // namespace
}  // namespace zephra::exchange
