#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "platform/qt/playback/qt_media_backend.h"
#include "platform/qt/playback/qt_media_players.h"
#include "support/files/temp_folder.h"

namespace zephra::platform {
namespace {

namespace fs = std::filesystem;

// A quarter second of a 440 Hz tone, 8-bit mono at 8000 Hz.
void WriteTone(const fs::path& file) {
  constexpr std::uint32_t kSamples = 2000;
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
    out.put(static_cast<char>(128 + static_cast<int>(100 * std::sin(i * 2 * 3.14159265 * 440 / 8000))));
  }
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class QtMediaPlayersTest : public ::testing::Test {
 protected:
  test::TempFolder temp_;
  const fs::path folder_ = temp_.Path();
};

// With the GStreamer elements this machine's setup installs, a player is
// made and plays a sound to its end, whether or not a sound output is
// there (the sound then goes nowhere).
TEST_F(QtMediaPlayersTest, ASoundPlaysToItsEndOnThisMachinesBackend) {
  EXPECT_EQ(MissingGStreamerElements(), "");
  const fs::path tone = folder_ / "tone.wav";
  WriteTone(tone);
  QtMediaPlayers players(false);
  players.SetVolume(3, 50);
  ::testing::internal::CaptureStderr();
  players.SetFile(3, tone.string());
  const bool started = QTest::qWaitFor([&] { return players.Status(3) == "Playing"; }, 5000);
  const bool ended = QTest::qWaitFor([&] { return players.Status(3) == "Stopped"; }, 5000);
  const std::string told = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(started);
  EXPECT_TRUE(ended);
  EXPECT_EQ(players.Volume(3), 50);
  EXPECT_EQ(Count(told, "zephra:"), 0) << told;
}

// Files that cannot be played leave the player silent, and the first of
// them is named once on the error stream.
TEST_F(QtMediaPlayersTest, AMissingOrBrokenFileIsSkippedAndToldOnce) {
  const fs::path broken = folder_ / "broken.mp3";
  std::ofstream(broken) << "not a sound at all, only words";
  QtMediaPlayers players(false);
  ::testing::internal::CaptureStderr();
  players.SetFile(0, (folder_ / "ZVQ Large Stadium Crowd.mp3").string());
  EXPECT_EQ(players.Status(0), "Stopped");
  players.SetFile(1, broken.string());
  QTest::qWait(1500);
  players.SetFile(0, (folder_ / "missing too.wav").string());
  const std::string told = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(players.Status(0), "Stopped");
  EXPECT_NE(players.Status(1), "Playing");
  EXPECT_EQ(Count(told, "zephra:"), 1) << told;
  EXPECT_EQ(Count(told, "ZVQ Large Stadium Crowd.mp3 is missing"), 1) << told;
}

// The machine of a fresh install before the setup named the GStreamer
// plugins: Qt's backend made a player of elements that were not there and
// the program ended. Now the players stay silent and say why once. Run in
// a process of its own, whose GStreamer sees its core elements only.
TEST_F(QtMediaPlayersTest, WithoutGStreamersPluginsThePlayersStaySilentAndSaySoOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const fs::path core = folder_ / "core-plugins";
  fs::create_directories(core);
  const fs::path elements = "/usr/lib/x86_64-linux-gnu/gstreamer-1.0/libgstcoreelements.so";
  if (!fs::exists(elements)) GTEST_SKIP() << "no GStreamer core elements at " << elements;
  fs::copy_file(elements, core / elements.filename());
  const fs::path tone = folder_ / "tone.wav";
  WriteTone(tone);
  ::setenv("GST_PLUGIN_SYSTEM_PATH_1_0", core.c_str(), 1);
  ::setenv("GST_PLUGIN_PATH_1_0", core.c_str(), 1);
  ::setenv("GST_REGISTRY_1_0", (folder_ / "registry.bin").c_str(), 1);
  const fs::path folder = folder_;
  const auto silent = [&tone, &folder] {
    ::testing::internal::CaptureStderr();
    std::string status;
    {
      QtMediaPlayers players(false);
      for (int player = 0; player < kMediaPlayerCount; ++player) players.SetFile(player, tone.string());
      QTest::qWait(200);
      status = players.Status(0);
    }
    const std::string told = ::testing::internal::GetCapturedStderr();
    fs::remove_all(folder);
    std::cerr << "told " << Count(told, "zephra: sounds are off: GStreamer lacks ") << ", naming autoaudiosink "
              << Count(told, "autoaudiosink") << ", status " << status << '\n';
    std::exit(0);
  };
  EXPECT_EXIT(silent(), ::testing::ExitedWithCode(0), "told 1, naming autoaudiosink 1, status Stopped");
  ::unsetenv("GST_PLUGIN_SYSTEM_PATH_1_0");
  ::unsetenv("GST_PLUGIN_PATH_1_0");
  ::unsetenv("GST_REGISTRY_1_0");
}

}  // namespace
}  // namespace zephra::platform
