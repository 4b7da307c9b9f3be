#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "season/autoplay/autoplay_run.h"
#include "store/league/schedule/schedule.h"
#include "store/basics/random.h"
#include "support/fixtures/data_tree_test.h"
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
      {"BaseballSetup.dat", {32500u, 0x31b6288cb216818full}},
      {"BaseballSounds2026.dat", {32500u, 0x6ef731b992a9ab5ull}},
      {"Seasons/Demo League/0328  28 Coral Point at Riverton.flm", {148000u, 0x7fd9f621a4431cc5ull}},
      {"Seasons/Demo League/0328  28 Fairhaven at Maple Crossing.flm", {166000u, 0xa3795bf28e8407bcull}},
      {"Seasons/Demo League/0328  28 Harbor City at Silver Lake.flm", {144000u, 0xf5d394114e9a9c78ull}},
      {"Seasons/Demo League/0328  28 Lakeport at Granite Springs.flm", {158000u, 0xcd0f2f08f6d45458ull}},
      {"Seasons/Demo League/0328  28 Northgate at Iron Hill.flm", {144000u, 0x930173ac0bd68940ull}},
      {"Seasons/Demo League/0328  28 Pine Ridge at Summit Bay.flm", {166000u, 0x8909d3c861279350ull}},
      {"Seasons/Demo League/0328  28 Red Mesa at Westbrook.flm", {170000u, 0x16cff4c5772acf74ull}},
      {"Seasons/Demo League/0328  28 Stone Haven at Eagle Rock.flm", {174000u, 0x56d396231910bdd7ull}},
      {"Seasons/Demo League/0329  29 Coral Point at Riverton.flm", {150000u, 0xdb9384a0554185ull}},
      {"Seasons/Demo League/0329  29 Fairhaven at Maple Crossing.flm", {160000u, 0x3d38e25194816f6full}},
      {"Seasons/Demo League/0329  29 Harbor City at Silver Lake.flm", {164000u, 0xfebe0193b91d533cull}},
      {"Seasons/Demo League/0329  29 Lakeport at Granite Springs.flm", {154000u, 0xfc4a88b8d6a4e04cull}},
      {"Seasons/Demo League/0329  29 Northgate at Iron Hill.flm", {198000u, 0x365443f20078048full}},
      {"Seasons/Demo League/0329  29 Pine Ridge at Summit Bay.flm", {166000u, 0x1ec0fa8507cbbeebull}},
      {"Seasons/Demo League/0329  29 Red Mesa at Westbrook.flm", {174000u, 0x12a1bb203302abaull}},
      {"Seasons/Demo League/0329  29 Stone Haven at Eagle Rock.flm", {192000u, 0x63e699ea47f29991ull}},
      {"Seasons/Demo League/0330  30 Coral Point at Riverton.flm", {166000u, 0x5ad1c00eced6736dull}},
      {"Seasons/Demo League/0330  30 Fairhaven at Maple Crossing.flm", {174000u, 0x8f9443ee9f41ef7aull}},
      {"Seasons/Demo League/0330  30 Harbor City at Silver Lake.flm", {174000u, 0x86ccfae77246354cull}},
      {"Seasons/Demo League/0330  30 Lakeport at Granite Springs.flm", {162000u, 0xdd1ba74b2effba4dull}},
      {"Seasons/Demo League/0330  30 Northgate at Iron Hill.flm", {162000u, 0xca692b48159027d9ull}},
      {"Seasons/Demo League/0330  30 Pine Ridge at Summit Bay.flm", {164000u, 0x7b7400bbc14e74e3ull}},
      {"Seasons/Demo League/0330  30 Red Mesa at Westbrook.flm", {154000u, 0xf3127ae031a3c038ull}},
      {"Seasons/Demo League/0330  30 Stone Haven at Eagle Rock.flm", {176000u, 0x2489de144a5f7328ull}},
      {"Seasons/Demo League/BBManager", {6400000u, 0x2b756a5f5de308b5ull}},
      {"Seasons/Demo League/BBPLAYER", {590400u, 0x2082d66bf8daeeb3ull}},
      {"Seasons/Demo League/BBPLAYER-Playoff", {246000u, 0xb138d074ec4ec5e5ull}},
      {"Seasons/Demo League/BBPLAYER2", {2460000u, 0xc1d7533be0404607ull}},
      {"Seasons/Demo League/BBPLAYOFFS", {150000u, 0xd0f30c8628a82a0bull}},
      {"Seasons/Demo League/BBPitchCounts", {196800u, 0x39a57897608c1d7aull}},
      {"Seasons/Demo League/BBPlayer3", {4920000u, 0x57701d1624124039ull}},
      {"Seasons/Demo League/BBRECORDS", {360000u, 0xeb4d6cb97634abaaull}},
      {"Seasons/Demo League/BBRULES", {30000u, 0xb350338cf958ea59ull}},
      {"Seasons/Demo League/BBSCORES", {24000u, 0xfd94cd519d5f239eull}},
      {"Seasons/Demo League/BBTICKER", {478500u, 0x5adde340554e1216ull}},
      {"Seasons/Demo League/BBTICKER2", {517500u, 0xf8f6f26fad35ddbcull}},
      {"Seasons/Demo League/BBTeamSounds", {1620000u, 0xf16e3b1b4ed497a5ull}},
      {"Seasons/Demo League/BBWL", {1920u, 0xe64e01cc9b4307d1ull}},
      {"Seasons/Demo League/BBnews", {1500u, 0x94929db0f5192f8cull}},
      {"Seasons/Demo League/BOX1.BOX", {180000u, 0xba07169ec60232e4ull}},
      {"Seasons/Demo League/BOX10.BOX", {180000u, 0x8337bf337a085f66ull}},
      {"Seasons/Demo League/BOX11.BOX", {180000u, 0xe482c3a94b008e3cull}},
      {"Seasons/Demo League/BOX12.BOX", {180000u, 0x275b8cdd2edcc26ull}},
      {"Seasons/Demo League/BOX13.BOX", {180000u, 0xb27ddbe57c067dcull}},
      {"Seasons/Demo League/BOX14.BOX", {180000u, 0xedcb3bb46494e8f0ull}},
      {"Seasons/Demo League/BOX15.BOX", {180000u, 0xb9c3844c38c4b893ull}},
      {"Seasons/Demo League/BOX16.BOX", {180000u, 0xb31ea0535ac42aaull}},
      {"Seasons/Demo League/BOX17.BOX", {180000u, 0x92b368e8f1021a5eull}},
      {"Seasons/Demo League/BOX18.BOX", {180000u, 0xdbf44d2edc88a2caull}},
      {"Seasons/Demo League/BOX19.BOX", {180000u, 0xf0122a4ab4160976ull}},
      {"Seasons/Demo League/BOX2.BOX", {180000u, 0x16dc1ddcac04d484ull}},
      {"Seasons/Demo League/BOX20.BOX", {180000u, 0xbbcf27bc3e30cdeull}},
      {"Seasons/Demo League/BOX21.BOX", {180000u, 0x3305ca010883dfa1ull}},
      {"Seasons/Demo League/BOX22.BOX", {180000u, 0x4f47f2a272988d47ull}},
      {"Seasons/Demo League/BOX23.BOX", {180000u, 0xd378d9a0ad590423ull}},
      {"Seasons/Demo League/BOX24.BOX", {180000u, 0xdfaf4dc65c88543ull}},
      {"Seasons/Demo League/BOX3.BOX", {180000u, 0x2051c7033863a9eaull}},
      {"Seasons/Demo League/BOX4.BOX", {180000u, 0xdeaca7665d76ea7cull}},
      {"Seasons/Demo League/BOX5.BOX", {180000u, 0xa582a2893cef3ffbull}},
      {"Seasons/Demo League/BOX6.BOX", {180000u, 0x720965abe6918751ull}},
      {"Seasons/Demo League/BOX7.BOX", {180000u, 0x504476f1cdfcaecfull}},
      {"Seasons/Demo League/BOX8.BOX", {180000u, 0xa6c093f69c675425ull}},
      {"Seasons/Demo League/BOX9.BOX", {180000u, 0x18e9ededba34fdb9ull}},
      {"Seasons/Demo League/BbLeaders", {30000u, 0x4f73216fdb412562ull}},
      {"Seasons/Demo League/BbTop", {30000u, 0x783efdd25c0b5aeeull}},
      {"Seasons/Demo League/DRAFTLOG", {60000u, 0x6b28f8b4ff675121ull}},
      {"Seasons/Demo League/Highlights", {8500u, 0x2bbe2913291a4b95ull}},
      {"Seasons/Demo League/SKED.SKD", {259200u, 0x290206ce16e471a5ull}},
      {"Seasons/Demo League/Teamdata", {240000u, 0x56783d41797319faull}},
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
