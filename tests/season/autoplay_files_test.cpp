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
      {"Seasons/Demo League/0328  28 Coral Point at Riverton.flm", {147927u, 0xcd5ed53b422655c7ull}},
      {"Seasons/Demo League/0328  28 Fairhaven at Maple Crossing.flm", {165927u, 0x776ba3be6f1aecd4ull}},
      {"Seasons/Demo League/0328  28 Harbor City at Silver Lake.flm", {143927u, 0x15903a365ccc6ab6ull}},
      {"Seasons/Demo League/0328  28 Lakeport at Granite Springs.flm", {157927u, 0xcebf7fab5390fd48ull}},
      {"Seasons/Demo League/0328  28 Northgate at Iron Hill.flm", {143927u, 0xf6be609634bb9c0ull}},
      {"Seasons/Demo League/0328  28 Pine Ridge at Summit Bay.flm", {165927u, 0xa99b7262d3705970ull}},
      {"Seasons/Demo League/0328  28 Red Mesa at Westbrook.flm", {169927u, 0x2776a8ebfa48ab48ull}},
      {"Seasons/Demo League/0328  28 Stone Haven at Eagle Rock.flm", {173927u, 0x44c46588b7edb4adull}},
      {"Seasons/Demo League/0329  29 Coral Point at Riverton.flm", {149927u, 0xa04a15223cc2f607ull}},
      {"Seasons/Demo League/0329  29 Fairhaven at Maple Crossing.flm", {159927u, 0xe434fd84059bc7b5ull}},
      {"Seasons/Demo League/0329  29 Harbor City at Silver Lake.flm", {163927u, 0x53d986f7437d6354ull}},
      {"Seasons/Demo League/0329  29 Lakeport at Granite Springs.flm", {153927u, 0xef2da0b8839cd404ull}},
      {"Seasons/Demo League/0329  29 Northgate at Iron Hill.flm", {197927u, 0x58cd3b843a37a215ull}},
      {"Seasons/Demo League/0329  29 Pine Ridge at Summit Bay.flm", {165927u, 0xc515529d632e05c9ull}},
      {"Seasons/Demo League/0329  29 Red Mesa at Westbrook.flm", {173927u, 0x213fb7f5310dcb9eull}},
      {"Seasons/Demo League/0329  29 Stone Haven at Eagle Rock.flm", {191927u, 0x2bb13a2895d22b4bull}},
      {"Seasons/Demo League/0330  30 Coral Point at Riverton.flm", {165927u, 0x1c979221422e1d33ull}},
      {"Seasons/Demo League/0330  30 Fairhaven at Maple Crossing.flm", {173927u, 0x859b5efd14404bdeull}},
      {"Seasons/Demo League/0330  30 Harbor City at Silver Lake.flm", {173927u, 0x452ad36a96fdcb04ull}},
      {"Seasons/Demo League/0330  30 Lakeport at Granite Springs.flm", {161927u, 0x1b73f515223bb1full}},
      {"Seasons/Demo League/0330  30 Northgate at Iron Hill.flm", {161927u, 0x56f785e12d859875ull}},
      {"Seasons/Demo League/0330  30 Pine Ridge at Summit Bay.flm", {163927u, 0x4845b27e315deef1ull}},
      {"Seasons/Demo League/0330  30 Red Mesa at Westbrook.flm", {153927u, 0xb57c845473c03de8ull}},
      {"Seasons/Demo League/0330  30 Stone Haven at Eagle Rock.flm", {175927u, 0xa7f66955e1f88d38ull}},
      {"Seasons/Demo League/BBManager", {6399323u, 0xded044b6ab639687ull}},
      {"Seasons/Demo League/BBPLAYER", {590400u, 0x2082d66bf8daeeb3ull}},
      {"Seasons/Demo League/BBPLAYER-Playoff", {246000u, 0xb138d074ec4ec5e5ull}},
      {"Seasons/Demo League/BBPLAYER2", {2460000u, 0x3a6251f91b397857ull}},
      {"Seasons/Demo League/BBPLAYOFFS", {142228u, 0x91a1a62cf4fd23bbull}},
      {"Seasons/Demo League/BBPitchCounts", {196800u, 0x39a57897608c1d7aull}},
      {"Seasons/Demo League/BBPlayer3", {4920000u, 0x57701d1624124039ull}},
      {"Seasons/Demo League/BBRECORDS", {360000u, 0xeb4d6cb97634abaaull}},
      {"Seasons/Demo League/BBRULES", {3922u, 0x5b264770addabbc1ull}},
      {"Seasons/Demo League/BBSCORES", {23744u, 0x5c723afbc782ab9eull}},
      {"Seasons/Demo League/BBTICKER", {477193u, 0x69db3c9e0ae6b182ull}},
      {"Seasons/Demo League/BBTICKER2", {516193u, 0xbfe74bcd0e27a4b4ull}},
      {"Seasons/Demo League/BBTeamSounds", {1605501u, 0x28550b8b17148d6full}},
      {"Seasons/Demo League/BBWL", {1912u, 0x2729f522544de7b1ull}},
      {"Seasons/Demo League/BBnews", {1471u, 0x5e18929928266884ull}},
      {"Seasons/Demo League/BOX1.BOX", {180000u, 0xba07169ec60232e4ull}},
      {"Seasons/Demo League/BOX10.BOX", {180000u, 0x8337bf337a085f66ull}},
      {"Seasons/Demo League/BOX11.BOX", {180000u, 0xe482c3a94b008e3cull}},
      {"Seasons/Demo League/BOX12.BOX", {180000u, 0xc9d4689a63e8ab0cull}},
      {"Seasons/Demo League/BOX13.BOX", {180000u, 0xb27ddbe57c067dcull}},
      {"Seasons/Demo League/BOX14.BOX", {180000u, 0xedcb3bb46494e8f0ull}},
      {"Seasons/Demo League/BOX15.BOX", {180000u, 0x8bfca128413d68bcull}},
      {"Seasons/Demo League/BOX16.BOX", {180000u, 0xb31ea0535ac42aaull}},
      {"Seasons/Demo League/BOX17.BOX", {180000u, 0x92b368e8f1021a5eull}},
      {"Seasons/Demo League/BOX18.BOX", {180000u, 0xdbf44d2edc88a2caull}},
      {"Seasons/Demo League/BOX19.BOX", {180000u, 0xf0122a4ab4160976ull}},
      {"Seasons/Demo League/BOX2.BOX", {180000u, 0x481534a1718f99dbull}},
      {"Seasons/Demo League/BOX20.BOX", {180000u, 0xbbcf27bc3e30cdeull}},
      {"Seasons/Demo League/BOX21.BOX", {180000u, 0x3305ca010883dfa1ull}},
      {"Seasons/Demo League/BOX22.BOX", {180000u, 0x4f47f2a272988d47ull}},
      {"Seasons/Demo League/BOX23.BOX", {180000u, 0xd378d9a0ad590423ull}},
      {"Seasons/Demo League/BOX24.BOX", {180000u, 0xdfaf4dc65c88543ull}},
      {"Seasons/Demo League/BOX3.BOX", {180000u, 0x2051c7033863a9eaull}},
      {"Seasons/Demo League/BOX4.BOX", {180000u, 0xdeaca7665d76ea7cull}},
      {"Seasons/Demo League/BOX5.BOX", {180000u, 0xa582a2893cef3ffbull}},
      {"Seasons/Demo League/BOX6.BOX", {180000u, 0x5bc5ca04ad5ad7c4ull}},
      {"Seasons/Demo League/BOX7.BOX", {180000u, 0x504476f1cdfcaecfull}},
      {"Seasons/Demo League/BOX8.BOX", {180000u, 0xa6c093f69c675425ull}},
      {"Seasons/Demo League/BOX9.BOX", {180000u, 0x18e9ededba34fdb9ull}},
      {"Seasons/Demo League/BbLeaders", {10231u, 0xc10bc0e8764a90d6ull}},
      {"Seasons/Demo League/BbTop", {28831u, 0x19b5279131947bdaull}},
      {"Seasons/Demo League/DRAFTLOG", {51842u, 0xfba8eab77252a5c9ull}},
      {"Seasons/Demo League/Highlights", {8318u, 0xa657b4d812b3a07dull}},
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
