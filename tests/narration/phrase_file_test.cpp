/*
 * Checks how LoadPlayPhrases and SavePlayPhrase move phrases between the shared table and a file
 * of fixed 40-byte records, ten variants to an id. A load creates a missing file, refills one that
 * is too short, replaces blank records by their defaults and writes the file back only when
 * something changed. Ids 1 to 402 are in use; records beyond them stay untouched in the file. The
 * file's name comes from the setup record and falls back to BasePbp.BBp when it is not a plain
 * phrase file name. Failures are collected by the dialog recorder.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "narration/phrases/phrase_file.h"
#include "narration/startup_tables.h"
#include "narration/state.h"
#include "platform/text_helpers.h"
#include "store/basics/random.h"
#include "store/setup/setup_state.h"
#include "store/state/state.h"
#include "support/files/raw_file.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/store_test.h"

namespace zephra::narration {
namespace {

namespace fs = std::filesystem;

using test::ReadRaw;
using test::WriteRaw;

using platform::Padded;

// A phrase record's text is padded with blanks to 40 characters.
constexpr std::size_t kPhraseWidth = 40;

// Records count from 1: phrase 4 variant 2 is record 32, and phrase 401 variant 5 is record 4005.
int RecordNumber(int id, int variant) { return (id - 1) * 10 + variant; }

class PhraseFileTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Folders().ProgramFolder = folder_.Path();
  }

  fs::path FilePath(const std::string& name = "BasePbp.BBp") const { return folder_ / name; }

  // The 40 bytes of record n of a phrase file.
  static std::string Record(const std::string& file, int n) {
    // A record that starts past the end of the file makes substr throw, so a file that came out
    // too short fails the test.
    return file.substr(static_cast<std::size_t>(n - 1) * 40, 40);
  }

  // A current phrase file of the given length whose records are all blank,
  // with one record set.
  void WriteFile(std::size_t length, int record = 0, const std::string& text = "") {
    // The text overwrites the blanks in place, so the length stays as given. Record 0 sets none.
    std::string bytes(length, ' ');
    if (record > 0) bytes.replace(static_cast<std::size_t>(record - 1) * 40, text.size(), text);
    WriteRaw(FilePath(), bytes);
  }

  static std::string_view Phrase(int id, int variant) { return Phrases().Table.Text(id, variant); }

  test::RecordingDialogs dialogs_;
};

TEST_F(PhraseFileTest, WithoutAFileALoadCreatesTheFullFileFromTheBuiltInTexts) {
  LoadPlayPhrases();
  const std::string file = ReadRaw(FilePath());
  // A new file has room for 500 ids: 500 * 10 records of 40 bytes. Id 450 is past those in use, so
  // its records are blank.
  ASSERT_EQ(file.size(), 200000u);
  for (int n = 2; n <= 10; ++n) EXPECT_EQ(Record(file, n), Padded("back to the mound", kPhraseWidth)) << n;
  EXPECT_EQ(Record(file, 32), Padded("towards second", kPhraseWidth));
  EXPECT_EQ(Record(file, 4005), Padded("that's an error for", kPhraseWidth));
  EXPECT_EQ(Record(file, RecordNumber(450, 1)), Padded("", kPhraseWidth));
  EXPECT_EQ(Phrase(4, 2), "towards second");
  EXPECT_EQ(Phrase(401, 5), "that's an error for");
  EXPECT_EQ(Phrase(402, 1), "and he puts it away for the out");
  // The trailing blank of a built-in text is kept in the everyday wording.
  EXPECT_EQ(Phrase(327, 1), "strikeouts on the day ");
  EXPECT_EQ(Phrases().ReviewPhrases[6], "the office is reviewing this one");
  EXPECT_TRUE(dialogs_.shown.empty());
}

// One byte decides: at 151000 the record keeps its text, at 150999 it is replaced by the built-in
// one. The second round starts from a newly written file, so the first leaves nothing behind.
TEST_F(PhraseFileTest, AFileUnder151000BytesIsRefilledFromTheBuiltInTexts) {
  struct Case {
    std::size_t length;
    std::string expected;
  };
  for (const Case& c : {Case{151000, "left alone"}, Case{150999, "back to the mound"}}) {
    WriteFile(c.length, RecordNumber(1, 2), "left alone");
    LoadPlayPhrases();
    EXPECT_EQ(Phrase(1, 2), c.expected) << c.length;
    EXPECT_EQ(Record(ReadRaw(FilePath()), RecordNumber(1, 2)), Padded(c.expected, kPhraseWidth)) << c.length;
  }
}

TEST_F(PhraseFileTest, RecordsReadTrimmedWithTheDefaultForABlankOneAndVariant1AlwaysTheDefault) {
  std::string bytes(200000, ' ');
  const auto put = [&](int id, int variant, const std::string& text) {
    bytes.replace(static_cast<std::size_t>(RecordNumber(id, variant) - 1) * 40, text.size(), text);
  };
  // Variant 1 gets a text other than its default to show that the file's wording is ignored there,
  // and the load writes "to left" back over it.
  put(7, 1, "to the left");
  put(7, 2, "   to left");
  // Putting an empty text changes nothing; the record stays blank and so reads as the default.
  put(8, 2, "");
  put(450, 3, "a text past the ids in use");
  WriteRaw(FilePath(), bytes);
  LoadPlayPhrases();
  EXPECT_EQ(Phrase(7, 1), "to left");
  EXPECT_EQ(Phrase(7, 2), "to left");
  EXPECT_EQ(Phrase(8, 2), "to center");
  EXPECT_EQ(Phrase(450, 3), "");
  const std::string file = ReadRaw(FilePath());
  EXPECT_EQ(Record(file, RecordNumber(7, 1)), Padded("to left", kPhraseWidth));
  EXPECT_EQ(Record(file, RecordNumber(7, 2)), Padded("to left", kPhraseWidth));
  // Records past the ids in use are never written.
  EXPECT_EQ(Record(file, RecordNumber(450, 3)), Padded("a text past the ids in use", kPhraseWidth));
}

// Record 3997, phrase 400 variant 7, would start at byte 159840, past the end of this file. The
// load supplies the default and extends the file to 402 ids * 10 * 40 = 160800 bytes, not to the
// 200000 of a new file.
TEST_F(PhraseFileTest, RecordsMissingFromAFileOfAtLeast151000BytesReadAsTheirDefaults) {
  WriteFile(151000);
  LoadPlayPhrases();
  EXPECT_EQ(Phrase(400, 7), "scores");
  const std::string file = ReadRaw(FilePath());
  EXPECT_EQ(file.size(), 160800u);
  EXPECT_EQ(Record(file, RecordNumber(400, 7)), Padded("scores", kPhraseWidth));
}

TEST_F(PhraseFileTest, LoadingAnUnchangedFileWritesNothing) {
  // The same draws give the scouting remark the same wording.
  store::SeedRandom(7);
  LoadPlayPhrases();
  // With the file dated a day back, a write would show in its time stamp even if the bytes came
  // out the same.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
  fs::last_write_time(FilePath(), old);
  store::SeedRandom(7);
  LoadPlayPhrases();
  EXPECT_EQ(fs::last_write_time(FilePath()), old);
}

// The whole table is saved, not just the edited entry, as variant 4 shows. A file made by a save
// ends after id 402, at 160800 bytes.
TEST_F(PhraseFileTest, SavingCutsTextsTo40CharactersAndCreatesAMissingFile) {
  LoadPlayPhrases();
  fs::remove(FilePath());
  const std::string long45 = "this text is forty-five characters long, yes!";
  ASSERT_EQ(long45.size(), 45u);
  Phrases().Table.Set(12, 3, long45);
  SavePlayPhrase();
  const std::string file = ReadRaw(FilePath());
  EXPECT_EQ(file.size(), 160800u);
  EXPECT_EQ(Record(file, RecordNumber(12, 3)), long45.substr(0, 40));
  EXPECT_EQ(Record(file, RecordNumber(12, 4)), Padded("up the middle", kPhraseWidth));
}

TEST_F(PhraseFileTest, TheScoutingRemarkIsDrawnAfreshForEveryVariantAtEveryLoad) {
  int scouted = 0;
  for (int load = 0; load < 5; ++load) {
    LoadPlayPhrases();
    for (int variant = 1; variant <= 10; ++variant) {
      const std::string_view text = Phrase(343, variant);
      EXPECT_TRUE(text == "he has him played perfectly" || text == "he has him scouted perfectly") << text;
      scouted += text == "he has him scouted perfectly" ? 1 : 0;
    }
  }
  // Five loads of ten variants give 50 draws, and both wordings must turn up among them. This
  // randomness is why the unchanged-file test seeds the generator before both loads.
  EXPECT_GT(scouted, 0);
  EXPECT_LT(scouted, 50);
}

// The ending may be in any letter case and blanks around the name are dropped. Names with a
// folder, with nothing before the ending or with another ending give the standard file.
TEST_F(PhraseFileTest, OnlyAPlainNameEndingInBBpInTheProgramFolderIsUsed) {
  struct Case {
    std::string name;
    std::string fileUsed;
  };
  const Case cases[] = {
      {"Mine.BBp", "Mine.BBp"},
      {"  Lower.bbp  ", "Lower.bbp"},
      {"Other.BBpx", "BasePbp.BBp"},
      {"../Outside.BBp", "BasePbp.BBp"},
      {"/tmp/Outside.BBp", "BasePbp.BBp"},
      {".BBp", "BasePbp.BBp"},
      {"", "BasePbp.BBp"},
  };
  for (const Case& c : cases) {
    store::Setup().PhraseFileName.Set(c.name);
    EXPECT_EQ(PhraseFilePath(), FilePath(c.fileUsed)) << c.name;
  }
  store::Setup().PhraseFileName.Set("../Outside.BBp");
  LoadPlayPhrases();
  // The load with a refused name creates the standard file, so nothing is written outside the
  // program folder.
  EXPECT_TRUE(fs::exists(FilePath()));
  EXPECT_FALSE(fs::exists(folder_.Path().parent_path() / "Outside.BBp"));
}

TEST_F(PhraseFileTest, TheFileListHoldsOnlyPhraseFiles) {
  for (const char* name : {"b.BBp", "a.bbp", "c.BBpx", "d.txt"}) WriteRaw(FilePath(name), "x");
  // A folder is left out even if its name has the right ending.
  fs::create_directory(FilePath("e.BBp"));
  EXPECT_EQ(ListPhraseFiles(), (std::vector<std::string>{"a.bbp", "b.BBp"}));
}

TEST_F(PhraseFileTest, AFileThatCannotBeReadLeavesTheBuiltInTextsAndIsReportedOnce) {
  // A folder under the file's name exists but can't be read as a file. The second load must
  // neither show the message again nor replace the folder.
  fs::create_directory(FilePath());
  LoadPlayPhrases();
  LoadPlayPhrases();
  EXPECT_EQ(Phrase(7, 2), "to left");
  EXPECT_EQ(Phrase(4, 2), "towards second");
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_NE(dialogs_.shown[0].text.find("cannot be read"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(FilePath()));
}

TEST_F(PhraseFileTest, AShortFileThatCannotBeRefilledIsLeftAsItIsAndReportedOnce) {
  // At 400 bytes the file is due for a refill. When that fails the table still gets the built-in
  // texts, so "kept" is not used although it remains in the file.
  WriteFile(400, RecordNumber(1, 2), "kept");
  // The file is replaced through a temporary file beside it; a folder in its
  // place makes the write fail.
  fs::create_directory(FilePath("BasePbp.BBp.zephra-save"));
  LoadPlayPhrases();
  LoadPlayPhrases();
  EXPECT_EQ(Phrase(1, 2), "back to the mound");
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_NE(dialogs_.shown[0].text.find("cannot be written"), std::string::npos);
  EXPECT_EQ(ReadRaw(FilePath()).size(), 400u);
}

}  // namespace
}  // namespace zephra::narration
