/*
 * Exercises the phrase editor's operations on the shared phrase table and on phrase files in a
 * temporary folder. The name of the file in use lives in the setup record, and the table holds
 * that file's texts, including edits not yet saved. Changing files therefore saves the table to
 * the old file before it loads the new one, while saving under a new name leaves the old file in
 * use. The standard file can't be deleted and takes over when a user file is.
 */
#include "narration/phrases/phrase_editor.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "narration/phrases/phrase_file.h"
#include "narration/startup_tables.h"
#include "narration/state.h"
#include "store/setup/setup_state.h"
#include "store/state/state.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/store_test.h"

namespace zephra::narration {
namespace {

namespace fs = std::filesystem;

class PhraseEditorTest : public test::StoreTest {
 protected:
  // Both folders must point at the temporary folder before PreparePhraseEditor runs, because it
  // loads the phrase file from there.
  void SetUp() override {
    StoreTest::SetUp();
    store::Folders().ProgramFolder = folder_.Path();
    store::Folders().DataRoot = folder_.Path();
    PreparePhraseEditor();
  }

  static std::string_view Phrase(int id, int variant) { return Phrases().Table.Text(id, variant); }
  std::string InUse() const { return store::Setup().PhraseFileName.Str(); }

  test::RecordingDialogs dialogs_;
};

// The other text is saved to the file first, so the reload would bring it back if the editor did
// not set this variant itself.
TEST_F(PhraseEditorTest, TheEditorAlwaysShowsWithThePitchAsVariantTwoOfPhrase83) {
  Phrases().Table.Set(83, 2, "something else");
  SavePlayPhrase();
  PreparePhraseEditor();
  EXPECT_EQ(Phrase(83, 2), "with the pitch");
}

TEST_F(PhraseEditorTest, TheIdListGivesTheIdABlankAndTheLabel) {
  const std::vector<std::string> ids = PhraseIdList(400);
  ASSERT_EQ(ids.size(), 400u);
  // The returned list counts from 0 and DefaultPhrases from 1, so ids[0] is phrase 1.
  EXPECT_EQ(ids[0], "1 " + std::string(Phrases().DefaultPhrases[1]));
  EXPECT_EQ(ids[399].substr(0, 4), "400 ");
  EXPECT_EQ(PhraseIdList(402).size(), 402u);
}

TEST_F(PhraseEditorTest, SearchMatchesAnyLetterCaseWithTheIdRightAlignedInThree) {
  Phrases().Table.Set(5, 3, "a TAGged phrase");
  Phrases().Table.Set(123, 10, "stAgE left");
  const std::vector<std::string> found = SearchPhrases("  tag ");
  EXPECT_NE(std::ranges::find(found, "  5 a TAGged phrase"), found.end());
  EXPECT_NE(std::ranges::find(found, "123 stAgE left"), found.end());
  for (const std::string& entry : found) {
    std::string upper = entry;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Searching from position 4 skips the three-character id and its blank, so the match has to be
    // in the phrase text.
    EXPECT_NE(upper.find("TAG", 4), std::string::npos) << entry;
  }
  // Ids come in order, then variants; an empty search lists every variant.
  EXPECT_TRUE(std::ranges::is_sorted(found, {}, [](const std::string& e) { return std::stoi(e.substr(0, 3)); }));
  // 4000 is 400 ids with 10 variants, so ids 401 and 402 are not searched.
  EXPECT_EQ(SearchPhrases("").size(), 4000u);
}

// Blanks around the name are dropped and the ending is added when missing. An empty result means
// the name is refused: nothing is left before the ending, or the name contains a folder.
TEST_F(PhraseEditorTest, SaveAsNamesWithOrWithoutTheEndingGiveTheSameFile) {
  struct Case {
    const char* typed;
    const char* file;
  };
  for (const Case& c : {Case{"Mine", "Mine.BBp"}, Case{" Mine.BBp ", "Mine.BBp"}, Case{"", ""}, Case{".BBp", ""},
                        Case{"../Mine", ""}, Case{"sub\\Mine", ""}}) {
    EXPECT_EQ(SaveAsFileName(c.typed), c.file) << c.typed;
  }
}

TEST_F(PhraseEditorTest, SaveAsWritesTheNewFileButKeepsTheOneInUse) {
  Phrases().Table.Set(12, 7, "edited wording");
  SavePhrasesAs("Mine.BBp", "BasePbp.BBp");
  EXPECT_TRUE(fs::exists(folder_ / "Mine.BBp"));
  EXPECT_EQ(InUse(), "BasePbp.BBp");
  EXPECT_EQ(Phrase(12, 7), "edited wording");
  // Loading the new file and finding the edit again shows that it was written there and not just
  // left in the table.
  ASSERT_TRUE(UsePhraseFile("Mine.BBp"));
  EXPECT_EQ(Phrase(12, 7), "edited wording");
  EXPECT_EQ(ListPhraseFiles(), (std::vector<std::string>{"BasePbp.BBp", "Mine.BBp"}));
}

TEST_F(PhraseEditorTest, ChangingFilesSavesTheTableFirstAndLoadsTheChosenFile) {
  // The copy is made before the edit, so only the standard file can receive the new wording, and
  // it does so when UsePhraseFile saves the table on leaving it.
  SavePhrasesAs("Other.BBp", "BasePbp.BBp");
  Phrases().Table.Set(20, 4, "kept in the standard file");
  ASSERT_TRUE(UsePhraseFile("Other.BBp"));
  EXPECT_EQ(InUse(), "Other.BBp");
  EXPECT_NE(Phrase(20, 4), "kept in the standard file");
  ASSERT_TRUE(UsePhraseFile("BasePbp.BBp"));
  EXPECT_EQ(Phrase(20, 4), "kept in the standard file");
  EXPECT_FALSE(UsePhraseFile("../BasePbp.BBp"));
}

TEST_F(PhraseEditorTest, OnlyAUserFileIsDeletedAndTheStandardFileTakesOver) {
  EXPECT_FALSE(DeletePhraseFileInUse());
  EXPECT_TRUE(fs::exists(folder_ / "BasePbp.BBp"));
  // The comparison ignores letter case, so a differently typed standard name is protected as well.
  EXPECT_TRUE(IsStandardPhraseFile("basepbp.bbp"));

  SavePhrasesAs("Mine.BBp", "BasePbp.BBp");
  ASSERT_TRUE(UsePhraseFile("Mine.BBp"));
  ASSERT_TRUE(DeletePhraseFileInUse());
  EXPECT_FALSE(fs::exists(folder_ / "Mine.BBp"));
  EXPECT_EQ(InUse(), "BasePbp.BBp");
  EXPECT_EQ(PhraseFileInUse(), "BasePbp.BBp");

  // A name that is not a plain phrase file name is the standard file.
  store::Setup().PhraseFileName.Set("../BasePbp.BBp");
  // The setup name resolves to the standard file, so the call refuses and neither that file nor
  // one outside the folder is removed.
  EXPECT_FALSE(DeletePhraseFileInUse());
  EXPECT_TRUE(fs::exists(folder_ / "BasePbp.BBp"));
}

}  // namespace
}  // namespace zephra::narration
