/*
 * Runs three projection tools through DialogTalk and compares the last box each one shows by kind,
 * text and icon. The league is opened once before the loop, so a row works on whatever the rows
 * before it have saved.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/talk.h"
#include "support/demo_league.h"
#include "support/fixtures/data_tree_test.h"
#include "tools/data/projection/projection_years.h"
#include "tools/data/projection/what_if_season.h"

namespace zephra::tools::data {
namespace {

using platform::DialogIcon;

class ProjectionBoxesTest : public test::DataTreeTest {};

// The box each projection tool shows the user, as the dialogs show it: a
// tool that ends silently or asks with the ordinary icon fails its row.
TEST_F(ProjectionBoxesTest, EachToolShowsItsOwnQuestionAndClosingBox) {
  struct Case {
    const char* Tool;
    bool Answer;
    std::function<void(platform::Talk&)> Run;
    const char* Kind;
    std::string Text;
    DialogIcon Icon;
  };
  const Case cases[] = {
      {"PROJECTION 1st Step", true, [](platform::Talk& talk) { StepProjectionSeason(LeagueFolder(), talk); },
       "message", "DONE!", DialogIcon::Information},
      {"year correction", true, [](platform::Talk& talk) { CorrectProjectionYears(LeagueFolder(), talk); },
       "message", "Complete!", DialogIcon::Information},
      {"what-if question", false, [](platform::Talk& talk) { CreateWhatIfOrProjection(LeagueFolder(), talk); },
       "yesno", "Create WHAT IF or PROJECTION?", DialogIcon::Critical},
  };
  test::OpenShippedDemoLeague(drive_);
  for (const Case& c : cases) {
    dialogs_.shown.clear();
    // The what-if row answers No, which ends that tool at its question and leaves the question as
    // the last box.
    dialogs_.yesNoAnswers = {c.Answer};
    platform::DialogTalk talk;
    c.Run(talk);
    // Calling back() on an empty list is undefined, so a silent tool is reported by its label and
    // the remaining rows still run.
    if (dialogs_.shown.empty()) {
      ADD_FAILURE() << c.Tool << " showed nothing";
      continue;
    }
    const auto& last = dialogs_.shown.back();
    EXPECT_EQ(last.kind, c.Kind) << c.Tool;
    EXPECT_EQ(last.text, c.Text) << c.Tool;
    EXPECT_EQ(last.icon, c.Icon) << c.Tool;
  }
}

}  // namespace
}  // namespace zephra::tools::data
