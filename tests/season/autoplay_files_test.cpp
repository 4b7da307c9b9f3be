#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "season/autoplay_run.h"
#include "store/league/schedule.h"
#include "store/random.h"
#include "support/data_tree_test.h"
#include "support/demo_league.h"
#include "support/fixed_clock.h"
#include "support/season_fidelity.h"

namespace zephra::season {
namespace {

namespace fs = std::filesystem;

constexpr int kGames = 24;
constexpr std::uint64_t kSeed = 77;

// A file's length and a 64-bit FNV-1a hash of its bytes.
struct FileDigest {
  std::uint64_t Size = 0;
  std::uint64_t Hash = 0;
  bool operator==(const FileDigest&) const = default;
};

FileDigest DigestOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : bytes) {
    hash ^= static_cast<std::uint8_t>(c);
    hash *= 0x100000001b3ULL;
  }
  return {bytes.size(), hash};
}

// Every file under `root`, by its path from there.
std::map<std::string, FileDigest> DigestTree(const fs::path& root) {
  std::map<std::string, FileDigest> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) files[fs::relative(entry.path(), root).generic_string()] = DigestOf(entry.path());
  }
  return files;
}

// The table below written out, to paste back when a file's bytes change on purpose.
std::string AsTable(const std::map<std::string, FileDigest>& files) {
  std::ostringstream out;
  for (const auto& [name, d] : files) {
    out << "      {\"" << name << "\", {" << d.Size << "u, 0x" << std::hex << d.Hash << std::dec << "ull}},\n";
  }
  return out.str();
}

class AutoplayFilesTest : public test::DataTreeTest {};

