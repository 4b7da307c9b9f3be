/*
 * Checks the narrator's translation table and the CSV file that keeps it. Loading replaces the
 * table in memory with the file's word pairs, and saving a single entry updates the table and
 * rewrites the whole file. The cases write or read the file's raw text, so quoting and line ends
 * are compared exactly. Tests share the narrator state, which is reset around each one.
 */
#include "gamescreen/presentation/narrator/narrator_translations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamescreen/presentation/narrator_state.h"
#include "gamescreen/presentation/narrator/pronunciation.h"
#include "store/setup/folders_state.h"
#include "support/files/raw_file.h"
#include "support/fixtures/store_test.h"

namespace zephra::gamescreen {
namespace {

class NarratorTranslationsTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    Narrator() = {};
    store::Folders().SoundFolder = folder_.Path();
  }
  void TearDown() override {
    Narrator() = {};
    StoreTest::TearDown();
  }
  std::string File() const { return test::ReadRaw(folder_.Path() / "ZVQ-Baseball-Translate-2026.csv"); }
  void Write(const std::string& text) const { test::WriteRaw(folder_.Path() / "ZVQ-Baseball-Translate-2026.csv", text); }
  static std::vector<NarratorTranslation>& Table() { return Narrator().Translations; }
};

TEST_F(NarratorTranslationsTest, AFieldWithACommaOrQuoteIsQuotedAndReadsBack) {
  // A comma or a quote forces quoting, and inner quotes are doubled. Leading blanks do not, so the
  // last entry is written bare and loses them on reading.
  const std::vector<NarratorTranslation> table = {
      {"Smith", "Smyth"}, {"O'Neil, Jr", "oh kneel"}, {"Say \"Hey\"", "say hey"}, {"Ochoa", "  oh choa"}};
  Table() = table;
  SaveNarratorTranslations();
  EXPECT_EQ(File(), "Smith,Smyth\r\n\"O'Neil, Jr\",oh kneel\r\n\"Say \"\"Hey\"\"\",say hey\r\nOchoa,  oh choa\r\n");
  Table().clear();
  LoadNarratorTranslations();
  std::vector<NarratorTranslation> expected = table;
  expected[3].Spoken = "oh choa";  // blanks around an unquoted field are dropped
  EXPECT_EQ(Table(), expected);
}

TEST_F(NarratorTranslationsTest, AHandWrittenFileIsReadAsAStreamOfFieldPairs) {
  struct Case {
    const char* text;
    std::vector<NarratorTranslation> table;
  };
  // Commas and line ends both just end a field. In the second case A to E are therefore paired as
  // A-B and C-D, and E is left with an empty translation.
  const Case cases[] = {
      {"  Smith ,  Smyth  \nJones,Jonez", {{"Smith", "Smyth"}, {"Jones", "Jonez"}}},
      {"A,B,C\nD,E\n", {{"A", "B"}, {"C", "D"}, {"E", ""}}},  // a third field shifts the rest
      {"\r\n\"x,y\" ,z\r\n", {{"x,y", "z"}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    Write(c.text);
    // A leftover entry shows that loading replaces the table, even when the file is empty.
    Table() = {{"old", "kept?"}};
    LoadNarratorTranslations();
    EXPECT_EQ(Table(), c.table) << c.text;
  }
}

TEST_F(NarratorTranslationsTest, AtMost9999PairsLoadAndWithNoFileTheTableIsEmpty) {
  std::string text;
  // One pair more than the limit, so W10000 must be the one dropped.
  for (int i = 1; i <= 10000; ++i) text += "W" + std::to_string(i) + ",S" + std::to_string(i) + "\n";
  Write(text);
  LoadNarratorTranslations();
  ASSERT_EQ(Table().size(), 9999U);
  EXPECT_EQ(Table().back(), (NarratorTranslation{"W9999", "S9999"}));
  // A full table still accepts a new translation for a word it already holds, since its size does
  // not grow.
  EXPECT_EQ(SaveNarratorTranslation("W1", "ess one"), "'W1' - 'ess one' Saved!");
  EXPECT_EQ(SaveNarratorTranslation("Brand", "new"), "") << "a new word would not load again";
  EXPECT_EQ(Table().size(), 9999U);

  std::filesystem::remove(folder_.Path() / "ZVQ-Baseball-Translate-2026.csv");
  LoadNarratorTranslations();
  EXPECT_TRUE(Table().empty());
  EXPECT_EQ(PrepareSpeechText("Smith Jones"), " Smith Jones");
}

TEST_F(NarratorTranslationsTest, SavingAnEntryReplacesItsWordInAnyCaseOrAddsOneTrimmed) {
  Table() = {{"Smith", "Smyth"}, {"Ochoa", "oh choa"}};
  struct Case {
    const char* name;
    const char* translation;
    const char* message;
    const char* file;
  };
  // The cases build on each other's file. A match keeps the stored spelling Smith and the
  // translation's leading blanks, while the message shows both trimmed. A blank name or
  // translation saves nothing and returns an empty message.
  const Case cases[] = {
      {" SMITH ", "  Smeeth", "'SMITH' - 'Smeeth' Saved!", "Smith,  Smeeth\r\nOchoa,oh choa\r\n"},
      {"  Lee ", " Lea  ", "'Lee' - 'Lea' Saved!", "Smith,  Smeeth\r\nOchoa,oh choa\r\nLee,Lea\r\n"},
      {"  ", "Lea", "", "Smith,  Smeeth\r\nOchoa,oh choa\r\nLee,Lea\r\n"},
      {"Kim", "  ", "", "Smith,  Smeeth\r\nOchoa,oh choa\r\nLee,Lea\r\n"},
  };
  Write("");
  for (const Case& c : cases) {
    EXPECT_EQ(SaveNarratorTranslation(c.name, c.translation), c.message) << c.name;
    EXPECT_EQ(File(), c.file) << c.name;
  }
  EXPECT_EQ(Table().size(), 3U);
  // The leading blanks last in memory until the next load drops them.
  EXPECT_EQ(LastTranslationOf("smith"), "  Smeeth");
  LoadNarratorTranslations();
  EXPECT_EQ(LastTranslationOf("smith"), "Smeeth");
}

}  // namespace
}  // namespace zephra::gamescreen
