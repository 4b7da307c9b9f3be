/*
 * Plays a fixed stretch of the demo league without a user and checks the whole data folder, byte
 * for byte, against a recorded table. Clock, program state and random seed are pinned before the
 * run, so the bytes on disk depend on the program's code and the shipped league. The folder is
 * then walked into a sorted map of relative path to length and hash, which is compared with the
 * table in both directions, catching missing, changed and extra files. On a mismatch the same map
 * is printed as source text in the table's own form.
 */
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

// Tied to the table: its 24 .flm files are eight match-ups on three dates, and its box files run
// from BOX1 to BOX24. Another number here needs a newly recorded table.
constexpr int kGames = 24;
constexpr std::uint64_t kSeed = 77;

// A file's length and a 64-bit FNV-1a hash of its bytes.
struct FileDigest {
  std::uint64_t Size = 0;
  std::uint64_t Hash = 0;
  bool operator==(const FileDigest&) const = default;
};

FileDigest DigestOf(const fs::path& file) {
  // Binary mode keeps line-ending translation out, so length and hash describe the bytes as they
  // lie on disk.
  std::ifstream in(file, std::ios::binary);
  // The extra parentheses around the first iterator matter: without them the line would parse as a
  // function declaration, not as a vector.
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // An empty file skips the loop and keeps this start value as its hash, which is why TempZVQ.txt
  // stands in the table with length 0 and 0xcbf29ce484222325.
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : bytes) {
    // The cast comes first because char may be signed. Byte 0xff would otherwise widen to 64 one
    // bits and flip the whole hash instead of its low eight bits.
    hash ^= static_cast<std::uint8_t>(c);
    // The product wraps modulo 2^64, which is well defined for unsigned types. Multiplying before
    // the XOR would be a different hash, and the recorded values would no longer match.
    hash *= 0x100000001b3ULL;
  }
  return {bytes.size(), hash};
}

// Every file under `root`, by its path from there.
std::map<std::string, FileDigest> DigestTree(const fs::path& root) {
  // The map orders the paths, so the result doesn't depend on the unspecified order in which the
  // directory iterator visits files. The order is by character: BOX10.BOX comes before BOX2.BOX.
  std::map<std::string, FileDigest> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    // Keys are relative with forward slashes, so they match the table wherever the test's folder
    // lies and whatever separator the platform uses. Directories get no entry, so an empty one
    // goes unnoticed.
    if (entry.is_regular_file()) files[fs::relative(entry.path(), root).generic_string()] = DigestOf(entry.path());
  }
  return files;
}

// The table below written out, to paste back when a file's bytes change on purpose.
std::string AsTable(const std::map<std::string, FileDigest>& files) {
  std::ostringstream out;
  for (const auto& [name, d] : files) {
    // std::hex stays set on the stream, so std::dec has to follow the hash. Otherwise the next
    // entry's size would come out in hex, 360000 as 57e40. Hashes aren't padded, so one with a
    // leading zero digit prints shorter, as some in the table do.
    out << "      {\"" << name << "\", {" << d.Size << "u, 0x" << std::hex << d.Hash << std::dec << "ull}},\n";
  }
  return out.str();
}

class AutoplayFilesTest : public test::DataTreeTest {};

