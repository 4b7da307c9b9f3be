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
      {"Seasons/Demo League/0328  28 Harbor City at Silver Lake.flm", {139927u, 0xb29ab6cf984a0de3ull}},
      {"Seasons/Demo League/0328  28 Lakeport at Granite Springs.flm", {151927u, 0x5e93f7658b8815a5ull}},
      {"Seasons/Demo League/0328  28 Northgate at Iron Hill.flm", {169927u, 0x137c5c5253a5be59ull}},
      {"Seasons/Demo League/0328  28 Pine Ridge at Summit Bay.flm", {163927u, 0x84acd83e34a0eb7cull}},
      {"Seasons/Demo League/0328  28 Red Mesa at Westbrook.flm", {149927u, 0x3a04f9484c0c2c14ull}},
      {"Seasons/Demo League/0328  28 Stone Haven at Eagle Rock.flm", {175927u, 0x57851f7735c1ab14ull}},
      {"Seasons/Demo League/0329  29 Coral Point at Riverton.flm", {165927u, 0x29b159574fd8b9adull}},
      {"Seasons/Demo League/0329  29 Fairhaven at Maple Crossing.flm", {153927u, 0xc953e346a635d33dull}},
      {"Seasons/Demo League/0329  29 Harbor City at Silver Lake.flm", {149927u, 0x5eb69b76d9ce3ee6ull}},
      {"Seasons/Demo League/0329  29 Lakeport at Granite Springs.flm", {143927u, 0x980e14d6179ab4c7ull}},
      {"Seasons/Demo League/0329  29 Northgate at Iron Hill.flm", {145927u, 0x94beaf7c5e7c338eull}},
      {"Seasons/Demo League/0329  29 Pine Ridge at Summit Bay.flm", {149927u, 0x68f84c460d62d55full}},
      {"Seasons/Demo League/0329  29 Red Mesa at Westbrook.flm", {155927u, 0xe6435a5806d38534ull}},
      {"Seasons/Demo League/0329  29 Stone Haven at Eagle Rock.flm", {135927u, 0xd9346ddadf881521ull}},
      {"Seasons/Demo League/0330  30 Coral Point at Riverton.flm", {147927u, 0xdba886cd6043f19dull}},
      {"Seasons/Demo League/0330  30 Fairhaven at Maple Crossing.flm", {169927u, 0x9efed344afbc7931ull}},
      {"Seasons/Demo League/0330  30 Harbor City at Silver Lake.flm", {153927u, 0xb7266c33e68c5786ull}},
      {"Seasons/Demo League/0330  30 Lakeport at Granite Springs.flm", {163927u, 0xb7f222a96feea758ull}},
      {"Seasons/Demo League/0330  30 Northgate at Iron Hill.flm", {171927u, 0x23aaa1205f2a4cccull}},
      {"Seasons/Demo League/0330  30 Pine Ridge at Summit Bay.flm", {157927u, 0x89408b6012b2020ull}},
      {"Seasons/Demo League/0330  30 Red Mesa at Westbrook.flm", {147927u, 0x585c660944a492ccull}},
      {"Seasons/Demo League/0330  30 Stone Haven at Eagle Rock.flm", {151927u, 0x8fcd61491fa71ff7ull}},
      {"Seasons/Demo League/BBManager", {6399323u, 0x65668677adb28b05ull}},
      {"Seasons/Demo League/BBPLAYER", {576000u, 0x89005ae00777f210ull}},
      {"Seasons/Demo League/BBPLAYER-Playoff", {240000u, 0xe01f618c1473a125ull}},
      {"Seasons/Demo League/BBPLAYER2", {2400000u, 0xc38e70c037e8741ull}},
      {"Seasons/Demo League/BBPLAYOFFS", {142228u, 0x91a1a62cf4fd23bbull}},
      {"Seasons/Demo League/BBPitchCounts", {192000u, 0x3f3f949867f3eab6ull}},
      {"Seasons/Demo League/BBPlayer3", {4800000u, 0x8e130ea6060a8939ull}},
      {"Seasons/Demo League/BBRECORDS", {360000u, 0xeb4d6cb97634abaaull}},
      {"Seasons/Demo League/BBRULES", {3922u, 0x5b264770addabbc1ull}},
      {"Seasons/Demo League/BBSCORES", {23744u, 0xc6c3ab5d28896007ull}},
      {"Seasons/Demo League/BBTICKER", {457693u, 0xd68fde3e984cfbf3ull}},
      {"Seasons/Demo League/BBTICKER2", {448693u, 0xf0fb3cefec36ec46ull}},
      {"Seasons/Demo League/BBTeamSounds", {1605501u, 0x9455da08c65c76full}},
      {"Seasons/Demo League/BBWL", {1912u, 0xadddfae1120851d9ull}},
      {"Seasons/Demo League/BBnews", {871u, 0x1e1bacd77605256cull}},
      {"Seasons/Demo League/BOX1.BOX", {180000u, 0x181b995fafc28494ull}},
      {"Seasons/Demo League/BOX10.BOX", {180000u, 0x5739a8a4faa8dd59ull}},
      {"Seasons/Demo League/BOX11.BOX", {180000u, 0x29c5f5bc3a259abdull}},
      {"Seasons/Demo League/BOX12.BOX", {180000u, 0x28e38acbe6ca8d96ull}},
      {"Seasons/Demo League/BOX13.BOX", {180000u, 0xec5eafa09d622282ull}},
      {"Seasons/Demo League/BOX14.BOX", {180000u, 0x36909e38aa4e48c1ull}},
      {"Seasons/Demo League/BOX15.BOX", {180000u, 0x57b485a01ef2ccf4ull}},
      {"Seasons/Demo League/BOX16.BOX", {180000u, 0x9503ab5dd8872786ull}},
      {"Seasons/Demo League/BOX17.BOX", {180000u, 0x229049cc347fe67cull}},
      {"Seasons/Demo League/BOX18.BOX", {180000u, 0x957162912e333c11ull}},
      {"Seasons/Demo League/BOX19.BOX", {180000u, 0x35478bb51f9c515ull}},
      {"Seasons/Demo League/BOX2.BOX", {180000u, 0x6ef3b907a6fdb4ddull}},
      {"Seasons/Demo League/BOX20.BOX", {180000u, 0x2fe855ff12d51d73ull}},
      {"Seasons/Demo League/BOX21.BOX", {180000u, 0x47cd129077072822ull}},
      {"Seasons/Demo League/BOX22.BOX", {180000u, 0x44fd49eb48ea4d1eull}},
      {"Seasons/Demo League/BOX23.BOX", {180000u, 0xde7f80cbaefe2dd4ull}},
      {"Seasons/Demo League/BOX24.BOX", {180000u, 0x1a7c66a41755acb5ull}},
      {"Seasons/Demo League/BOX3.BOX", {180000u, 0xfd190c68ece47329ull}},
      {"Seasons/Demo League/BOX4.BOX", {180000u, 0x40ad147bb61c3f65ull}},
      {"Seasons/Demo League/BOX5.BOX", {180000u, 0x9ebaacb91032e045ull}},
      {"Seasons/Demo League/BOX6.BOX", {180000u, 0x343ba1dd957ae8full}},
      {"Seasons/Demo League/BOX7.BOX", {180000u, 0xcd73164c415f22aaull}},
      {"Seasons/Demo League/BOX8.BOX", {180000u, 0x671438b63b50e66full}},
      {"Seasons/Demo League/BOX9.BOX", {180000u, 0x42df442fff239cull}},
      {"Seasons/Demo League/BbLeaders", {10231u, 0x73511a5ca94e67f8ull}},
      {"Seasons/Demo League/BbTop", {28831u, 0x4950b93122ee80d8ull}},
      {"Seasons/Demo League/DRAFTLOG", {51842u, 0xc6fd07c5b111ecc7ull}},
      {"Seasons/Demo League/Highlights", {11718u, 0x89d7aa3a82d7157full}},
      {"Seasons/Demo League/SKED.SKD", {259200u, 0x352f40b3cc842871ull}},
      {"Seasons/Demo League/Teamdata", {240000u, 0xeb93d2c251547c62ull}},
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
