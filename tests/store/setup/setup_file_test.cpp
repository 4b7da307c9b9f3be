/*
 * Writes setup files with chosen bytes, runs LoadSetupFile and checks what it leaves on disk, in
 * memory and in the recorded dialogs. Many tests first load an all-zero record of 32500 bytes to
 * get a settled file, then patch single fields at fixed offsets and load again, so that a
 * difference can be traced to the patched bytes. The same load also creates and stamps a second
 * file with the sound settings. Program state outlives a single load, so tests that need a fresh
 * start midway call test::ResetProgramState. Moving a field in either record moves the offsets
 * used here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/system_info.h"
#include "store/setup/edition.h"
#include "store/state/load_services.h"
#include "store/records/record_codec.h"
#include "store/setup/setup_file.h"
#include "store/state/state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/files/raw_file.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/store_test.h"

namespace zephra::store {
namespace {

namespace fs = std::filesystem;

using test::ReadRaw;

using test::WriteRaw;

// Values above 127, such as 199, become the char with the same eight bits, so the comparisons are
// of raw bytes and not of signed numbers.
std::string Byte(int v) { return std::string(1, static_cast<char>(v)); }
// The low byte comes first: Word(300) is 2C 01 in hex. Negative values come out in two's
// complement, so Word(-3) is FD FF.
std::string Word(int v) { return Byte(v & 0xFF) + Byte((v >> 8) & 0xFF); }
// Four bytes, low word first: 16777215 becomes FF FF FF 00, and 16384 becomes 00 40 00 00.
std::string Long(std::int64_t v) { return Word(static_cast<int>(v & 0xFFFF)) + Word(static_cast<int>((v >> 16) & 0xFFFF)); }
std::string Bytes(int v, int count) { return std::string(count, static_cast<char>(v)); }
// Pads with blanks, as the record's texts are stored, so Text("", 15) is fifteen blanks. The text
// must not be longer than width, because the subtraction is unsigned.
std::string Text(const std::string& text, std::size_t width) { return text + std::string(width - text.size(), ' '); }

// One expectation about the saved file. The length of bytes decides how much is compared, so a
// Word entry checks two bytes and a Text entry its full padded width.
struct Expected {
  std::size_t offset;
  std::string bytes;
};

class SetupFileTest : public test::DataTreeTest {
 protected:
  fs::path SetupPath() const { return DataRoot() / "BaseballSetup.dat"; }
  // The year is written out here, and TheSoundFileIsNamedForTheEdition ties it to EditionYear. A
  // new edition needs both changed together.
  fs::path SoundsPath() const { return DataRoot() / "BaseballSounds2026.dat"; }

  // Loads a setup file that holds bytes and gives the file as saved.
  std::string LoadFrom(const std::string& bytes) {
    WriteRaw(SetupPath(), bytes);
    LoadSetupFile();
    // Reading the file back, instead of looking at the record in memory, makes the save done by
    // the load part of what is tested.
    return ReadRaw(SetupPath());
  }
};

// The offsets in the other tests rest on these sizes. The last single-byte field listed among the
// defaults is at 28303, so it ends exactly at 28304. If a field is added or resized, this test
// fails and shows that the offsets need another look.
TEST_F(SetupFileTest, TheRecordsFillTheirUsedLength) {
  EXPECT_EQ(PackedSize<SetupRecord>(), 28304u);
  EXPECT_EQ(PackedSize<SoundSettingsRecord>(), 28401u);
}

TEST_F(SetupFileTest, TheSoundFileIsNamedForTheEdition) {
  EXPECT_EQ(SoundSettingsFileName(2026), "BaseballSounds2026.dat");
  EXPECT_EQ(SoundSettingsFileName(EditionYear), "BaseballSounds2026.dat");
}

TEST_F(SetupFileTest, AnAllZeroRecordLoadsToEveryDefault) {
  // The width has to be set before the load, because the opening font size expected at offset
  // 16780 follows from it: 1280 pixels give 10.
  platform::SetPrimaryScreenWidth(1280);
  const std::string saved = LoadFrom(std::string(32500, '\0'));
  // This is an ASSERT because substr throws when its offset lies past the end, so a short file
  // would break off the loop below with an exception.
  ASSERT_EQ(saved.size(), 32500u);
  // Entries run in offset order up to 28303; the ones after it are the screen-dependent font, the
  // edition year, texts and runs of bytes. Arrays are addressed by base plus index times width,
  // with the index counted from zero: "Encyclopedia 50" is at 26711 + 49 * 20 = 27691 and ends at
  // 27711, where the next listed field begins. Offsets that are not listed are not checked, among
  // them the era correction marker at 17167.
  const Expected expected[] = {
      {0, Word(1)},
      {2, Word(1)},
      {4, Word(0)},
      {6, Word(1)},
      {8, Word(2)},
      {16, Byte(1)},
      {17, Byte(1)},
      {7223, Byte(0)},
      {7225, Byte(1)},
      {14519, Word(4)},
      {14521, Word(4)},
      {14523, Word(2)},
      {14576, Byte(1)},
      {14577, Byte(1)},
      {14578, Byte(0)},
      {14671, Byte(1)},
      {14673, Word(300)},
      {14675, Word(300)},
      {14679, Byte(1)},
      {14882, Byte(0)},
      {14887, Byte(1)},
      {14889, Byte(1)},
      {14890, Byte(0)},
      {14891, Long(16777215)},
      {14895, Long(0)},
      {14899, Long(0)},
      {14903, Long(16777215)},
      {14907, Word(3)},
      {14909, Long(0)},
      {14913, Long(16777215)},
      {14917, Long(16777215)},
      {14921, Long(0)},
      {14933, Byte(0)},
      {14934, Byte(1)},
      {14935, Byte(0)},
      {14936, Byte(1)},
      {14937, Byte(1)},
      {14938, Byte(1)},
      {14939, Byte(1)},
      {14940, Byte(1)},
      {14941, Byte(1)},
      {14942, Byte(1)},
      {14943, Byte(0)},
      {14944, Byte(1)},
      {14945, Byte(1)},
      {14947, Byte(0)},
      {14948, Byte(0)},
      {14949, Byte(1)},
      {14950, Byte(1)},
      {14951, Byte(0)},
      {14952, Byte(0)},
      {14953, Byte(0)},
      {14955, Byte(1)},
      {14957, Byte(0)},
      {14959, Byte(0)},
      {14961, Word(2)},
      {16463, Byte(2)},
      {16464, Byte(0)},
      {16467, Byte(0)},
      {16468, Byte(0)},
      {16469, Byte(0)},
      {16470, Byte(0)},
      {16471, Byte(1)},
      {16472, Byte(0)},
      {16473, Byte(1)},
      {16625, Byte(0)},
      {16626, Byte(1)},
      {16627, Byte(0)},
      {16628, Byte(0)},
      {16629, Byte(0)},
      {16630, Byte(0)},
      {16631, Byte(0)},  // reports in the report window on a new setup
      {16632, Byte(1)},
      {16634, Long(0)},
      {16638, Long(0)},
      {16642, Byte(0)},
      {16643, Byte(0)},
      {16644, Byte(1)},
      {16645, Byte(0)},
      {16657, Byte(3)},
      {16658, Byte(3)},
      {16659, Byte(1)},
      {16660, Byte(0)},
      {16661, Byte(1)},
      {16662, Byte(10)},
      {16663, Byte(0)},
      {16665, Word(1)},
      {16667, Word(1)},
      {16669, Word(0)},
      {16671, Word(1)},
      {16673, Word(0)},
      {16675, Word(1)},
      {16677, Word(0)},
      {16679, Byte(0)},
      {16680, Byte(0)},
      {16681, Byte(0)},
      {16682, Word(0)},
      {16684, Byte(1)},
      {16685, Byte(1)},
      {16686, Byte(1)},
      {16687, Byte(1)},
      {16690, Byte(1)},
      {16691, Word(1)},
      {16693, Byte(0)},
      {16694, Byte(1)},
      {16695, Byte(0)},
      {16696, Byte(1)},
      {16697, Byte(0)},
      {16698, Byte(0)},
      {16716, Byte(1)},
      {16717, Byte(0)},
      {16718, Byte(0)},
      {16719, Byte(1)},
      {16720, Byte(0)},
      {16721, Byte(1)},
      {16722, Byte(0)},
      {16723, Byte(1)},
      {16724, Byte(1)},
      {16725, Byte(0)},
      {16726, Byte(0)},
      {16727, Text("BasePbp.BBp", 50)},
      {16777, Byte(99)},
      {16778, Byte(0)},
      {16787, Word(100)},
      {16789, Word(100)},
      {16791, Word(100)},
      {16795, Word(1)},
      {16797, Byte(0)},
      {16798, Byte(4)},
      {16804, Long(16777215)},
      {16808, Long(0)},
      {16812, Long(16777215)},
      {16816, Long(16384)},
      {16828, Byte(99)},
      {16829, Byte(99)},
      {16830, Byte(0)},
      {16831, Byte(0)},
      {16832, Byte(1)},
      {16833, Byte(0)},
      {16834, Long(128)},
      {16838, Byte(123)},
      {16839, Byte(1)},
      {16843, Byte(0)},
      {16844, Byte(0)},
      {16847, Byte(0)},
      {16848, Byte(0)},
      {16849, Byte(0)},
      {16850, Byte(0)},
      {16851, Byte(0)},
      {16852, Byte(1)},
      {16853, Byte(0)},
      {16854, Byte(1)},
      {16855, Byte(0)},
      {16856, Byte(1)},
      {16857, Byte(0)},
      {16858, Byte(0)},
      {16859, Byte(0)},
      {16860, Byte(12)},
      {16861, Byte(77)},
      {16862, Byte(3)},
      {16863, Byte(0)},
      {16864, Byte(0)},
      {17019, Byte(1)},
      {17020, Word(123)},
      {17022, Word(1)},
      {17024, Word(1)},
      {17026, Word(0)},
      {17028, Word(0)},
      {17030, Word(0)},
      {17032, Word(0)},
      {17034, Word(1)},
      {17036, Word(10)},
      {17038, Byte(111)},
      {17039, Byte(1)},
      {17040, Byte(0)},
      {17041, Byte(0)},
      {17042, Byte(0)},
      {17043, Byte(0)},
      {17044, Byte(111)},
      {17045, Word(0)},
      {17047, Byte(111)},
      {17048, Byte(1)},
      {17049, Byte(0)},
      {17050, Byte(11)},
      {17051, Byte(1)},
      {17078, Byte(11)},
      {17079, Byte(1)},
      {17081, Word(1)},
      {17083, Word(11)},
      {17085, Word(1)},
      {17087, Word(99)},
      {17089, Word(99)},
      {17091, Word(1)},
      {17093, Byte(111)},
      {17094, Byte(1)},
      {17095, Byte(50)},
      {17096, Byte(0)},
      {17097, Byte(0)},
      {17098, Byte(0)},
      {17099, Byte(0)},
      {17100, Byte(0)},
      {17102, Byte(0)},
      {17104, Byte(0)},
      {17105, Byte(111)},
      {17106, Byte(0)},
      {17107, Byte(1)},
      {17108, Word(111)},
      {17110, Word(1)},
      {17112, Byte(99)},
      {17113, Byte(0)},
      {17114, Byte(99)},
      {17115, Text("MyName", 20)},
      {17136, Byte(0)},
      {17137, Byte(11)},
      {17138, Byte(0)},
      {17139, Word(1)},
      {17141, Word(1)},
      {17143, Byte(222)},
      {17144, Byte(0)},
      {17145, Byte(0)},
      {17146, Byte(111)},
      {17147, Byte(0)},
      {17148, Byte(0)},
      {17149, Byte(1)},
      {17151, Byte(99)},
      {17152, Word(0)},
      {17156, Byte(99)},
      {17157, Word(0)},
      {17159, Byte(1)},
      {17160, Byte(99)},
      {17161, Word(1)},
      {17163, Byte(99)},
      {17164, Byte(9)},
      {17165, Byte(99)},
      {17166, Byte(0)},
      {17168, Byte(99)},
      {17169, Byte(1)},
      {17170, Byte(99)},
      {17171, Byte(0)},
      {17172, Byte(0)},
      {17173, Byte(99)},
      {17174, Byte(1)},
      {17175, Byte(99)},
      {17176, Byte(0)},
      {17178, Byte(22)},
      {17179, Byte(1)},
      {17180, Byte(0)},
      {17181, Byte(0)},
      {17205, Byte(1)},
      {17206, Byte(1)},
      {17344, Byte(199)},
      {17345, Byte(0)},
      {17349, Byte(99)},
      {17350, Byte(100)},
      {17402, Byte(11)},
      {17403, Byte(0)},
      {17404, Byte(11)},
      {17405, Byte(1)},
      {17406, Byte(22)},
      {17407, Byte(1)},
      {17409, Byte(0)},
      {17410, Byte(1)},
      {17411, Byte(0)},
      {17412, Byte(0)},
      {17413, Byte(0)},
      {17414, Byte(1)},
      {17415, Byte(0)},
      {17416, Byte(0)},
      {17417, Byte(0)},
      {17419, Byte(77)},
      {17420, Byte(3)},
      {17421, Byte(1)},
      {17422, Byte(99)},
      {17424, Byte(1)},
      {17425, Byte(1)},
      {17624, Byte(99)},
      {17625, Byte(1)},
      {26663, Byte(111)},
      {26664, Byte(0)},
      {26665, Byte(99)},
      {26666, Byte(1)},
      {26669, Byte(99)},
      {26670, Byte(1)},
      {26671, Byte(1)},
      {26672, Byte(1)},
      {26673, Byte(0)},
      {26674, Byte(99)},
      {26676, Byte(99)},
      {26677, Byte(1)},
      {26678, Byte(99)},
      {26679, Byte(0)},
      {26682, Byte(33)},
      {26683, Byte(0)},
      {26684, Byte(99)},
      {26685, Byte(1)},
      {26688, Byte(33)},
      {26690, Byte(1)},
      {26691, Byte(1)},
      {26692, Byte(1)},
      {26695, Byte(1)},
      {26696, Byte(1)},
      {26705, Byte(99)},
      {26706, Byte(1)},
      {26707, Byte(123)},
      {26708, Byte(0)},
      {26709, Byte(99)},
      {26710, Byte(2)},
      {27711, Byte(171)},
      {27712, Byte(99)},
      {27713, Byte(1)},
      {27714, Byte(99)},
      {27715, Byte(1)},
      {27716, Byte(0)},
      {27717, Byte(0)},
      {27719, Byte(77)},
      {27720, Text("", 15)},
      {27735, Text("", 15)},
      {27762, Text("", 4)},
      {27766, Text("", 4)},
      {27770, Word(0)},
      {27772, Word(0)},
      {27774, Word(0)},
      {27777, Byte(99)},
      {27828, Byte(77)},
      {27829, Byte(99)},
      {27830, Byte(99)},
      {27831, Word(33)},
      {27833, Byte(1)},
      {27835, Byte(1)},
      {27836, Byte(99)},
      {27837, Byte(33)},
      {27838, Byte(0)},
      {27841, Byte(199)},
      {27842, Byte(0)},
      {27843, Byte(0)},
      {27844, Byte(0)},
      {27845, Byte(177)},
      {27846, Byte(2)},
      {27847, Byte(1)},
      {27850, Byte(123)},
      {27851, Byte(0)},
      {27852, Byte(0)},
      {27853, Byte(6)},
      {27856, Byte(178)},
      {27857, Byte(0)},
      {27859, Bytes(0, 90)},
      {27960, Byte(99)},
      {27961, Byte(1)},
      {27962, Byte(177)},
      {27963, Byte(0)},
      {27964, Byte(1)},
      {27965, Byte(1)},
      {27966, Byte(1)},
      {27967, Byte(1)},
      {27968, Byte(1)},
      {27969, Byte(1)},
      {27970, Byte(1)},
      {27971, Byte(1)},
      {27972, Byte(1)},
      {27973, Bytes(1, 12)},
      {27987, Byte(0)},
      {27998, Text("", 18)},
      {28016, Byte(99)},
      {28068, Byte(177)},
      {28069, Byte(1)},
      {28070, Byte(1)},
      {28076, Byte(99)},
      {28077, Byte(0)},
      {28078, Byte(0)},
      {28079, Byte(99)},
      {28080, Byte(1)},
      {28081, Byte(99)},
      {28082, Byte(1)},
      {28091, Byte(191)},
      {28138, Word(1)},
      {28140, Byte(99)},
      {28141, Byte(1)},
      {28144, Byte(99)},
      {28145, Byte(1)},
      {28146, Byte(123)},
      {28147, Byte(100)},
      {28148, Byte(155)},
      {28149, Byte(4)},
      {28155, Byte(99)},
      {28156, Byte(1)},
      {28157, Byte(123)},
      {28160, Byte(123)},
      {28164, Byte(181)},
      {28165, Byte(2)},
      {28166, Byte(2)},
      {28167, Byte(191)},
      {28169, Byte(123)},
      {28170, Byte(0)},
      {28171, Byte(91)},
      {28300, Byte(123)},
      {28301, Byte(1)},
      {28302, Byte(199)},
      {28303, Byte(0)},
      {16780, Word(10)},   // opening font for a screen 1280 pixels wide
      {28136, Word(2026)},  // the edition the lineup alert was set for
      {27778, Text("StockPark.jpg", 50)},
      {26711, Text("Encyclopedia 1", 20)},
      {26711 + 49 * 20, Text("Encyclopedia 50", 20)},
      {28172 + 4, Text("Avg", 4) + Text("AB", 4)},
      {28172 + 12 * 4, Text("OPS", 4) + Text("", 4)},
      {28236 + 4, Text("ERA", 4)},
      {28236 + 11 * 4, Text("WHIP", 4) + Text("Avg", 4)},
      {28092, Byte(5) + Byte(4) + Bytes(2, 12) + Byte(5) + Byte(12) + Bytes(2, 2)},
      {28113, Byte(2) + Byte(1) + Bytes(1, 12) + Byte(2) + Byte(2) + Bytes(1, 2)},
  };
  // The offset goes into the failure message because the bytes alone would not tell which field is
  // wrong.
  for (const Expected& e : expected) {
    EXPECT_EQ(saved.substr(e.offset, e.bytes.size()), e.bytes) << "at offset " << e.offset;
  }
  // The record uses 28304 of the 32500 bytes. The remaining 4196 were zero in the input and must
  // come back as zero, which would fail if the save wrote past the record.
  EXPECT_EQ(saved.substr(28304), std::string(32500 - 28304, '\0')) << "the rest of the slot is left";
  const std::string sounds = ReadRaw(SoundsPath());
  // The record's 28401 bytes, then zeros to the end of its slot.
  ASSERT_EQ(sounds.size(), kSoundSettingsRecordLength);
  EXPECT_EQ(sounds.substr(28401), std::string(kSoundSettingsRecordLength - 28401, '\0'));
  // A file without the defaults' mark is given them and marked "W".
  EXPECT_EQ(sounds[0], 'W');
  // The first file name directly follows the one-byte mark and fills 40 bytes, padded with blanks.
  EXPECT_EQ(sounds.substr(1, 40), Text("ZVQ Large Stadium Crowd.mp3", 40));
}

// The defaults are given once: a file already marked keeps what the user
// chose, however it differs from them.
TEST_F(SetupFileTest, TheSoundDefaultsAreStampedOnce) {
  // This load creates the sound file with its defaults and its mark; the rest of the test edits
  // that file.
  LoadFrom(std::string(32500, '\0'));
  std::string sounds = ReadRaw(SoundsPath());
  ASSERT_EQ(sounds.size(), kSoundSettingsRecordLength);
  // 87 is the character code of 'W', the mark the load has just written.
  EXPECT_EQ(sounds[0], 87);
  // Forty bytes replace forty bytes, so the file keeps its length and the names behind this one
  // stay at their offsets.
  sounds.replace(1, 40, Text("Crack.wav", 40));
  WriteRaw(SoundsPath(), sounds);
  LoadSetupFile();
  EXPECT_EQ(ReadRaw(SoundsPath()), sounds);
  // The choice must also reach the record in memory, where Str() gives the name without its
  // padding.
  EXPECT_EQ(SoundSettings().SoundEffectFiles(0, 0).Str(), "Crack.wav");
}


// Overwrites bytes in a copy, since the string is passed by value, and leaves the caller's string
// as it was. The patch must fit before the end of the string; otherwise replace would lengthen the
// result and the file would no longer have its fixed size.
std::string Patched(std::string bytes, std::size_t offset, const std::string& with) {
  return bytes.replace(offset, with.size(), with);
}

// A linear congruential generator: the same seed gives the same bytes, so a failing run can be
// repeated. The multiplication wraps modulo 2^32, which is well defined for unsigned values where
// int is 32 bits. Bits 16 to 23 are taken because the low bits of such a generator repeat after
// short cycles.
std::string PseudoRandomBytes(std::size_t count, unsigned seed) {
  std::string bytes(count, '\0');
  for (char& b : bytes) {
    seed = seed * 1103515245u + 12345u;
    b = static_cast<char>(seed >> 16);
  }
  return bytes;
}

// The bytes go straight through the codec, without LoadSetupFile, so no default or range check
// touches them. Whatever a field holds, decoding and encoding must give it back; a skipped field,
// a trimmed text or a normalised flag would show up as a difference.
TEST_F(SetupFileTest, BothRecordsRoundTripByteForByte) {
  const std::string setupBytes = PseudoRandomBytes(PackedSize<SetupRecord>(), 7);
  const std::string soundBytes = PseudoRandomBytes(PackedSize<SoundSettingsRecord>(), 11);
  SetupRecord setup;
  SoundSettingsRecord sounds;
  DecodeRecord(reinterpret_cast<const std::uint8_t*>(setupBytes.data()), setupBytes.size(), setup);
  DecodeRecord(reinterpret_cast<const std::uint8_t*>(soundBytes.data()), soundBytes.size(), sounds);
  const std::vector<std::uint8_t> setupAgain = EncodeRecord(setup);
  const std::vector<std::uint8_t> soundAgain = EncodeRecord(sounds);
  EXPECT_EQ(std::string(setupAgain.begin(), setupAgain.end()), setupBytes);
  EXPECT_EQ(std::string(soundAgain.begin(), soundAgain.end()), soundBytes);
}

// Random values in every field but the texts, which hold what a program
// run writes there (here blanks): a settings file this program could have
// written.
std::string RandomSettings(unsigned seed) {
  // Decoding random bytes fills all the fields at once, and the texts are then replaced one by
  // one. A text field added to SetupRecord needs its own Set("") here, or it would keep random
  // characters.
  const std::string raw = PseudoRandomBytes(PackedSize<SetupRecord>(), seed);
  SetupRecord r;
  DecodeRecord(reinterpret_cast<const std::uint8_t*>(raw.data()), raw.size(), r);
  r.LastLeagueFolder.Set("");
  r.PhraseFileName.Set("");
  r.ExportGamesName.Set("");
  r.ScreenName.Set("");
  r.EncyclopediaSearchFirstName.Set("");
  r.EncyclopediaSearchLastName.Set("");
  for (auto& text : r.LeaderReportNames) text.Set("");
  for (auto& text : r.ReportLayoutNames) text.Set("");
  for (auto& text : r.EncyclopediaNames) text.Set("");
  const std::vector<std::uint8_t> bytes = EncodeRecord(r);
  std::string file(bytes.begin(), bytes.end());
  // Encoding gives the 28304 used bytes; the zeros bring the file to the full 32500.
  file.resize(32500, '\0');
  return file;
}

TEST_F(SetupFileTest, ASettledRecordLoadsUnchangedAndIsNotRewritten) {
  // The first load may still correct random values that are out of range, so its output, and not
  // the input, is the settled state that later loads must leave alone.
  const std::string settled = LoadFrom(RandomSettings(3));
  const std::string sounds = ReadRaw(SoundsPath());
  // Both files are dated a day back so that a rewrite shows in the time stamp even if it writes
  // identical bytes. Comparing contents alone would miss that.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
  fs::last_write_time(SetupPath(), old);
  fs::last_write_time(SoundsPath(), old);

  LoadSetupFile();
  EXPECT_EQ(ReadRaw(SetupPath()), settled);
  EXPECT_EQ(ReadRaw(SoundsPath()), sounds);
  EXPECT_EQ(fs::last_write_time(SetupPath()), old);
  EXPECT_EQ(fs::last_write_time(SoundsPath()), old);

  // A changed preference is written by the next save, and only then.
  store::Setup().SoundEffectsOn = 0;
  SaveSetupFile();
  // SoundEffectsOn is the single byte at 16832. The saved file must equal the settled one with
  // just that byte set to 0, and the sound file, in which nothing changed, keeps its old date.
  EXPECT_EQ(ReadRaw(SetupPath()), Patched(settled, 16832, Byte(0)));
  EXPECT_EQ(fs::last_write_time(SoundsPath()), old);
}

// Blanks and zero bytes both count as an empty name. Starting from a settled file makes the name
// the one thing that differs between the cases, and the name is checked on disk with its padding
// and in memory without it.
TEST_F(SetupFileTest, ABlankScreenNameBecomesMyName) {
  const std::string settled = LoadFrom(std::string(32500, '\0'));
  const struct {
    std::string stored;
    std::string loaded;
  } cases[] = {
      {std::string(20, ' '), "MyName"},
      {std::string(20, '\0'), "MyName"},
      {Text("Slugger", 20), "Slugger"},
  };
  for (const auto& c : cases) {
    const std::string saved = LoadFrom(Patched(settled, 17115, c.stored));
    EXPECT_EQ(saved.substr(17115, 20), Text(c.loaded, 20)) << "stored '" << c.stored << "'";
    EXPECT_EQ(store::Setup().ScreenName.Str(), c.loaded);
  }
}

TEST_F(SetupFileTest, NarratorSettingsAreRestoredOnlyWhenTheirMarkerIsCleared) {
  // Narrator on/off, volume, batter choice, pitcher, pinch runner, full
  // play-by-play, synopsis, inning recap, post-game, pre-game, speed.
  const std::size_t offsets[] = {17081, 17095, 17022, 17024, 17049, 17026, 17028, 17030, 17034, 17032, 17036};
  // The arrays offsets, user and defaults run in parallel, so entry i of each belongs to the same
  // setting. Ten of the eleven user values differ from their defaults, which is how a kept choice
  // is told from a restored one; the inning recap at 17030 is 0 in both.
  std::string mine = LoadFrom(std::string(32500, '\0'));
  const std::string user[] = {Word(0), Byte(80), Word(2), Word(0), Byte(1), Word(1), Word(1), Word(0), Word(0), Word(1), Word(4)};
  const std::string defaults[] = {Word(1), Byte(50), Word(1), Word(1), Byte(0), Word(0), Word(0), Word(0), Word(1), Word(0), Word(10)};
  for (std::size_t i = 0; i < std::size(offsets); ++i) mine = Patched(mine, offsets[i], user[i]);

  // The speed has a range of 0 to 10: a stored 11 is brought down to 10 and a stored -3 up to 0,
  // while the other choices stay. Clearing the marker at 17020 is what brings the defaults back,
  // and then the speed returns to 10 as well.
  const struct {
    const char* name;
    std::size_t offset;
    std::string with;
    int expectedSpeed;
    bool defaultsBack;
  } cases[] = {
      {"settled", 17036, Word(4), 4, false},
      {"speed above the slider", 17036, Word(11), 10, false},
      {"speed below the slider", 17036, Word(-3), 0, false},
      {"marker cleared", 17020, Word(0), 10, true},
  };
  for (const auto& c : cases) {
    const std::string saved = LoadFrom(Patched(mine, c.offset, c.with));
    // The loop stops one short of the end because the last offset is the speed, which can change
    // without the others being reset and is compared on its own below.
    for (std::size_t i = 0; i + 1 < std::size(offsets); ++i) {
      const std::string& want = c.defaultsBack ? defaults[i] : user[i];
      EXPECT_EQ(saved.substr(offsets[i], want.size()), want) << c.name << " at " << offsets[i];
    }
    EXPECT_EQ(saved.substr(17036, 2), Word(c.expectedSpeed)) << c.name;
    // The marker must read 123 after the load in all four cases. If it stayed cleared, the next
    // load would replace the user's choices again.
    EXPECT_EQ(saved.substr(17020, 2), Word(123)) << c.name;
    // The marker at 17020 comes before all the narrator settings, so the bytes in front of it must
    // be the same as in the patched file.
    EXPECT_EQ(saved.substr(0, 17020), mine.substr(0, 17020)) << c.name << ": nothing else changes";
  }
}

TEST_F(SetupFileTest, TheNarratorsInningRecapTurnsOnTheGames) {
  const std::string settled = LoadFrom(std::string(32500, '\0'));
  // The file is made inconsistent on purpose: the narrator's recap at 17030 is on while the game's
  // own at 14577 is off. The load settles this by switching the game's on.
  const std::string saved = LoadFrom(Patched(Patched(settled, 14577, Byte(0)), 17030, Word(1)));
  EXPECT_EQ(saved[14577], 1);
}

// The team printout's nine kinds are bytes 17204..17212: an upgrade ticks
// "Batting" and "Pitching" alone and leaves "Roster" (17204) as stored.
TEST_F(SetupFileTest, TheTeamReportUpgradeTicksBattingAndPitching) {
  const std::string settled = LoadFrom(std::string(32500, '\0'));
  // 22 is the settled marker. Both 0, as in an empty record, and 21, just below the current value,
  // must lead to the upgrade.
  for (const int marker : {0, 21}) {
    std::string old = Patched(settled, 17178, Byte(marker));
    old = Patched(old, 17193, Byte(5));           // a pitching sort column
    old = Patched(old, 17204, Bytes(1, 9));       // every kind ticked
    old = Patched(old, 17213, Bytes(7, 3));       // the spare bytes after them
    const std::string saved = LoadFrom(old);
    EXPECT_EQ(saved.substr(17178, 1), Byte(22));
    EXPECT_EQ(saved.substr(17193, 1), Byte(0));
    // All nine kinds were ticked before the load, so the six zeros show that the upgrade clears
    // the others and does not merely add ticks. The leading 1 is the stored "Roster" tick.
    EXPECT_EQ(saved.substr(17204, 9), Byte(1) + Byte(1) + Byte(1) + Bytes(0, 6)) << marker;
    EXPECT_EQ(saved.substr(17213, 3), Bytes(7, 3));
  }
  // A settled record keeps its ticks.
  const std::string ticked = Patched(settled, 17204, Bytes(1, 9));
  // Here the marker at 17178 already holds 22, so the same nine ticks come through untouched.
  EXPECT_EQ(LoadFrom(ticked).substr(17204, 9), Bytes(1, 9));
}

// The damaged file changes four fields. The photo size, the window top and the volume must return
// together to 1, 300 and 100, while the screen name, which lies outside the first-run block, is
// kept. The league folder falls back to Seasons as well.
TEST_F(SetupFileTest, AnImpossibleChoiceResetsTheFirstRunBlock) {
  const fs::path league = folder_.Path() / "leagues" / "Mine";
  fs::create_directories(league);
  WriteRaw(DataRoot() / "Baseball-Recent", "\"" + league.string() + "/\"\n");
  const std::string settled = LoadFrom(std::string(32500, '\0'));
  std::string damaged = Patched(settled, 16685, Byte(10));  // photo size
  damaged = Patched(damaged, 14673, Word(77));              // base-coach window top
  damaged = Patched(damaged, 16787, Word(5));               // a volume
  damaged = Patched(damaged, 17115, Text("Slugger", 20));   // not a first-run field
  const std::string saved = LoadFrom(damaged);
  EXPECT_EQ(saved.substr(16685, 1), Byte(1));
  EXPECT_EQ(saved.substr(14673, 2), Word(300));
  EXPECT_EQ(saved.substr(16787, 2), Word(100));
  EXPECT_EQ(saved.substr(17115, 20), Text("Slugger", 20));
  // The trailing slash matters: std::filesystem::path treats "Seasons/" and "Seasons" as different
  // when comparing.
  const fs::path seasons = DataRoot() / "Seasons/";
  EXPECT_EQ(Folders().LeagueFolder, seasons);
  EXPECT_EQ(DataTree().RecentLeagues[1], seasons.string());
}

TEST_F(SetupFileTest, AnotherEditionsSoundFileIsIgnored) {
  // The file carries the mark 87 and has the full length, 1 + 40 + 28360 = 28401 bytes, so the
  // year in its name is what sets it apart from this edition's file. The test also checks that it
  // is left on disk as it was.
  const std::string older = Byte(87) + Text("Custom.wav", 40) + std::string(28400 - 40, '-');
  WriteRaw(DataRoot() / "BaseballSounds2025.dat", older);
  LoadSetupFile();
  EXPECT_EQ(ReadRaw(DataRoot() / "BaseballSounds2025.dat"), older);
  // This edition's file starts from the built-in sounds, not the older custom ones.
  EXPECT_EQ(SoundSettings().SoundEffectFiles(0, 0).Str(), "ZVQ Large Stadium Crowd.mp3");
  EXPECT_EQ(ReadRaw(SoundsPath())[0], 'W');
}

TEST_F(SetupFileTest, AnUnreadableSetupFileChangesNoSavedChoice) {
  const fs::path league = folder_.Path() / "leagues" / "Mine";
  WriteRaw(league / "Teamdata", "");
  WriteRaw(DataRoot() / "Baseball-Recent", "\"" + league.string() + "/\"\n");
  fs::create_directories(SetupPath());  // a folder where the file should be cannot be read
  // This value exists in memory only. It must still be 7 after the failed read, which shows that
  // the load does not put defaults over the running settings.
  store::Setup().PlaySpeed = 7;

  LoadSetupFile();

  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_NE(dialogs_.shown[0].text.find("cannot be read"), std::string::npos);
  EXPECT_EQ(store::Setup().PlaySpeed, 7);
  EXPECT_EQ(ReadRaw(DataRoot() / "Baseball-Recent"), "\"" + league.string() + "/\"\n");
  // When the settings cannot be read, the load does not create the sound file either.
  EXPECT_FALSE(fs::exists(SoundsPath()));
  // The league named in the recent list is still opened, so a failed read of the settings does not
  // cost the user the current league.
  EXPECT_EQ(Folders().LeagueFolder, league.string() + "/");
}

// A league on a disk not plugged in now: the list keeps it; the settings
// remember only a league that is there.
TEST_F(SetupFileTest, AMissingLeagueFolderIsReportedAndKeptInTheList) {
  const std::string missing = (folder_.Path() / "unplugged" / "Mine").string() + "/";
  const std::string list = "\"" + missing + "\"\n";
  WriteRaw(DataRoot() / "Baseball-Recent", list);
  const std::string lastLeague = Text("/the/last/league/", 150);
  // Byte 16861 gets the 77 that a load leaves there, and the 150 characters from 16867 hold the
  // last league folder. That text must come through both loads unchanged, although the league in
  // the recent list is missing.
  WriteRaw(SetupPath(), Patched(Patched(std::string(32500, '\0'), 16861, Byte(77)), 16867, lastLeague));

  LoadSetupFile();
  // The second load must stay silent: a single dialog is expected for the two together.
  LoadSetupFile();

  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_NE(dialogs_.shown[0].text.find(missing), std::string::npos);
  EXPECT_EQ(Folders().LeagueFolder, DataRoot() / "Seasons/");
  // Reporting a missing folder must not create it, since an empty folder would then pass for the
  // league.
  EXPECT_FALSE(fs::exists(missing));
  EXPECT_EQ(ReadRaw(DataRoot() / "Baseball-Recent"), list);
  EXPECT_EQ(ReadRaw(SetupPath()).substr(16867, 150), lastLeague);
}

}  // namespace
}  // namespace zephra::store

namespace zephra::store {
namespace {

// A settings file of random bytes is no file this program wrote: it is set
// aside whole, named, and the program goes on with its defaults.
TEST_F(SetupFileTest, ADamagedSettingsFileIsSetAsideAndTheDefaultsUsed) {
  // This recorder, and not the fixture's dialogs_, must hold the one message, so it has to exist
  // before the load.
  test::RecordingDialogs dialogs;
  const std::string damaged = PseudoRandomBytes(32500, 5);
  const std::string saved = LoadFrom(damaged);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_NE(dialogs.shown[0].text.find(SetupPath().string() + " is damaged"), std::string::npos) << dialogs.shown[0].text;
  // The whole damaged file must survive under the new name, byte for byte, so that nothing the
  // user had is lost.
  EXPECT_EQ(ReadRaw(fs::path(SetupPath()).concat(".damaged")), damaged);
  // What a first start with no settings file saves, from the same state.
  test::ResetProgramState();
  // With both files gone and the state reset, the next load is a true first start. Its output is
  // the reference for what the load of the damaged file saved.
  fs::remove(fs::path(SetupPath()).concat(".damaged"));
  fs::remove(SetupPath());
  LoadSetupFile();
  const std::string defaults = ReadRaw(SetupPath());
  // The form of std::mismatch with four iterators stops at the end of the shorter string, so the
  // sizes are compared as well. The position it finds gives a short failure message instead of two
  // dumps of 32500 bytes.
  const auto differs = std::mismatch(saved.begin(), saved.end(), defaults.begin(), defaults.end());
  EXPECT_TRUE(saved.size() == defaults.size() && differs.first == saved.end())
      << "first difference at byte " << (differs.first - saved.begin());
}

// The settings file is sound and the list of recent leagues damaged: what
// the list names never enters the settings, so they load again and again
// without a word and stay byte for byte as they were.
TEST_F(SetupFileTest, ANameFromADamagedRecentListNeverEntersTheSettingsFile) {
  const fs::path league = folder_.Path() / "leagues" / "Mine";
  WriteRaw(league / "Teamdata", "");
  WriteRaw(DataRoot() / "Baseball-Recent", "\"" + league.string() + "/\"\n");
  LoadSetupFile();
  const std::string settings = ReadRaw(SetupPath());
  // This shows that a folder from a good list does reach the settings. Without it, the unchanged
  // settings at the end would prove nothing about the damaged lists.
  ASSERT_EQ(settings.substr(16867, 150), Text(league.string() + "/", 150));
  // Two kinds of damage: plain random bytes, and a line with the shape of a proper entry, quoted
  // and beginning with a slash, whose path contains control characters.
  for (const std::string& damaged : {PseudoRandomBytes(4096, 225), std::string("\"/\x01\x02 no folder \x7f\"\n")}) {
    test::ResetProgramState();
    // The recorder is emptied by hand so that the count of one below applies to this round alone.
    dialogs_.shown.clear();
    WriteRaw(DataRoot() / "Baseball-Recent", damaged);
    // Three loads may give one message in all, so a load that reported the same list again would
    // fail the count.
    for (int load = 1; load <= 3; ++load) LoadSetupFile();
    std::string told;
    for (const auto& shown : dialogs_.shown) told += "\n[" + shown.title + "] " + shown.text;
    ASSERT_EQ(dialogs_.shown.size(), 1u) << told;
    EXPECT_EQ(dialogs_.shown[0].title, "Recent Leagues") << told;
    // Comparing inside EXPECT_TRUE keeps the 32500 bytes of both strings out of the failure
    // output.
    EXPECT_TRUE(ReadRaw(SetupPath()) == settings);
    // A ".damaged" file here would mean that a bad name had got into the settings and made a later
    // load reject them.
    EXPECT_FALSE(fs::exists(fs::path(SetupPath()).concat(".damaged")));
  }
}

}  // namespace
}  // namespace zephra::store
