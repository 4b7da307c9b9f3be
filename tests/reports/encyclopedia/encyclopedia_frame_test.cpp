/*
 * Checks the notes shown on entering the encyclopedia, the box that makes it the opening screen,
 * and the captions of its tools. What has been seen or chosen lives in the shared setup record, so
 * the calls within a test build on one another and their order matters.
 */
#include "reports/encyclopedia/encyclopedia_frame.h"

#include <gtest/gtest.h>

#include "store/setup/setup_state.h"
#include "support/fixtures/store_test.h"

namespace zephra::reports {
namespace {

// The notes seen and the opening screen's choice are kept in the setup file.
class EncyclopediaFrameTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Folders().DataRoot = folder_.Path();
  }
};

// Asking for the due notes also marks them as seen, so a second call for the same edition returns
// nothing.
std::vector<std::string> Titles(int edition) {
  std::vector<std::string> titles;
  for (const EncyclopediaNote& note : DueActivationNotes(edition)) titles.push_back(note.Title);
  return titles;
}

TEST_F(EncyclopediaFrameTest, EachNoteShowsOncePerEdition) {
  using Titles_ = std::vector<std::string>;
  EXPECT_EQ(Titles(2022), (Titles_{"Playoff Stats", "Did You Know?"}));
  EXPECT_EQ(Titles(2022), Titles_{});
  EXPECT_EQ(store::Setup().EncyclopediaOptionMarker, 199);
  // A new edition tells its note again, the playoff note never.
  EXPECT_EQ(Titles(2024), Titles_{"Did You Know?"});
  // Clearing the edition seen brings back the edition's note alone. The playoff note has a marker
  // of its own, still set from the first call.
  store::Setup().EncyclopediaEditionSeen = 0;
  const std::vector<EncyclopediaNote> notes = DueActivationNotes(2024);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].Text,
            "After creating an encyclopedia use Tools/Rebuild Career Encyclopedia.\n\nImportant Note: Due to added "
            "stats and functionality we also recommend rebuilding career encyclopedias with the 2024 game edition.");
  EXPECT_EQ(Titles(2026), Titles_{"Did You Know?"});
  EXPECT_EQ(Titles(2026), Titles_{});
}

TEST_F(EncyclopediaFrameTest, TheOpeningScreenBoxSetsAndClearsOnlyItsOwnChoice) {
  struct Case {
    int before;
    bool ticked;
    int after;
  };
  // Choice 6 is the encyclopedia. Ticking replaces whatever was chosen, while unticking resets to
  // 0 only when the choice was 6, so another screen's 3 survives.
  const Case cases[] = {{0, true, 6}, {3, true, 6}, {6, false, 0}, {3, false, 3}, {6, true, 6}};
  for (const Case& c : cases) {
    store::Setup().StartupScreenChoice = static_cast<std::uint8_t>(c.before);
    SetOpeningScreen(c.ticked);
    EXPECT_EQ(store::Setup().StartupScreenChoice, c.after) << c.before << " " << c.ticked;
  }
  EXPECT_EQ(ToolCaptions("Classic").RebuildCareer, "Rebuild Career Encyclopedia For 'Classic'");
  EXPECT_EQ(ToolCaptions("Classic").DeleteYear, "Select A Year To Delete From 'Classic'");
}

}  // namespace
}  // namespace zephra::reports
