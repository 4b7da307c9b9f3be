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
      {"Seasons/Demo League/0328  28 Coral Point at Riverton.flm", {147927u, 0xaf542d570d613059ull}},
      {"Seasons/Demo League/0328  28 Fairhaven at Maple Crossing.flm", {165927u, 0x3f556e0878b42f6cull}},
      {"Seasons/Demo League/0328  28 Harbor City at Silver Lake.flm", {143927u, 0xde0c76341e7e7626ull}},
      {"Seasons/Demo League/0328  28 Lakeport at Granite Springs.flm", {157927u, 0xa6977cd72c14ad48ull}},
      {"Seasons/Demo League/0328  28 Northgate at Iron Hill.flm", {143927u, 0x87d676b8ad16aa68ull}},
      {"Seasons/Demo League/0328  28 Pine Ridge at Summit Bay.flm", {165927u, 0x1e5f8a7b14f1cb65ull}},
      {"Seasons/Demo League/0328  28 Red Mesa at Westbrook.flm", {169927u, 0xea2b3d1f16dd8c33ull}},
      {"Seasons/Demo League/0328  28 Stone Haven at Eagle Rock.flm", {173927u, 0xbe2c618622f6893ull}},
      {"Seasons/Demo League/0329  29 Coral Point at Riverton.flm", {149927u, 0xbd5bc6713b014682ull}},
      {"Seasons/Demo League/0329  29 Fairhaven at Maple Crossing.flm", {159927u, 0xca8e5382cb332d28ull}},
      {"Seasons/Demo League/0329  29 Harbor City at Silver Lake.flm", {163927u, 0xb387b06d2ef1bbe4ull}},
      {"Seasons/Demo League/0329  29 Lakeport at Granite Springs.flm", {153927u, 0x859e58b8b729fbcbull}},
      {"Seasons/Demo League/0329  29 Northgate at Iron Hill.flm", {197927u, 0xbb64e4a2703a22a7ull}},
      {"Seasons/Demo League/0329  29 Pine Ridge at Summit Bay.flm", {165927u, 0x4e8ffab474c07fcaull}},
      {"Seasons/Demo League/0329  29 Red Mesa at Westbrook.flm", {173927u, 0xf59d8f45c22b1a22ull}},
      {"Seasons/Demo League/0329  29 Stone Haven at Eagle Rock.flm", {191927u, 0x43f689ad056dbb4aull}},
      {"Seasons/Demo League/0330  30 Coral Point at Riverton.flm", {165927u, 0xfdaf78d647717ab7ull}},
      {"Seasons/Demo League/0330  30 Fairhaven at Maple Crossing.flm", {173927u, 0xf5e4f3c797567929ull}},
      {"Seasons/Demo League/0330  30 Harbor City at Silver Lake.flm", {151927u, 0x73a6315fc67e2facull}},
      {"Seasons/Demo League/0330  30 Lakeport at Granite Springs.flm", {161927u, 0xe32a79e5011b324dull}},
      {"Seasons/Demo League/0330  30 Northgate at Iron Hill.flm", {171927u, 0x4ddbbfef7dbde5ebull}},
      {"Seasons/Demo League/0330  30 Pine Ridge at Summit Bay.flm", {163927u, 0x16f7042aa79915d9ull}},
      {"Seasons/Demo League/0330  30 Red Mesa at Westbrook.flm", {151927u, 0xb6ae89ef1d199987ull}},
      {"Seasons/Demo League/0330  30 Stone Haven at Eagle Rock.flm", {175927u, 0xc8a148d3baff7421ull}},
      {"Seasons/Demo League/BBManager", {6399323u, 0xded044b6ab639687ull}},
      {"Seasons/Demo League/BBPLAYER", {590400u, 0xe7c12f9f0f8b7e81ull}},
      {"Seasons/Demo League/BBPLAYER-Playoff", {246000u, 0xb138d074ec4ec5e5ull}},
      {"Seasons/Demo League/BBPLAYER2", {2460000u, 0xb224fac7878310e0ull}},
      {"Seasons/Demo League/BBPLAYOFFS", {142228u, 0x91a1a62cf4fd23bbull}},
      {"Seasons/Demo League/BBPitchCounts", {196800u, 0xc2682518e6678d29ull}},
      {"Seasons/Demo League/BBPlayer3", {4920000u, 0xd9b680f23c03c26dull}},
      {"Seasons/Demo League/BBRECORDS", {360000u, 0xeb4d6cb97634abaaull}},
      {"Seasons/Demo League/BBRULES", {3922u, 0x5b264770addabbc1ull}},
      {"Seasons/Demo League/BBSCORES", {23744u, 0x510c19c2dc5037abull}},
      {"Seasons/Demo League/BBTICKER", {441193u, 0x68396fad8cdb526ull}},
      {"Seasons/Demo League/BBTICKER2", {516193u, 0x9eb2f60faa6ad3faull}},
      {"Seasons/Demo League/BBTeamSounds", {1605501u, 0x28550b8b17148d6full}},
      {"Seasons/Demo League/BBWL", {1912u, 0x70b4cf5b4d99c3edull}},
      {"Seasons/Demo League/BBnews", {1371u, 0x4f472db98026103dull}},
      {"Seasons/Demo League/BOX1.BOX", {180000u, 0x855c3f4779fb7e0cull}},
      {"Seasons/Demo League/BOX10.BOX", {180000u, 0x7f7babb794926c9ull}},
      {"Seasons/Demo League/BOX11.BOX", {180000u, 0x368c89b4bc8feb9eull}},
      {"Seasons/Demo League/BOX12.BOX", {180000u, 0x89d1eff21127d42bull}},
      {"Seasons/Demo League/BOX13.BOX", {180000u, 0xf062aa2b0b56625full}},
      {"Seasons/Demo League/BOX14.BOX", {180000u, 0x81746d3fd3036564ull}},
      {"Seasons/Demo League/BOX15.BOX", {180000u, 0x9800c0b36448208cull}},
      {"Seasons/Demo League/BOX16.BOX", {180000u, 0x3e566f198f6f8d1dull}},
      {"Seasons/Demo League/BOX17.BOX", {180000u, 0x16892a3c7f84631dull}},
      {"Seasons/Demo League/BOX18.BOX", {180000u, 0x50a20c8172e6d303ull}},
      {"Seasons/Demo League/BOX19.BOX", {180000u, 0x964f08bcaffb39ffull}},
      {"Seasons/Demo League/BOX2.BOX", {180000u, 0x97759187feac821ull}},
      {"Seasons/Demo League/BOX20.BOX", {180000u, 0xc7af497b79645a2aull}},
      {"Seasons/Demo League/BOX21.BOX", {180000u, 0xf3477c5d52b4f06bull}},
      {"Seasons/Demo League/BOX22.BOX", {180000u, 0x9ab7d93f7a35884cull}},
      {"Seasons/Demo League/BOX23.BOX", {180000u, 0x8f273f57afdd985bull}},
      {"Seasons/Demo League/BOX24.BOX", {180000u, 0x2d01dedb4544e9f3ull}},
      {"Seasons/Demo League/BOX3.BOX", {180000u, 0xf956d301ce4e1562ull}},
      {"Seasons/Demo League/BOX4.BOX", {180000u, 0xe9f929832fca3b5bull}},
      {"Seasons/Demo League/BOX5.BOX", {180000u, 0x9f597340f1e098e5ull}},
      {"Seasons/Demo League/BOX6.BOX", {180000u, 0xcca94fc3cff16514ull}},
      {"Seasons/Demo League/BOX7.BOX", {180000u, 0xf1dafb9d0c519be0ull}},
      {"Seasons/Demo League/BOX8.BOX", {180000u, 0xca936647a194d81cull}},
      {"Seasons/Demo League/BOX9.BOX", {180000u, 0x724b5c4a80d706fdull}},
      {"Seasons/Demo League/BbLeaders", {10231u, 0x41e4ad4ea7a488b4ull}},
      {"Seasons/Demo League/BbTop", {28831u, 0x860307d434878fe4ull}},
      {"Seasons/Demo League/DRAFTLOG", {51842u, 0xc6fd07c5b111ecc7ull}},
      {"Seasons/Demo League/Highlights", {8318u, 0xd9a07332a9ed7f17ull}},
      {"Seasons/Demo League/SKED.SKD", {259200u, 0xca5205a179c49877ull}},
      {"Seasons/Demo League/Teamdata", {240000u, 0x6adb5ec671203249ull}},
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
