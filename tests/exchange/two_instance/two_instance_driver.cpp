// One machine of an internet game between two programs on this computer:
//   zephra_two_instance_driver host|remote <port> <drive> <out> <seed> <deadline seconds> [leaves|okfirst|hurt|pitchers|steals|twogames]
// The program runs on its own copy of the demo league under <drive>, on
// the real TCP layer over 127.0.0.1, with a scripted person at the screen
// (exchange/two_instance/scripted_person.h); with "leaves" the host leaves
// its game and a second is played, with "okfirst" the host leaves its
// roster before the remote's lineup is ready, with "hurt" a batter of each
// club is hit and hurt, with "pitchers" a pitcher of each club is hurt
// under the warm-up rule,
// with "steals" both clubs steal and throw over, with
// "twogames" a second game follows the first one's box. Ends 0 when the
// game was played to its box score (or the second or short game to its
// plays), 2 when the deadline passed
// first.
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "exchange/internet/connection_steps.h"
#include "exchange/internet/dispatch.h"
#include "exchange/internet_play/dispatch.h"
#include "exchange/two_instance/scripted_person.h"
#include "exchange/two_instance/tapped_tcp_peer.h"
#include "gamescreen/windows/game_window_test.h"
#include "platform/dialogs.h"
#include "platform/files/zip.h"
#include "platform/fonts.h"
#include "platform/libraries/libzip_zip.h"
#include "platform/playback/media_players.h"
#include "platform/playback/one_shot_sound.h"
#include "platform/qt/network/qt_tcp_peer.h"
#include "platform/qt/playback/qt_media_players.h"
#include "platform/qt/playback/qt_one_shot_sound.h"
#include "platform/qt/playback/qt_speech.h"
#include "platform/qt/services/qt_fonts.h"
#include "reports/windows/stat_report_window.h"
#include "shell/service_install.h"
#include "shell/windows/main_window.h"
#include "shell/windows/program_application.h"
#include "store/basics/random.h"
#include "store/league/league_tables.h"
#include "store/setup/setup_file.h"
#include "store/setup/shipped_files.h"
#include "store/setup/setup_state.h"
#include "support/windows/roster_hints_seen.h"
#include "support/source_folders.h"

namespace {

using zephra::test::Person;
using zephra::test::ScriptedPerson;

// Nobody reads a box: messages are noted, every question is answered Yes.
class NotingDialogs : public zephra::platform::Dialogs {
 public:
  void ShowMessage(std::string_view text, std::string_view title) override {
    Person().Note("message: " + std::string(title) + ": " + std::string(text));
  }
  bool AskYesNo(std::string_view text, std::string_view title) override {
    Person().Note("question: " + std::string(title) + ": " + std::string(text));
    return true;
  }
  std::optional<std::string> AskText(std::string_view prompt, std::string_view title, std::string_view) override {
    Person().Note("text asked: " + std::string(title) + ": " + std::string(prompt));
    return std::nullopt;
  }
};

bool Is(std::string_view message, std::string_view tag) {
  return message.starts_with(tag) && message.size() > tag.size() && message[tag.size()] == ' ';
}

// After every play the host sends the game's state: the host's digest is
// written as it sends it, the remote's once it has taken it in; the last
// ones as the game ends.
std::unique_ptr<zephra::platform::TcpPeer> MakeHostPeer() {
  return std::make_unique<zephra::test::TappedTcpPeer>(
      zephra::platform::MakeQtTcpPeer(),
      [](std::string_view m) {
        if (Is(m, "UPDATE")) Person().WriteDigest("play");
        if (Is(m, "GAMEDONE")) Person().WriteDigest("final");
      },
      nullptr);
}

std::unique_ptr<zephra::platform::TcpPeer> MakeRemotePeer() {
  return std::make_unique<zephra::test::TappedTcpPeer>(zephra::platform::MakeQtTcpPeer(), nullptr,
                                                       [](std::string_view m) {
                                                         Person().Heard();
                                                         if (Is(m, "UPDATE")) Person().WriteDigest("play");
                                                       });
}

// The remote's game ends before its box shows.
void TapRemoteGameEnd() {
  zephra::exchange::MessageDispatchTable().PassEnded = [](zephra::exchange::Role role,
                                                          std::optional<zephra::exchange::Tag> last, bool done) {
    if (role == zephra::exchange::Role::Remote && done) Person().WriteDigest("final");
    zephra::exchange::PassEnded(role, last, done);
  };
}

// The host counts the remote's "OK", its lineup ready, in each game.
void TapRemoteReady() {
  static zephra::exchange::MessageHandler (*const kept)(zephra::exchange::Role, zephra::exchange::Tag) =
      zephra::exchange::MessageDispatchTable().Handler;
  zephra::exchange::MessageDispatchTable().Handler = [](zephra::exchange::Role role,
                                                        zephra::exchange::Tag tag) -> zephra::exchange::MessageHandler {
    if (role != zephra::exchange::Role::Host || tag != zephra::exchange::Tag::Ok) return kept(role, tag);
    return [](std::span<const char> message) {
      Person().HeardOk();
      return kept(zephra::exchange::Role::Host, zephra::exchange::Tag::Ok)(message);
    };
  };
}

ScriptedPerson::Script ScriptNamed(std::string_view word) {
  static constexpr std::pair<std::string_view, ScriptedPerson::Script> kScripts[] = {
      {"leaves", ScriptedPerson::Script::HostLeaves},
      {"okfirst", ScriptedPerson::Script::HostOkFirst},
      {"hurt", ScriptedPerson::Script::HurtRunners},
      {"pitchers", ScriptedPerson::Script::HurtPitchers},
      {"steals", ScriptedPerson::Script::Steals},
      {"twogames", ScriptedPerson::Script::TwoGames}};
  for (const auto& [name, script] : kScripts) {
    if (word == name) return script;
  }
  return ScriptedPerson::Script::WholeGame;
}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace zephra;
  if (argc != 7 && argc != 8) return 64;
  const bool host = std::string(argv[1]) == "host";
  const int port = std::atoi(argv[2]);
  const std::filesystem::path drive = argv[3];
  const std::filesystem::path out = argv[4];
  setenv("ZEPHRA_ROOT", drive.c_str(), 1);
  std::filesystem::create_directories(out);

