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
      {"Seasons/Demo League/0328  28 Harbor City at Silver Lake.flm", {181927u, 0x55fec6a6ef8e8812ull}},
      {"Seasons/Demo League/0328  28 Lakeport at Granite Springs.flm", {253927u, 0x4c82f15d48884c3eull}},
      {"Seasons/Demo League/0328  28 Northgate at Iron Hill.flm", {149927u, 0x4dc6bece0b92aea3ull}},
      {"Seasons/Demo League/0328  28 Pine Ridge at Summit Bay.flm", {147927u, 0xcdc99e61f6735606ull}},
      {"Seasons/Demo League/0328  28 Red Mesa at Westbrook.flm", {157927u, 0xd471fcd52c716feaull}},
      {"Seasons/Demo League/0328  28 Stone Haven at Eagle Rock.flm", {175927u, 0x57851f7735c1ab14ull}},
      {"Seasons/Demo League/0329  29 Coral Point at Riverton.flm", {165927u, 0xd09e81e457b01445ull}},
      {"Seasons/Demo League/0329  29 Fairhaven at Maple Crossing.flm", {155927u, 0xfdfdf6d7d42616b7ull}},
      {"Seasons/Demo League/0329  29 Harbor City at Silver Lake.flm", {159927u, 0x82e0be8c639c7498ull}},
      {"Seasons/Demo League/0329  29 Lakeport at Granite Springs.flm", {133927u, 0x2faaa75c1f9a6565ull}},
      {"Seasons/Demo League/0329  29 Northgate at Iron Hill.flm", {151927u, 0x92f7f2031e1de5aeull}},
      {"Seasons/Demo League/0329  29 Pine Ridge at Summit Bay.flm", {151927u, 0xe38e30c376e22202ull}},
      {"Seasons/Demo League/0329  29 Red Mesa at Westbrook.flm", {151927u, 0xd6082aa2f6764746ull}},
      {"Seasons/Demo League/0329  29 Stone Haven at Eagle Rock.flm", {187927u, 0x14e74f3588da94ccull}},
      {"Seasons/Demo League/0330  30 Coral Point at Riverton.flm", {149927u, 0x27d60fe99ed9ca27ull}},
      {"Seasons/Demo League/0330  30 Fairhaven at Maple Crossing.flm", {155927u, 0x6b9e5b575e0ad0b4ull}},
      {"Seasons/Demo League/0330  30 Harbor City at Silver Lake.flm", {151927u, 0x31fc2dcedecb7923ull}},
      {"Seasons/Demo League/0330  30 Lakeport at Granite Springs.flm", {131927u, 0xd621ff660f212f7eull}},
      {"Seasons/Demo League/0330  30 Northgate at Iron Hill.flm", {149927u, 0xb1465ddc6b5a26c6ull}},
      {"Seasons/Demo League/0330  30 Pine Ridge at Summit Bay.flm", {165927u, 0x846537132db9a14eull}},
      {"Seasons/Demo League/0330  30 Red Mesa at Westbrook.flm", {151927u, 0x3396ec2e3ccfd6c3ull}},
      {"Seasons/Demo League/0330  30 Stone Haven at Eagle Rock.flm", {145927u, 0x446ac92b60d29063ull}},
      {"Seasons/Demo League/BBManager", {6399323u, 0xa6e32f578b895055ull}},
      {"Seasons/Demo League/BBPLAYER", {576000u, 0x99e07e703f944d8eull}},
      {"Seasons/Demo League/BBPLAYER-Playoff", {240000u, 0xe01f618c1473a125ull}},
      {"Seasons/Demo League/BBPLAYER2", {2400000u, 0xd54943c1744e001full}},
      {"Seasons/Demo League/BBPLAYOFFS", {142228u, 0x91a1a62cf4fd23bbull}},
      {"Seasons/Demo League/BBPitchCounts", {192000u, 0xa395288bc7849330ull}},
      {"Seasons/Demo League/BBPlayer3", {4800000u, 0x5ff4b5fcba57308full}},
      {"Seasons/Demo League/BBRECORDS", {360000u, 0xeb4d6cb97634abaaull}},
      {"Seasons/Demo League/BBRULES", {3922u, 0x5b264770addabbc1ull}},
      {"Seasons/Demo League/BBSCORES", {23744u, 0x10106e3a8c060324ull}},
      {"Seasons/Demo League/BBTICKER", {429193u, 0x545126fbeb4e97b6ull}},
      {"Seasons/Demo League/BBTICKER2", {441193u, 0xfa3c24021594c5ull}},
      {"Seasons/Demo League/BBTeamSounds", {1605501u, 0x9455da08c65c76full}},
      {"Seasons/Demo League/BBWL", {1912u, 0xb17cdc6cc72f29a7ull}},
      {"Seasons/Demo League/BBnews", {1271u, 0x23b2175e6b59bc02ull}},
      {"Seasons/Demo League/BOX1.BOX", {180000u, 0x181b995fafc28494ull}},
      {"Seasons/Demo League/BOX10.BOX", {180000u, 0x8ab3d44af0382ba6ull}},
      {"Seasons/Demo League/BOX11.BOX", {180000u, 0xa7416823168cae65ull}},
      {"Seasons/Demo League/BOX12.BOX", {180000u, 0x88f9372972888f9full}},
      {"Seasons/Demo League/BOX13.BOX", {180000u, 0x8bc40fe9681bc869ull}},
      {"Seasons/Demo League/BOX14.BOX", {180000u, 0xf166b9541fcae57cull}},
      {"Seasons/Demo League/BOX15.BOX", {180000u, 0x649e2ec5a75ead85ull}},
      {"Seasons/Demo League/BOX16.BOX", {180000u, 0x9cc3f13ec1a3691cull}},
      {"Seasons/Demo League/BOX17.BOX", {180000u, 0xa00a3dd7b18ca2c5ull}},
      {"Seasons/Demo League/BOX18.BOX", {180000u, 0x5a027e91e82d7a77ull}},
      {"Seasons/Demo League/BOX19.BOX", {180000u, 0x2780f5090d72503eull}},
      {"Seasons/Demo League/BOX2.BOX", {180000u, 0x6ef3b907a6fdb4ddull}},
      {"Seasons/Demo League/BOX20.BOX", {180000u, 0x8b9c9eff2cdc2cdfull}},
      {"Seasons/Demo League/BOX21.BOX", {180000u, 0x8063113fdeceaca2ull}},
      {"Seasons/Demo League/BOX22.BOX", {180000u, 0x767baeae3c164c2cull}},
      {"Seasons/Demo League/BOX23.BOX", {180000u, 0x9aefa988581831a4ull}},
      {"Seasons/Demo League/BOX24.BOX", {180000u, 0xabdc981cd864449full}},
      {"Seasons/Demo League/BOX3.BOX", {180000u, 0xfd190c68ece47329ull}},
      {"Seasons/Demo League/BOX4.BOX", {180000u, 0x454ea1a1bd2f7123ull}},
      {"Seasons/Demo League/BOX5.BOX", {180000u, 0xe10e945615cea4a9ull}},
      {"Seasons/Demo League/BOX6.BOX", {180000u, 0xa8f1978acea6ef4ull}},
      {"Seasons/Demo League/BOX7.BOX", {180000u, 0xc635f7f9a7ada5eaull}},
      {"Seasons/Demo League/BOX8.BOX", {180000u, 0xdbd7bf94e7e67e99ull}},
      {"Seasons/Demo League/BOX9.BOX", {180000u, 0xb59112226b9a394dull}},
      {"Seasons/Demo League/BbLeaders", {10231u, 0x948b7f43f62de35cull}},
      {"Seasons/Demo League/BbTop", {28831u, 0x6742e331efb24590ull}},
      {"Seasons/Demo League/DRAFTLOG", {51842u, 0xc6fd07c5b111ecc7ull}},
      {"Seasons/Demo League/Highlights", {18518u, 0x5c4413705dd01a43ull}},
      {"Seasons/Demo League/SKED.SKD", {259200u, 0x5ed34939d4b6b8e7ull}},
      {"Seasons/Demo League/Teamdata", {240000u, 0xcd65c48cd6e1a1a2ull}},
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