// The demo league's first days autoplayed from one seed, every file a posted
// game can write turned on, leave every file of the data folder with the
// bytes recorded here: a faster way of writing them may not change one.
TEST_F(AutoplayFilesTest, ASeededRunWritesTheRecordedBytes) {
  // Box files carry the time they were saved, so the clock must stand still until the run is over.
  const test::FixedClock clock(2021, 6, 1);
  test::ResetProgramState();
  test::OpenShippedDemoLeague(drive_, fs::file_time_type{});
  store::LoadSchedule();
  // An assertion, not an expectation: with fewer games marked, the comparison below would only
  // bury the cause under many file mismatches.
  ASSERT_EQ(test::MarkComputerGames(kGames), kGames);
  // Seeded last before the run, so random draws made while the league was set up can't shift the
  // sequence the games use.
  store::SeedRandom(kSeed);
  StartRun();

  const std::map<std::string, FileDigest> expected = {
      {"BBRECORDS", {360000u, 0xeb4d6cb97634abaaull}},
      {"BaseballSetup.dat", {32500u, 0x31b6288cb216818full}},
      {"BaseballSounds2026.dat", {32500u, 0x6ef731b992a9ab5ull}},
      {"Seasons/Demo League/0328  28 Coral Point at Riverton.flm", {144000u, 0x2062b9ae55c25892ull}},
      {"Seasons/Demo League/0328  28 Fairhaven at Maple Crossing.flm", {130000u, 0x3a229d36cea1aeeaull}},
      {"Seasons/Demo League/0328  28 Harbor City at Silver Lake.flm", {130000u, 0xf7db33438193af7ull}},
      {"Seasons/Demo League/0328  28 Lakeport at Granite Springs.flm", {148000u, 0x5a0dc9eedd02b624ull}},
      {"Seasons/Demo League/0328  28 Northgate at Iron Hill.flm", {152000u, 0xa4c786f52eeee85bull}},
      {"Seasons/Demo League/0328  28 Pine Ridge at Summit Bay.flm", {150000u, 0x501510adc8cce4eull}},
      {"Seasons/Demo League/0328  28 Red Mesa at Westbrook.flm", {210000u, 0x92bcca9111a8ae8aull}},
      {"Seasons/Demo League/0328  28 Stone Haven at Eagle Rock.flm", {144000u, 0x4058dde5617aebeeull}},
      {"Seasons/Demo League/0329  29 Coral Point at Riverton.flm", {152000u, 0x9a54dfdd122577f0ull}},
      {"Seasons/Demo League/0329  29 Fairhaven at Maple Crossing.flm", {170000u, 0xd726e72b6cfd97d8ull}},
      {"Seasons/Demo League/0329  29 Harbor City at Silver Lake.flm", {142000u, 0xc2427f06981bd7a9ull}},
      {"Seasons/Demo League/0329  29 Lakeport at Granite Springs.flm", {150000u, 0x171966d48c3d41acull}},
      {"Seasons/Demo League/0329  29 Northgate at Iron Hill.flm", {150000u, 0xf4d2747e745fd898ull}},
      {"Seasons/Demo League/0329  29 Pine Ridge at Summit Bay.flm", {178000u, 0x70f914a6a83b7deaull}},
      {"Seasons/Demo League/0329  29 Red Mesa at Westbrook.flm", {150000u, 0x60d4d5248f1182ebull}},
      {"Seasons/Demo League/0329  29 Stone Haven at Eagle Rock.flm", {166000u, 0x7a44f85cc811e5d4ull}},
      {"Seasons/Demo League/0330  30 Coral Point at Riverton.flm", {134000u, 0x8aee4b68bbf6d56ull}},
      {"Seasons/Demo League/0330  30 Fairhaven at Maple Crossing.flm", {138000u, 0x55dcefc54c3cd606ull}},
      {"Seasons/Demo League/0330  30 Harbor City at Silver Lake.flm", {148000u, 0x69dd1596fe698d03ull}},
      {"Seasons/Demo League/0330  30 Lakeport at Granite Springs.flm", {132000u, 0x66f0bca2d49d4c7dull}},
      {"Seasons/Demo League/0330  30 Northgate at Iron Hill.flm", {156000u, 0x39b0e461381d4966ull}},
      {"Seasons/Demo League/0330  30 Pine Ridge at Summit Bay.flm", {156000u, 0xfe46009b3b403623ull}},
      {"Seasons/Demo League/0330  30 Red Mesa at Westbrook.flm", {156000u, 0xc224092bc0fdd7c9ull}},
      {"Seasons/Demo League/0330  30 Stone Haven at Eagle Rock.flm", {188000u, 0x560bd02286430a9dull}},
      {"Seasons/Demo League/BBManager", {6400000u, 0x4e96232ad5d32821ull}},
      {"Seasons/Demo League/BBPLAYER", {590400u, 0xcf9e5fcc6a659ea3ull}},
      {"Seasons/Demo League/BBPLAYER-Playoff", {246000u, 0xb138d074ec4ec5e5ull}},
      {"Seasons/Demo League/BBPLAYER2", {2460000u, 0xf8581fd156f2be60ull}},
      {"Seasons/Demo League/BBPLAYOFFS", {150000u, 0xd0f30c8628a82a0bull}},
      {"Seasons/Demo League/BBPitchCounts", {196800u, 0xe0c58a557effd33cull}},
      {"Seasons/Demo League/BBPlayer3", {4920000u, 0x14ff66a4da6d844cull}},
      {"Seasons/Demo League/BBRECORDS", {360000u, 0xeb4d6cb97634abaaull}},
      {"Seasons/Demo League/BBRULES", {30000u, 0xb350338cf958ea59ull}},
      {"Seasons/Demo League/BBSCORES", {24000u, 0xff638ed818a2a641ull}},
      {"Seasons/Demo League/BBTICKER", {427500u, 0xafc69d761fcdaa19ull}},
      {"Seasons/Demo League/BBTICKER2", {436500u, 0x7d3db1e90e93864dull}},
      {"Seasons/Demo League/BBTeamSounds", {1620000u, 0xf16e3b1b4ed497a5ull}},
      {"Seasons/Demo League/BBWL", {1920u, 0x31e3d2cd96348015ull}},
      {"Seasons/Demo League/BBnews", {600u, 0x16794e0771e5e2c2ull}},
      {"Seasons/Demo League/BOX1.BOX", {180000u, 0xff8cbb62478250f6ull}},
      {"Seasons/Demo League/BOX10.BOX", {180000u, 0x52528f8c00be12cdull}},
      {"Seasons/Demo League/BOX11.BOX", {180000u, 0x26c7d9105ef18d43ull}},
      {"Seasons/Demo League/BOX12.BOX", {180000u, 0xbe4cccdf520f2e4bull}},
      {"Seasons/Demo League/BOX13.BOX", {180000u, 0xae746887ff772b61ull}},
      {"Seasons/Demo League/BOX14.BOX", {180000u, 0x7e11fad8112d9926ull}},
      {"Seasons/Demo League/BOX15.BOX", {180000u, 0x1628254f8e4db3f9ull}},
      {"Seasons/Demo League/BOX16.BOX", {180000u, 0xeb21f63de699ca62ull}},
      {"Seasons/Demo League/BOX17.BOX", {180000u, 0xbb280ec14e96080dull}},
      {"Seasons/Demo League/BOX18.BOX", {180000u, 0xd4438ac904a3920eull}},
      {"Seasons/Demo League/BOX19.BOX", {180000u, 0xb6e4b7bd1bc9504eull}},
      {"Seasons/Demo League/BOX2.BOX", {180000u, 0x74b8b8e0c1dcc9a8ull}},
      {"Seasons/Demo League/BOX20.BOX", {180000u, 0xaeb34212d180444eull}},
      {"Seasons/Demo League/BOX21.BOX", {180000u, 0xc5a028ea10033b19ull}},
      {"Seasons/Demo League/BOX22.BOX", {180000u, 0x54b50c6d73984e2full}},
      {"Seasons/Demo League/BOX23.BOX", {180000u, 0x435c3f184283c25bull}},
      {"Seasons/Demo League/BOX24.BOX", {180000u, 0x6194dadc76d222e6ull}},
      {"Seasons/Demo League/BOX3.BOX", {180000u, 0xe00ea61b0b5f7eebull}},
      {"Seasons/Demo League/BOX4.BOX", {180000u, 0xa3ff457aae7b9eb7ull}},
      {"Seasons/Demo League/BOX5.BOX", {180000u, 0xfafeef5734e43d4dull}},
      {"Seasons/Demo League/BOX6.BOX", {180000u, 0xaafaebf7e86e7048ull}},
      {"Seasons/Demo League/BOX7.BOX", {180000u, 0x4546c7ee3c8babcfull}},
      {"Seasons/Demo League/BOX8.BOX", {180000u, 0x3ae0a7c1a23d7841ull}},
      {"Seasons/Demo League/BOX9.BOX", {180000u, 0x972d6894af0090dbull}},
      {"Seasons/Demo League/BbLeaders", {30000u, 0xf21da46ba9a221eull}},
      {"Seasons/Demo League/BbTop", {30000u, 0x1b37da8e1a93faa8ull}},
      {"Seasons/Demo League/DRAFTLOG", {60000u, 0x6b28f8b4ff675121ull}},
      {"Seasons/Demo League/Highlights", {6800u, 0x2e294d1172ba3ae2ull}},
      {"Seasons/Demo League/SKED.SKD", {259200u, 0x44f2b4a70d5c5f09ull}},
      {"Seasons/Demo League/Teamdata", {240000u, 0x595ce7126b10c05full}},
      {"Seasons/Demo League/TempZVQ.txt", {0u, 0xcbf29ce484222325ull}},
  };
  // Reads the disk right after StartRun() returns, so the run has to be finished, with its files
  // written, by then.
  const std::map<std::string, FileDigest> actual = DigestTree(DataRoot());
  for (const auto& [name, digest] : expected) {
    const auto found = actual.find(name);
    // Checked before the iterator is used, since end() can't be dereferenced. The failure is
    // non-fatal, so one run reports every file that differs.
    if (found == actual.end()) {
      ADD_FAILURE() << name << " was not written";
    } else {
      // Length and hash are checked apart, so the report shows whether a file changed size or only
      // content.
      EXPECT_EQ(found->second.Size, digest.Size) << name;
      EXPECT_EQ(found->second.Hash, digest.Hash) << name;
    }
  }
  // The loop above looks up only recorded names; this pass finds files the table doesn't know.
  for (const auto& [name, digest] : actual) EXPECT_TRUE(expected.contains(name)) << name << " is new";
  // Prints the full tree, not just the differing files, so the output can replace the table's
  // entries as a whole.
  if (HasFailure()) std::printf("The files as written:\n%s", AsTable(actual).c_str());
}

}  // namespace
}  // namespace zephra::season
