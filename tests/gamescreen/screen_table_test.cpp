#include "gamescreen/screen_table.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace zephra::gamescreen {
namespace {

using Request = std::pair<std::string, bool>;  // the control, raised (else lowered)

// What the window is told to restack, in the order it is told.
std::vector<Request> Restacked(ScreenTable& t) {
  std::vector<Request> told;
  t.TakeChanges([&told](const std::string& name, const ControlEntry& entry) {
    if (entry.Changed & kRaised) told.emplace_back(name, true);
    if (entry.Changed & kLowered) told.emplace_back(name, false);
  });
  return told;
}

// The front-to-back order reaches the window as it was asked for, not in
// the names' order: a runner's frame raised before his label ("Shape"
// sorts after "2") leaves the label in front of it; a control asked twice
// goes by its latest request; the other changes of the entry come first.
TEST(ScreenTableTest, RaisesAndLowersReachTheWindowInTheOrderAsked) {
  struct Case {
    const char* name;
    std::vector<Request> asked;
    std::vector<Request> told;
  };
  const std::vector<Case> cases = {
      {"frame then label",
       {{"RunnerLabelShape(1)", true}, {"RunnerLabel2(1)", true}},
       {{"RunnerLabelShape(1)", true}, {"RunnerLabel2(1)", true}}},
      {"asked again",
       {{"DlabShape(3)", true}, {"Dlab2(3)", true}, {"DlabShape(3)", true}},
       {{"Dlab2(3)", true}, {"DlabShape(3)", true}}},
      {"raised then lowered", {{"Ball", true}, {"BlackBall", true}, {"Ball", false}},
       {{"BlackBall", true}, {"Ball", false}}},
  };
  for (const Case& c : cases) {
    ScreenTable t;
    for (const auto& [control, raised] : c.asked) raised ? t.Raise(control) : t.Lower(control);
    EXPECT_EQ(Restacked(t), c.told) << c.name;
    EXPECT_TRUE(Restacked(t).empty()) << c.name;
    EXPECT_EQ(t.ChangedCount(), 0) << c.name;
  }
}

TEST(ScreenTableTest, AnEntrysOtherChangesComeBeforeItsRestacking) {
  ScreenTable t;
  t.Raise("RunnerLabel2(2)");
  t.SetCaption("RunnerLabel2(2)", " 6 Hensley 81% ");
  std::vector<std::uint32_t> changes;
  t.TakeChanges([&changes](const std::string&, const ControlEntry& entry) { changes.push_back(entry.Changed); });
  EXPECT_EQ(changes, (std::vector<std::uint32_t>{kCaptionChanged, kRaised}));
}

// An entry knows what the program has set of it, a value it already held
// included, and nothing it has only read: a menu entry only enabled keeps
// the caption its window gave it when a window built anew takes the table.
TEST(ScreenTableTest, AnEntryKnowsWhatWasSetOfItAndNothingElse) {
  ScreenTable t;
  t.SetEnabled("CHATMENU", true);
  t.SetCaption("VISITORLINEUP", "Harbor City Roster");
  t.SetChecked("SoundEffectsMenu", true);
  (void)t.Get("REPORTSMENU");
  t.MarkAllChanged();
  std::vector<std::pair<std::string, std::uint32_t>> set;
  t.TakeChanges([&set](const std::string& name, const ControlEntry& entry) { set.emplace_back(name, entry.Set); });
  EXPECT_EQ(set, (std::vector<std::pair<std::string, std::uint32_t>>{{"CHATMENU", kEnabledChanged},
                                                                       {"REPORTSMENU", 0},
                                                                       {"SoundEffectsMenu", kCheckedChanged},
                                                                       {"VISITORLINEUP", kCaptionChanged}}));
}

}  // namespace
}  // namespace zephra::gamescreen
