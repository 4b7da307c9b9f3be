#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "game/state.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/game_window_test.h"
#include "platform/playback/media_players.h"
#include "platform/qt/playback/qt_media_backend.h"
#include "platform/qt/playback/qt_media_players.h"
#include "platform/qt/qt_modal.h"
#include "platform/playback/waits.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/files/file_names.h"
#include "store/league/teams/league_teams.h"
#include "store/records/league/setup_record.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/files/raw_file.h"
#include "support/windows/roster_hints_seen.h"
#include "teams/windows/roster_window.h"

namespace zephra::gamescreen {
namespace {

namespace fs = std::filesystem;

constexpr int kVisitors = 1;
constexpr int kHome = 41;

// A tone of `tenths` of a second as a sound file, 8000 samples a second
// (the backend reads what a file holds, not its name's ending).
void WriteTone(const fs::path& file, std::uint32_t tenths = 1) {
  const std::uint32_t kSamples = 800 * tenths;
  std::ofstream out(file, std::ios::binary);
  const auto u32 = [&out](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  const auto u16 = [&out](std::uint16_t v) {
    out.put(static_cast<char>(v & 0xFF));
    out.put(static_cast<char>(v >> 8));
  };
  out << "RIFF";
  u32(36 + kSamples);
  out << "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(8000);
  u32(8000);
  u16(1);
  u16(8);
  out << "data";
  u32(kSamples);
  for (std::uint32_t i = 0; i < kSamples; ++i) {
    out.put(static_cast<char>(128 + static_cast<int>(90 * std::sin(i * 0.3))));
  }
}

// The program's players, counting the sounds the game asks for.
class CountedPlayers : public platform::MediaPlayers {
 public:
  explicit CountedPlayers(bool needsOutput) : real_(needsOutput) { platform::InstallMediaPlayers(this); }
  ~CountedPlayers() override { platform::InstallMediaPlayers(nullptr); }
  CountedPlayers(const CountedPlayers&) = delete;
  CountedPlayers& operator=(const CountedPlayers&) = delete;

  void SetFile(int player, std::string_view path) override {
    if (!path.empty()) Files.insert(std::string(path));
    real_.SetFile(player, path);
  }
  void SetVolume(int player, int volume) override { real_.SetVolume(player, volume); }
  int Volume(int player) const override { return real_.Volume(player); }
  std::string Status(int player) const override { return real_.Status(player); }
  void Pause(int player) override { real_.Pause(player); }
  double Position(int player) const override { return real_.Position(player); }
  double Duration(int player) const override { return real_.Duration(player); }

  std::set<std::string> Files;

 private:
  platform::QtMediaPlayers real_;
};

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class SoundEffectsGameWindowTest : public ProgramGameTest {
 protected:
  void ChooseSettings(store::SetupRecord& prefs) override {
    prefs.SoundEffectsOn = 1;
    prefs.Volume2 = 50;
    prefs.Volume3 = 50;
  }

  // Every sound effect the settings name, as a file of the sound folder.
  static void ShipSoundEffects() {
    const store::SoundSettingsRecord& prefs = store::SoundSettings();
    for (int effect = 0; effect <= 70; ++effect) {
      for (int slot = 0; slot <= 9; ++slot) {
        std::string name = prefs.SoundEffectFiles(effect, slot).Str();
        name.erase(name.find_last_not_of(' ') + 1);
        // The crowd's loop lasts while the first pitches are played.
        if (!name.empty()) WriteTone(store::Folders().SoundFolder / name, effect == 0 ? 100 : 1);
      }
    }
  }

  // Play > Exhibition, the computer's visitors at the user's home side:
  // the preferences as `choose` leaves them, "Play!", the home lineup by
  // the computer, "Ok", "Play Ball!" and the user's calls. True when
  // pitches were played.
  bool PlayTheFirstPitches(const std::function<void(QWidget*)>& choose = {}) {
    shell::BBMAIN main;
    main.resize(1024, 740);
    main.show();
    if (!QTest::qWaitForWindowExposed(&main)) return false;
    shell::ActivateBBMAIN();
    bool soundBoxOn = false;
    platform::ActOnNextModal([&](QWidget* choice) {
      auto* calendar = choice->findChild<QCalendarWidget*>("MonthView");
      const QDate april1(calendar->yearShown(), 4, 1);
      calendar->setSelectedDate(april1);
      emit calendar->clicked(april1);
      auto* visitors = choice->findChild<QListWidget*>("TEAMList(1)");
      auto* home = choice->findChild<QListWidget*>("TEAMList(2)");
      visitors->setCurrentRow(Row(visitors, kVisitors));
      home->setCurrentRow(Row(home, kHome));
      platform::ActOnNextModal([&](QWidget* preferences) {
        soundBoxOn = preferences->findChild<QCheckBox*>("SoundEffectsMasterControlCheck")->isChecked();
        preferences->findChild<QRadioButton*>("COMPUTEROption(1)")->setChecked(true);
        preferences->findChild<QRadioButton*>("HUMANOption(2)")->setChecked(true);
        if (choose) choose(preferences);
        platform::ActOnNextModal([&](QWidget* roster) {
          dialogs_.yesNoAnswers.assign(12, true);
          roster->findChild<QPushButton*>("ComputerCommand")->click();
          roster->findChild<QPushButton*>("Command1")->click();
          if (roster->isVisible()) roster->hide();
        });
        preferences->findChild<QPushButton*>("Command1")->click();
      });
      choice->findChild<QPushButton*>("PlayCommand")->click();
    });
    main.findChild<QAction*>("EXHIBTIONGAME")->trigger();
    EXPECT_TRUE(soundBoxOn);

    BBPLAYGAME* window = BBPLAYGAME::Instance();
    if (window == nullptr || !game::Game().GameUnderWay || !QTest::qWaitForWindowExposed(window)) return false;
    // The game's pauses between plays are not waited out.
    platform::ZeroWaiter noPauses;
    platform::InstallWaiter(&noPauses);
    window->findChild<QPushButton*>("PregameCommand")->click();
    QApplication::processEvents();
    auto* first = window->findChild<QPushButton*>("Command2(1)");
    const game::GameCounts& c = game::Game().Counts;
    int changes = 0;
    for (int call = 0; call < 6; ++call) {
      if (!QTest::qWaitFor([first] { return first->isVisible() && first->isEnabled(); }, 5000)) break;
      const auto before = std::make_tuple(c.Balls, c.Strikes, c.Outs, c.Inning);
      first->click();
      QApplication::processEvents();
      changes += std::make_tuple(c.Balls, c.Strikes, c.Outs, c.Inning) != before ? 1 : 0;
    }
    platform::InstallWaiter(nullptr);
    return changes > 0;
  }
};

// A game with "Sound Effects" on, through the program's Qt players on a
// machine with no sound server: nothing ends the game, the sounds are asked
// for, and what is not heard is said once.
TEST_F(SoundEffectsGameWindowTest, TheProgramsPlayersOnAMachineWithoutSoundKeepTheGameGoing) {
  const bool noOutput = platform::MediaPlayerProblem(true) == "no sound output device";
  ::testing::internal::CaptureStderr();
  bool pitched = false;
  std::set<std::string> asked;
  {
    CountedPlayers players(true);
    pitched = PlayTheFirstPitches();
    asked = players.Files;
  }
  const std::string told = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(pitched);
  EXPECT_EQ(store::Setup().SoundEffectsOn, 1);
  EXPECT_FALSE(asked.empty());
  EXPECT_EQ(Count(told, "zephra: sounds are off: no sound output device"), noOutput ? 1 : 0) << told;
  EXPECT_LE(Count(told, "zephra: "), 1) << told;
}

// The same game with players made although no output is there, and every
// sound effect in the sound folder: Qt's backend plays them (to nowhere)
// while the game goes on, and nothing is wrong to tell.
TEST_F(SoundEffectsGameWindowTest, RealPlayersPlayTheGamesSoundsWhileItGoesOn) {
  ShipSoundEffects();
  ::testing::internal::CaptureStderr();
  bool pitched = false;
  bool crowdHeard = false;
  std::set<std::string> asked;
  {
    CountedPlayers players(false);
    pitched = PlayTheFirstPitches();
    // The crowd's loop plays, or is being opened again by the game.
    crowdHeard = players.Status(0) != "Stopped" || players.Status(1) != "Stopped";
    asked = players.Files;
  }
  const std::string told = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(pitched);
  EXPECT_TRUE(crowdHeard);
  EXPECT_TRUE(asked.contains((store::Folders().SoundFolder / "ZVQ Large Stadium Crowd.mp3").string()));
  EXPECT_EQ(Count(told, "zephra: "), 0) << told;
}

// "Sound Effects" unticked in the preferences that open before the game:
// the game is played without a sound asked for, and the setup file keeps
// the choice. The window's own saves on a change still wait for its "Play!"
// before the lineups stand.
TEST_F(SoundEffectsGameWindowTest, SoundEffectsUntickedBeforeTheGameAreOffForIt) {
  const fs::path setupFile = store::ResolveFileName(store::Folders().DataRoot, store::kSetupFile);
  std::string fileAfterChange;
  std::string fileBefore;
  bool pitched = false;
  std::set<std::string> asked;
  {
    CountedPlayers players(false);
    pitched = PlayTheFirstPitches([&](QWidget* preferences) {
      fileBefore = test::ReadRaw(setupFile);
      preferences->findChild<QCheckBox*>("SoundEffectsMasterControlCheck")->setChecked(false);
      auto* lob = preferences->findChild<QCheckBox*>("ScoreboardLOBCheck");
      lob->setChecked(!lob->isChecked());
      fileAfterChange = test::ReadRaw(setupFile);
    });
    asked = players.Files;
  }
  EXPECT_TRUE(pitched);
  EXPECT_TRUE(fileAfterChange == fileBefore) << "a change before the lineups stand waits for the button";
  EXPECT_EQ(store::Setup().SoundEffectsOn, 0);
  EXPECT_TRUE(asked.empty()) << *asked.begin();
  store::Setup().SoundEffectsOn = 1;
  store::LoadSetupFile();
  EXPECT_EQ(store::Setup().SoundEffectsOn, 0) << "the setup file keeps the choice";
}

}  // namespace
}  // namespace zephra::gamescreen
