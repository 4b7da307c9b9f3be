#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "support/files/temp_folder.h"

namespace zephra::exchange {
namespace {

// A seed whose stealing game has runners of both clubs stealing and caught
// stealing.
constexpr int kStealingSeed = 63;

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
  return std::ranges::any_of(lines, [&text](const std::string& line) { return line.find(text) != std::string::npos; });
}

// The first line holding `text`, empty when none does.
std::string LineWith(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& line : lines) {
    if (line.find(text) != std::string::npos) return line;
  }
  return {};
}

bool StartsWith(const std::string& line, std::string_view start) { return line.starts_with(start); }

// The box score as a person reads it: every line, trailing blanks gone,
// but for what the joining machine cannot show as the host does (the
// README lists it): the note of the outs when the winning run scored, the
// injury line, the fielders' poor plays (carried only with a player's
// record, when he bats), and the recap at the foot of the box, which each
// machine writes with its own draws; and the clock time each machine
// stamps on the box's closing line.
std::vector<std::string> BoxAsRead(const std::vector<std::string>& box) {
  std::vector<std::string> lines;
  for (std::string line : box) {
    line.erase(line.find_last_not_of(' ') + 1);
    if (line == "Recap") break;
    if (line.ends_with(" out when winning run scored") || StartsWith(line, "Injury: ") || StartsWith(line, "Poor-")) {
      continue;
    }
    if (line.find("     Time ") != std::string::npos) {
      const std::size_t open = line.find(" (");
      const std::size_t close = line.find(')', open == std::string::npos ? 0 : open);
      if (open != std::string::npos && close != std::string::npos) line = line.substr(0, open) + line.substr(close + 1);
    }
    lines.push_back(line);
  }
  return lines;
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

// One machine: the driver program on its own league copy, the screen off,
// its person following the script `word` names (none: the whole game).
class Machine {
 public:
  // `script`: empty for a whole game, else the driver's word for the game.
  Machine(const char* role, int port, int seed, std::string_view script, const test::TempFolder& folder)
      : out_(folder / "out") {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", env.value("ZEPHRA_SHOT").isEmpty() ? "offscreen" : env.value("QT_QPA_PLATFORM", "offscreen"));
    env.insert("ZEPHRA_ROOT", QString::fromStdString((folder / "drive").string()));
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    const QString driver = QCoreApplication::applicationDirPath() + "/zephra_two_instance_driver";
    QStringList arguments = {role,
                             QString::number(port),
                             QString::fromStdString((folder / "drive").string()),
                             QString::fromStdString(out_.string()),
                             QString::number(seed),
                             QString::number(kDriverDeadlineSeconds)};
    if (!script.empty()) arguments << QString::fromUtf8(script.data(), static_cast<qsizetype>(script.size()));
    process_.start(driver, arguments);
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
  // The game window's lineup cards and field labels at the end, the game's
  // box score early in the 3rd inning and the final box score's text.
  std::vector<std::string> Screen() const { return Lines(out_ / "screen.txt"); }
  std::vector<std::string> BoxOfThirdInning() const { return Lines(out_ / "box3.txt"); }
  std::vector<std::string> Box() const { return Lines(out_ / "box.txt"); }

 private:
  std::filesystem::path out_;
  QProcess process_;
};

std::string Tail(const std::string& text) { return text.size() > 6000 ? text.substr(text.size() - 6000) : text; }

void SameLines(const std::vector<std::string>& hostLines, const std::vector<std::string>& remoteLines, const char* what) {
  ASSERT_FALSE(hostLines.empty()) << what;
  const std::size_t shared = std::min(hostLines.size(), remoteLines.size());
  for (std::size_t i = 0; i < shared; ++i) EXPECT_EQ(remoteLines[i], hostLines[i]) << what << " line " << i + 1;
  EXPECT_EQ(remoteLines.size(), hostLines.size()) << what;
}

// What each machine wrote, read once both have ended.
struct MachineOutput {
  int End = -1;
  std::string Errors;
  std::vector<std::string> Digest, Result, Screen, BoxOfThirdInning, Box;
};

struct PlayedPair {
  MachineOutput Host, Remote;
};

MachineOutput Collect(Machine& machine) {
  MachineOutput out;
  out.End = machine.Finished();
  out.Errors = machine.Errors();
  out.Digest = machine.Digest();
  out.Result = machine.Result();
  out.Screen = machine.Screen();
  out.BoxOfThirdInning = machine.BoxOfThirdInning();
  out.Box = machine.Box();
  return out;
}

// Two programs play over 127.0.0.1: the host takes the call, gives the
// remote side 2 and sends the game; the remote leaves its roster, both
// answer every play box with its first call and every base-coach question
// "No", one chat line goes each way through the game window's "Chat"
// (exchange/two_instance/scripted_person.h). With the script "leaves" the
// host leaves its game window a few plays in and a second game follows;
// "okfirst" and "hurt" are short games of the driver's; "steals" and
// "twogames" as the tests below tell.
::testing::AssertionResult PlayScript(int seed, std::string_view script, PlayedPair& played) {
  const int port = FreePort();
  if (port <= 0) return ::testing::AssertionFailure() << "no free port";
  const test::TempFolder hostFolder;
  const test::TempFolder remoteFolder;
  Machine host("host", port, seed, script, hostFolder);
  if (!host.Started() || !host.Listening()) return ::testing::AssertionFailure() << Tail(host.Errors());
  Machine remote("remote", port, seed, script, remoteFolder);
  if (!remote.Started()) return ::testing::AssertionFailure() << "the remote did not start";
  played.Remote = Collect(remote);
  played.Host = Collect(host);
  if (played.Remote.End != 0) return ::testing::AssertionFailure() << "remote: " << Tail(played.Remote.Errors);
  if (played.Host.End != 0) return ::testing::AssertionFailure() << "host: " << Tail(played.Host.Errors);
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult PlayPair(int seed, bool leaves, PlayedPair& played) {
  return PlayScript(seed, leaves ? "leaves" : "", played);
}

// Neither machine told its person that a statistic of the game was lost.
void NoStatisticSkipped(const PlayedPair& p) {
  EXPECT_EQ(LineWith(p.Host.Result, "message: Statistics: "), "");
  EXPECT_EQ(LineWith(p.Remote.Result, "message: Statistics: "), "");
}

// After every play both wrote the same digest.
void SameDigests(const PlayedPair& p) {
  ASSERT_GT(p.Host.Digest.size(), 20u);
  const std::size_t common = std::min(p.Host.Digest.size(), p.Remote.Digest.size());
  for (std::size_t i = 0; i < common; ++i) ASSERT_EQ(p.Remote.Digest[i], p.Host.Digest[i]) << "play " << i + 1;
  EXPECT_EQ(p.Remote.Digest.size(), p.Host.Digest.size());
}

// A base-coach question of a chance play, as one machine's person
// answered it.
bool AnsweredChancePlay(const std::vector<std::string>& result) {
  return std::ranges::any_of(result, [](const std::string& line) {
    return line.starts_with("base coach: ") && (line.find(" dive?") != std::string::npos ||
                                                line.find("Attempt a Risky play?") != std::string::npos);
  });
}

// A seed and what its game holds: chance plays (a ball in play no runner
// is on, a fielder's dive or a risky play) fielded by each club, whose
// question each club's manager answers at his own machine, or an end on a
// walk-off.
struct SeededGame {
  int Seed;
  bool ChancePlaysOfBothClubs;
  bool WalkOff;
};

// The entry's name reads the case, not the bytes of the struct.
void PrintTo(const SeededGame& game, std::ostream* out) { *out << "seed " << game.Seed; }

class TwoInstanceGameTest : public ::testing::TestWithParam<SeededGame> {};

// A seeded game played to its end. After every play both machines wrote
// the same digest; at the end both show the same lineup cards and field
// labels and the same final box, every line a person reads but those the
// README says the joining machine cannot show; early in the 3rd inning the
// same box of the game so far; each machine's lineup card as wide as the
// other's; each chat line under its writer's name. At the remote's turn
// the host's box offers no call of its own and a key pressed there plays
// nothing, and once the game's first pitch is thrown the remote shows no
// welcome again.
TEST_P(TwoInstanceGameTest, PlaysToItsEndAndLooksTheSameOnBothMachines) {
  const SeededGame game = GetParam();
  PlayedPair p;
  ASSERT_TRUE(PlayPair(game.Seed, false, p));
  SameDigests(p);
  NoStatisticSkipped(p);
  EXPECT_NE(p.Host.Digest.back().find(" final "), std::string::npos) << p.Host.Digest.back();
  if (game.ChancePlaysOfBothClubs) {
    EXPECT_TRUE(AnsweredChancePlay(p.Host.Result)) << "the host's club fielded a chance play";
    EXPECT_TRUE(AnsweredChancePlay(p.Remote.Result)) << "the remote's club fielded a chance play";
  }
  if (game.WalkOff) {
    EXPECT_TRUE(Has(p.Host.Box, " out when winning run scored"));
  }

  SameLines(p.Host.Screen, p.Remote.Screen, "game screen");
  SameLines(BoxAsRead(p.Host.BoxOfThirdInning), BoxAsRead(p.Remote.BoxOfThirdInning), "box of the 3rd inning");
  SameLines(BoxAsRead(p.Host.Box), BoxAsRead(p.Remote.Box), "final box");
  EXPECT_FALSE(LineWith(p.Host.Result, "lineup cards:").empty());
  EXPECT_EQ(LineWith(p.Remote.Result, "lineup cards:"), LineWith(p.Host.Result, "lineup cards:"));

  EXPECT_TRUE(Has(p.Host.Result, "team choice: Opponent coach ")) << Tail(p.Host.Errors);
  EXPECT_TRUE(Has(p.Remote.Result, "final box shown")) << Tail(p.Remote.Errors);
  EXPECT_EQ(LineWith(p.Host.Result, "remote's turn:"), "remote's turn: host's call buttons enabled 0, its own call refused");
  EXPECT_FALSE(Has(p.Remote.Result, "welcome box shown"));
  EXPECT_FALSE(Has(p.Host.Result, "chat window did not open") || Has(p.Remote.Result, "chat window did not open"));
  EXPECT_TRUE(Has(p.Host.Result, "chat line: ") && Has(p.Host.Result, ">Thanks, and good luck to you")) << Tail(p.Host.Errors);
  EXPECT_TRUE(Has(p.Remote.Result, ">Good luck from the host")) << Tail(p.Remote.Errors);
  for (const char* text : {">Thanks, and good luck to you", ">Good luck from the host"}) {
    EXPECT_EQ(LineWith(p.Host.Result, text), LineWith(p.Remote.Result, text)) << text;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, TwoInstanceGameTest,
                         ::testing::Values(SeededGame{41, true, false}, SeededGame{53, true, false},
                                           SeededGame{57, true, false}, SeededGame{18, false, true}),
                         [](const ::testing::TestParamInfo<SeededGame>& info) {
                           return "Seed" + std::to_string(info.param.Seed);
                         });

// Both clubs' managers send a lone runner on first and throw over to him:
// runners of each club steal and are caught stealing, the host's club's
// three times. Both machines' final boxes hold the same lines of them, each
// with the runner's, the pitcher's and the catcher's counts as they stood,
// as of every other note, and no statistic of the game is lost.
TEST(TwoInstanceStealsTest, CaughtStealingAndStolenBaseLinesShowOnBothMachines) {
  PlayedPair p;
  ASSERT_TRUE(PlayScript(kStealingSeed, "steals", p));
  SameDigests(p);
  NoStatisticSkipped(p);
  const std::vector<std::string> host = BoxAsRead(p.Host.Box);
  const auto hasLine = [&host](std::string_view start, std::string_view holding) {
    return std::ranges::any_of(host, [&](const std::string& line) {
      return line.starts_with(start) && line.find(holding) != std::string::npos;
    });
  };
  EXPECT_TRUE(hasLine(" SB-HBC ", ") off "));
  EXPECT_TRUE(hasLine("    PNR ", ") off "));
  EXPECT_TRUE(hasLine(" CS-HBC ", ") by "));
  EXPECT_TRUE(hasLine("        ", ") by ")) << "the host's club's later runners caught";
  EXPECT_TRUE(hasLine("    PNR ", ") by "));
  SameLines(host, BoxAsRead(p.Remote.Box), "final box");
}

// The second game of the session puts the clubs on each other's sides: the
// host's manager is the first game's home manager, the remote's the first
// game's visiting one.
constexpr char kSecondGameHostManager[] = "Buck Halloran";
constexpr char kSecondGameRemoteManager[] = "Walt Brennan";

// Two games on one connection: the first played to its box, the second
// started by the host once both have closed it, each club now managed from
// the other machine. Each game starts with neither lineup ready: the
// remote's roster opens without "Opponent Is Ready!"; the host's "Ok" of
// the second game, pressed before the remote's, leaves him waiting, and
// play starts only once the remote's lineup has come. Each game window has
// its "Chat"; the first thing each person does in the second game is say a
// line, and both machines show each line under its writer's manager of the
// second game and that game's two managers above the lines, though the chat
// window stayed open from the first.
TEST(TwoInstanceSessionTest, TheSecondGameOfASessionHasItsChatOnBothMachines) {
  PlayedPair p;
  ASSERT_TRUE(PlayScript(41, "twogames", p));
  SameDigests(p);
  NoStatisticSkipped(p);
  const std::string earlyOk = LineWith(p.Host.Result, "game 2 host's Ok before the remote's: ");
  EXPECT_NE(earlyOk.find("...Waiting for opponents final starting lineup!"), std::string::npos) << earlyOk;
  EXPECT_TRUE(earlyOk.ends_with(", roster open, game not under way")) << earlyOk;
  for (const std::string game : {"game 1", "game 2"}) {
    EXPECT_EQ(LineWith(p.Host.Result, game + " host's Ok: "), game + " host's Ok: remote's Ok heard yes");
    EXPECT_EQ(LineWith(p.Remote.Result, game + " roster opens: "), game + " roster opens: ready label hidden");
  }
  for (const MachineOutput* machine : {&p.Host, &p.Remote}) {
    EXPECT_TRUE(Has(machine->Result, "first game's box closed")) << Tail(machine->Errors);
    EXPECT_TRUE(Has(machine->Result, "game 1 chat menu there"));
    EXPECT_TRUE(Has(machine->Result, "game 2 chat menu there")) << Tail(machine->Errors);
    EXPECT_FALSE(Has(machine->Result, "chat window did not open"));
  }
  EXPECT_EQ(std::ranges::count_if(p.Host.Result, [](const std::string& l) { return l.starts_with("team choice: "); }), 2);
  EXPECT_TRUE(Has(p.Host.Result, "team choice: Opponent coach Harbor City"));
  const auto firstName = [](std::string_view manager) { return std::string(manager.substr(0, manager.find(' '))); };
  const std::string hostLine = "chat line: " + firstName(kSecondGameHostManager) + ">Once more, good luck";
  const std::string remoteLine = "chat line: " + firstName(kSecondGameRemoteManager) + ">Same to you, host";
  for (const MachineOutput* machine : {&p.Host, &p.Remote}) {
    EXPECT_TRUE(Has(machine->Result, hostLine)) << hostLine << ": " << LineWith(machine->Result, ">Once more");
    EXPECT_TRUE(Has(machine->Result, remoteLine)) << remoteLine << ": " << LineWith(machine->Result, ">Same to you");
    for (const auto& [label, manager] : {std::pair{"chat ManagerName(1): ", kSecondGameHostManager},
                                         std::pair{"chat ManagerName(2): ", kSecondGameRemoteManager}}) {
      const std::string shown = LineWith(machine->Result, label);
      EXPECT_TRUE(StartsWith(shown, std::string(label) + manager + " ")) << shown;
    }
  }
}

// The host closes only its game window, by its frame, a few plays in: the
// remote reads "Your opponent has exited the program!" under the host's
// manager's name, and the host's end of the game ends the connection, which
// the remote is told of ("Disconnected!") with its game window still open,
// its Internet menu offering a new call; it closes its own game window as
// any game window closes, calls the host again without restarting, and the
// two play a second game whose every play both machines see alike.
TEST(TwoInstanceTest, AHostThatClosesItsGameWindowLeavesTheRemoteFreeToPlayAgain) {
  PlayedPair p;
  ASSERT_TRUE(PlayPair(186, true, p));
  SameDigests(p);
  NoStatisticSkipped(p);
  EXPECT_TRUE(Has(p.Host.Result, "host's game window closed")) << Tail(p.Host.Errors);
  const std::string notice = LineWith(p.Remote.Result, "chat line: Walt>Your opponent has exited the program!");
  EXPECT_FALSE(notice.empty()) << Tail(p.Remote.Errors);
  EXPECT_EQ(std::ranges::count(p.Remote.Result,
                               std::string("message: Disconnected!: You Are No Longer Connected To Your Opponent!")),
            1);
  EXPECT_EQ(LineWith(p.Remote.Result, "with its game window open: "),
            "with its game window open: Join Game Session enabled");
  EXPECT_TRUE(Has(p.Remote.Result, "remote's game window closed")) << Tail(p.Remote.Errors);
  EXPECT_TRUE(Has(p.Remote.Result, "Join Game Session enabled"));
  EXPECT_TRUE(Has(p.Remote.Result, "calls the host again: yes"));
  EXPECT_TRUE(Has(p.Host.Result, "Host Game Session enabled"));
  EXPECT_EQ(std::ranges::count_if(p.Host.Result, [](const std::string& l) { return l.starts_with("team choice: "); }), 2)
      << "a second game was started";
}

// The host presses "Ok" on its roster before the remote's lineup has come:
// it is told to wait, and the remote's "Ok" starts nothing on either
// machine; the host's open roster shows "   Opponent Is Ready!   " as soon
// as the remote's lineup is ready, and the host's second "Ok" starts the
// game, which both machines then see alike.
TEST(TwoInstanceTest, TheHostWhoseOkCameFirstIsToldItsOpponentIsReady) {
  PlayedPair p;
  ASSERT_TRUE(PlayScript(41, "okfirst", p));
  EXPECT_TRUE(Has(p.Host.Result, "...Waiting for opponents final starting lineup!")) << Tail(p.Host.Errors);
  EXPECT_EQ(LineWith(p.Host.Result, "host's Ok 1:"), "host's Ok 1: roster open, game not under way");
  EXPECT_EQ(LineWith(p.Host.Result, "ready label"), "ready label while the roster is open: shown \"   Opponent Is Ready!   \"");
  EXPECT_EQ(LineWith(p.Host.Result, "host's Ok 2:"), "host's Ok 2: roster closed, game under way");
  EXPECT_TRUE(LineWith(p.Host.Result, "host's Ok 3:").empty());
  SameDigests(p);
  NoStatisticSkipped(p);
}

// A batter of each club is hit by a pitch and hurt: the host's first, then
// the remote's. At his turn each manager clicks his hurt runner's label,
// which names him, and sends in a pinch runner from the Quick Pinch Runner
// window; the game goes on, both machines seeing every play alike.
TEST(TwoInstanceTest, AHurtRunnerOfEitherClubIsReplacedFromTheRunnersLabel) {
  PlayedPair p;
  ASSERT_TRUE(PlayScript(41, "hurt", p));
  SameDigests(p);
  NoStatisticSkipped(p);
  for (const MachineOutput* machine : {&p.Host, &p.Remote}) {
    for (const char* side : {"1", "2"}) {
      EXPECT_TRUE(Has(machine->Result, std::string("hurt runner of side ") + side + " on base 1: "))
          << side << Tail(machine->Errors);
    }
    EXPECT_TRUE(Has(machine->Result, "quick pinch runner: Double click player to run for ")) << Tail(machine->Errors);
    EXPECT_FALSE(Has(machine->Result, "message: Injured Runner!"));
  }
  const std::string hostRunner = LineWith(p.Host.Result, "hurt runner of side 1 on base 1: ");
  const std::string remoteRunner = LineWith(p.Remote.Result, "hurt runner of side 2 on base 1: ");
  for (const auto& [machine, seen] : {std::pair{&p.Host, hostRunner}, std::pair{&p.Remote, remoteRunner}}) {
    const std::string name = seen.substr(seen.find(": ") + 2);
    const std::string label = LineWith(machine->Result, "hurt runner's label: ");
    EXPECT_NE(label.find(name), std::string::npos) << label << " names " << name;
    const std::string after = LineWith(machine->Result, "runner on base 1 after the label's click: ");
    EXPECT_TRUE(after.ends_with(" for " + name)) << after;
  }
  EXPECT_TRUE(Has(p.Host.Result, "hurt runner of side 2 replaced"));
  EXPECT_TRUE(Has(p.Remote.Result, "hurt runner of side 1 replaced"));
}

// Under the warm-up rule each manager has a reliever of his club warm
// through Options > <club> Bullpen; then a pitcher of each club is hurt by
// the batter he hits, the host's first, then the remote's. At his club's
// call in the field each manager's "1 Pitch" is refused with "Missing a
// Pitcher!"; the pitcher's label on the field opens the Quick Bullpen
// window of his club, so does the warming reliever's row in the bullpen
// panel, and so does Options > <club> Bullpen, from which he brings in the
// first reliever it lists. The other machine takes the new pitcher with
// the side's lineup, and the game goes on, both machines seeing every play
// alike.
TEST(TwoInstanceTest, AHurtPitcherOfEitherClubIsReplacedThroughTheQuickBullpen) {
  PlayedPair p;
  ASSERT_TRUE(PlayScript(41, "pitchers", p));
  SameDigests(p);
  NoStatisticSkipped(p);
  for (const auto& [machine, side] : {std::pair{&p.Host, std::string("1")}, std::pair{&p.Remote, std::string("2")}}) {
    const std::string pitcher = "pitcher of side " + side + " ";
    EXPECT_TRUE(Has(machine->Result, "message: Warning!: Missing a Pitcher!")) << side << Tail(machine->Errors);
    const std::string menu = LineWith(machine->Result, "Options > ");
    ASSERT_TRUE(menu.ends_with(" Bullpen")) << menu << Tail(machine->Errors);
    EXPECT_EQ(LineWith(machine->Result, "quick bullpen: "), "quick bullpen: " + menu.substr(10));
    EXPECT_EQ(LineWith(machine->Result, "reliever of side "), "reliever of side " + side + " warming");
    EXPECT_EQ(LineWith(machine->Result, "bullpen panel: "), "bullpen panel: shown");
    for (const char* road : {"road 1 ", "road 2 "}) {
      EXPECT_EQ(LineWith(machine->Result, road), road + std::string("opened the Quick Bullpen; ") + pitcher + "nobody");
    }
    const std::string last = LineWith(machine->Result, "road 3 ");
    ASSERT_TRUE(last.starts_with("road 3 opened the Quick Bullpen; " + pitcher)) << last;
    const std::string reliever = last.substr(last.rfind(' ') + 1);
    EXPECT_NE(reliever, "nobody");
    EXPECT_TRUE(LineWith(machine->Result, "reliever chosen: ").starts_with("reliever chosen: " + reliever + ","));
    for (const MachineOutput* seen : {&p.Host, &p.Remote}) {
      EXPECT_TRUE(Has(seen->Result, pitcher + "hurt: ")) << side;
      EXPECT_EQ(LineWith(seen->Result, pitcher + "now: "), pitcher + "now: " + reliever);
    }
  }
}

}  // namespace
}  // namespace zephra::exchange