  shell::ProgramApplication app(argc, argv);
  shell::InstallServices();
  const auto script = argc == 8 ? ScriptNamed(argv[7]) : ScriptedPerson::Script::WholeGame;
  test::MakePerson(host ? ScriptedPerson::Role::Host : ScriptedPerson::Role::Remote, script, port, out);
  NotingDialogs dialogs;
  platform::InstallDialogs(&dialogs);
  platform::LibzipZip zip;
  platform::InstallZip(&zip);
  platform::QtFontCatalog fonts;
  platform::InstallFontCatalog(&fonts);
  // The sound and speech layers are the program's own, with or without a
  // sound server.
  platform::QtMediaPlayers mediaPlayers;
  platform::QtSpeech speech;
  platform::QtOneShotSound oneShotSound;
  platform::InstallMediaPlayers(&mediaPlayers);
  platform::InstallSpeech(&speech);
  platform::InstallOneShotSound(&oneShotSound);
  platform::InstallTcpPeerFactory(host ? MakeHostPeer : MakeRemotePeer);
  reports::StatReportWindowDisplay reportWindow;

  gamescreen::StartProgramOnDemoLeague(drive);
  // As at a real start, the shipped park pictures are in the data tree.
  store::InstallShippedPictures(test::ShippedDataFolder() / "pictures");
  test::MarkRosterHintsSeen();
  // The hurt-pitchers game is played with the league's warm-up rule, so
  // a warming reliever shows in the game window's bullpen panel.
  if (script == ScriptedPerson::Script::HurtPitchers) store::League().LeagueRules.BullpenWarmUp = 1;
  store::SetupRecord& prefs = store::Setup();
  prefs.GameWindowEditionSeen = 2026;
  prefs.GameScreenEditionSeen = 2026;
  prefs.PlaySpeed = 0;
  prefs.BoxScoreExtraOption = 1;
  prefs.ScreenName.Set(host ? "Host" : "Visitor");
  store::SaveSetupFile();
  store::SeedRandom(static_cast<std::uint64_t>(std::atoll(argv[5])));

  shell::BBMAIN main;
  main.resize(1200, 900);
  main.show();
  shell::ActivateBBMAIN();
  if (host) {
    TapRemoteReady();
    if (!exchange::ListenForCalls(port)) return 3;
    // The remote starts once this has been read.
    std::cout << "listening" << std::endl;
    main.findChild<QAction*>("HOSTGAME")->trigger();
  } else {
    TapRemoteGameEnd();
    if (!exchange::CallHost("Visitor", "127.0.0.1", port)) return 3;
  }
  QTimer::singleShot(std::atoi(argv[6]) * 1000, [] { Person().GiveUp(); });
  Person().Start();
  return app.exec();
}