// The demo league's first days autoplayed from one seed, every file a posted
// game can write turned on, leave every file of the data folder with the
// bytes recorded here: a faster way of writing them may not change one.
TEST_F(AutoplayFilesTest, ASeededRunWritesTheRecordedBytes) {
  const test::FixedClock clock(2021, 6, 1);
  test::ResetProgramState();
  test::OpenShippedDemoLeague(drive_, fs::file_time_type{});
  store::LoadSchedule();
  ASSERT_EQ(test::MarkComputerGames(kGames), kGames);
  store::SeedRandom(kSeed);
  StartRun();

  const std::map<std::string, FileDigest> expected = {
      {"BBRECORDS", {360000u, 0xeb4d6cb97634abaaull}},
      {"BaseballSetup.dat", {28304u, 0x9a056947728f3d9full}},
      {"BaseballSounds2026.dat", {28401u, 0x7d996f6b62708c1full}},
      {"Seasons/Demo League/0328  28 Coral Point at Riverton.flm", {153927u, 0xbaaa3dc2340bd6d6ull}},
      {"Seasons/Demo League/0328  28 Fairhaven at Maple Crossing.flm", {165927u, 0x84355551790ad085ull}},
      {"Seasons/Demo League/0328  28 Harbor City at Silver Lake.flm", {133927u, 0xff92bd2f097be8e7ull}},
      {"Seasons/Demo League/0328  28 Lakeport at Granite Springs.flm", {149927u, 0x299bcdc8a14f255full}},
      {"Seasons/Demo League/0328  28 Northgate at Iron Hill.flm", {141927u, 0xb7b453abf311270cull}},
      {"Seasons/Demo League/0328  28 Pine Ridge at Summit Bay.flm", {167927u, 0x18405a0a3d02b599ull}},
      {"Seasons/Demo League/0328  28 Red Mesa at Westbrook.flm", {165927u, 0x453a301caa6dea80ull}},
      {"Seasons/Demo League/0328  28 Stone Haven at Eagle Rock.flm", {175927u, 0x57851f7735c1ab14ull}},
      {"Seasons/Demo League/0329  29 Coral Point at Riverton.flm", {147927u, 0xb6d8d47d9f830b01ull}},
      {"Seasons/Demo League/0329  29 Fairhaven at Maple Crossing.flm", {151927u, 0x11fb518759bcec27ull}},
      {"Seasons/Demo League/0329  29 Harbor City at Silver Lake.flm", {145927u, 0x6f9d4bd48c535ea0ull}},
      {"Seasons/Demo League/0329  29 Lakeport at Granite Springs.flm", {143927u, 0x763fb8924d5ab3ffull}},
      {"Seasons/Demo League/0329  29 Northgate at Iron Hill.flm", {139927u, 0xbe856f9db12e7a5eull}},
      {"Seasons/Demo League/0329  29 Pine Ridge at Summit Bay.flm", {227927u, 0x5d4720785ac44849ull}},
      {"Seasons/Demo League/0329  29 Red Mesa at Westbrook.flm", {123927u, 0xe319dce93f4deaaaull}},
      {"Seasons/Demo League/0329  29 Stone Haven at Eagle Rock.flm", {147927u, 0x1d671ffc2a798d8full}},
      {"Seasons/Demo League/0330  30 Coral Point at Riverton.flm", {121927u, 0xc2f567bae5c601ull}},
      {"Seasons/Demo League/0330  30 Fairhaven at Maple Crossing.flm", {155927u, 0x203ab5fd1c740a1ull}},
      {"Seasons/Demo League/0330  30 Harbor City at Silver Lake.flm", {129927u, 0x263588e410300f4bull}},
      {"Seasons/Demo League/0330  30 Lakeport at Granite Springs.flm", {149927u, 0x26e89e11476ed87dull}},
      {"Seasons/Demo League/0330  30 Northgate at Iron Hill.flm", {151927u, 0xa73a44c75f93e2d9ull}},
      {"Seasons/Demo League/0330  30 Pine Ridge at Summit Bay.flm", {149927u, 0x19237f5b6301566bull}},
      {"Seasons/Demo League/0330  30 Red Mesa at Westbrook.flm", {153927u, 0x4c3994a507a287a3ull}},
      {"Seasons/Demo League/0330  30 Stone Haven at Eagle Rock.flm", {151927u, 0x4c2bf8ad6cb27e65ull}},
      {"Seasons/Demo League/BBManager", {6399323u, 0x900683ee19000f9full}},
      {"Seasons/Demo League/BBPLAYER", {576000u, 0x7cf1bad49c9fb6ebull}},
      {"Seasons/Demo League/BBPLAYER-Playoff", {240000u, 0xe01f618c1473a125ull}},
      {"Seasons/Demo League/BBPLAYER2", {2400000u, 0x5de6142532302242ull}},
      {"Seasons/Demo League/BBPLAYOFFS", {142228u, 0x91a1a62cf4fd23bbull}},
      {"Seasons/Demo League/BBPitchCounts", {192000u, 0x71809ed0a2d5f78bull}},
      {"Seasons/Demo League/BBPlayer3", {4800000u, 0x21e91fd1b320beddull}},
      {"Seasons/Demo League/BBRECORDS", {360000u, 0xeb4d6cb97634abaaull}},
      {"Seasons/Demo League/BBRULES", {3922u, 0x5b264770addabbc1ull}},
      {"Seasons/Demo League/BBSCORES", {23744u, 0x5755bb1601f49e51ull}},
      {"Seasons/Demo League/BBTICKER", {459193u, 0xe79c870ff69ddf2eull}},
      {"Seasons/Demo League/BBTICKER2", {439693u, 0xe0a56c92138c9b1cull}},
      {"Seasons/Demo League/BBTeamSounds", {1605501u, 0x28550b8b17148d6full}},
      {"Seasons/Demo League/BBWL", {1912u, 0x27da1395619c22bfull}},
      {"Seasons/Demo League/BBnews", {671u, 0x51c0c9cf430054dbull}},
      {"Seasons/Demo League/BOX1.BOX", {180000u, 0x181b995fafc28494ull}},
      {"Seasons/Demo League/BOX10.BOX", {180000u, 0xe92cae01ac22cb59ull}},
      {"Seasons/Demo League/BOX11.BOX", {180000u, 0x2184df245818d62aull}},
      {"Seasons/Demo League/BOX12.BOX", {180000u, 0x7aa32b08b3fa888ull}},
      {"Seasons/Demo League/BOX13.BOX", {180000u, 0x134b3107301fd11cull}},
      {"Seasons/Demo League/BOX14.BOX", {180000u, 0x22f258bae445f429ull}},
      {"Seasons/Demo League/BOX15.BOX", {180000u, 0xbc7f14ea850beaefull}},
      {"Seasons/Demo League/BOX16.BOX", {180000u, 0x13089c1c814b5720ull}},
      {"Seasons/Demo League/BOX17.BOX", {180000u, 0x9cf537f4922c6992ull}},
      {"Seasons/Demo League/BOX18.BOX", {180000u, 0xac0efe4242e6f68bull}},
      {"Seasons/Demo League/BOX19.BOX", {180000u, 0xd941245453a475adull}},
      {"Seasons/Demo League/BOX2.BOX", {180000u, 0x6ef3b907a6fdb4ddull}},
      {"Seasons/Demo League/BOX20.BOX", {180000u, 0xbc9c795d140fac80ull}},
      {"Seasons/Demo League/BOX21.BOX", {180000u, 0xfa6ba302506d649full}},
      {"Seasons/Demo League/BOX22.BOX", {180000u, 0x70212c2fb5997246ull}},
      {"Seasons/Demo League/BOX23.BOX", {180000u, 0x490ecb48eec89d34ull}},
      {"Seasons/Demo League/BOX24.BOX", {180000u, 0x6f11d80dbbb4c4edull}},
      {"Seasons/Demo League/BOX3.BOX", {180000u, 0xfd190c68ece47329ull}},
      {"Seasons/Demo League/BOX4.BOX", {180000u, 0x34215c06058b0c2eull}},
      {"Seasons/Demo League/BOX5.BOX", {180000u, 0x67e89c6c695e4b88ull}},
      {"Seasons/Demo League/BOX6.BOX", {180000u, 0xa32d6c2b7ce79311ull}},
      {"Seasons/Demo League/BOX7.BOX", {180000u, 0x1b2c04c0f8c32c40ull}},
      {"Seasons/Demo League/BOX8.BOX", {180000u, 0xfa39deee84cde0a0ull}},
      {"Seasons/Demo League/BOX9.BOX", {180000u, 0x983ca2166c188812ull}},
      {"Seasons/Demo League/BbLeaders", {10231u, 0x48ee0cc9a5ab71dull}},
      {"Seasons/Demo League/BbTop", {28831u, 0xd0bd691cb1f3d060ull}},
      {"Seasons/Demo League/DRAFTLOG", {51842u, 0xc6fd07c5b111ecc7ull}},
      {"Seasons/Demo League/Highlights", {10018u, 0x494e2159c12c30a0ull}},
      {"Seasons/Demo League/SKED.SKD", {259200u, 0x9a14f0ff92a07426ull}},
      {"Seasons/Demo League/Teamdata", {240000u, 0x7247a169f07a7698ull}},
      {"Seasons/Demo League/TempZVQ.txt", {0u, 0xcbf29ce484222325ull}},
  };
  const std::map<std::string, FileDigest> actual = DigestTree(DataRoot());
  for (const auto& [name, digest] : expected) {
    const auto found = actual.find(name);
    if (found == actual.end()) {
      ADD_FAILURE() << name << " was not written";
    } else {
      EXPECT_EQ(found->second.Size, digest.Size) << name;
      EXPECT_EQ(found->second.Hash, digest.Hash) << name;
    }
  }
  for (const auto& [name, digest] : actual) EXPECT_TRUE(expected.contains(name)) << name << " is new";
  if (HasFailure()) std::printf("The files as written:\n%s", AsTable(actual).c_str());
}

}  // namespace
}  // namespace zephra::season
