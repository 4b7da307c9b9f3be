/*
 * Ties named rule controls to single bytes of the encoded league rules. The bindings work on the
 * rules record inside the shared store, so the tests zero that record, write through a binding and
 * encode the record again to see which bytes moved.
 */
#include "season/rules/rules_bindings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string_view>

#include "store/league/league_tables.h"
#include "store/records/record_codec.h"
#include "support/fixtures/store_test.h"

namespace zephra::season {
namespace {

class RulesBindingsTest : public test::StoreTest {};

// Returns a pointer into the binding list, or null for an unknown name, so the list must outlive
// the call and callers check before they dereference.
const RuleBinding* Find(std::string_view control) {
  for (const RuleBinding& b : RuleBindings()) {
    if (b.Control == control) return &b;
  }
  return nullptr;
}

// Setting a control on a zeroed record changes exactly one byte of the file
// record: the one the control stands for.
TEST_F(RulesBindingsTest, ControlsWriteTheirOwnByteOfTheRulesFile) {
  struct Case {
    std::string_view control;
    std::size_t offset;
  } cases[] = {
      {"BullpenAndPinchHitterScreensAnalysisCheck", 2045},
      {"ClockList", 450},
      {"IncludeRealRecordsWithReplayStandingsCheck", 472},
      {"ManualEntryRequireFielderSelectionOnOutsCheck", 3912},
      {"ManualEntryZephraModeCheck", 3910},
      {"LeftRightCheck", 419},
      {"WildCardCheck", 421},
  };
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  for (const Case& c : cases) {
    // Assigned in place, because the bindings reach the store's record and would not see a local
    // copy.
    rules = store::LeagueRulesRecord{};
    const std::vector<std::uint8_t> before = store::EncodeRecord(rules);
    const RuleBinding* binding = Find(c.control);
    ASSERT_NE(binding, nullptr) << c.control;
    binding->Field.Write(1);
    EXPECT_EQ(binding->Field.Read(), 1) << c.control;
    const std::vector<std::uint8_t> after = store::EncodeRecord(rules);
    // Must hold before the loop, which uses one index for both encodings.
    ASSERT_EQ(before.size(), after.size());
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < after.size(); ++i) {
      if (before[i] != after[i]) changed.push_back(i);
    }
    EXPECT_EQ(changed, std::vector<std::size_t>{c.offset}) << c.control;
  }
}

// The playoff option byte belongs to no control.
TEST_F(RulesBindingsTest, NoControlWritesThePlayoffOptionByte) {
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  for (const RuleBinding& b : RuleBindings()) {
    // Zeroed for each binding, so that a changed byte belongs to the control named in the message.
    // Byte 420 lies between those of LeftRightCheck, 419, and WildCardCheck, 421, where a binding
    // off by one would hit it.
    rules = store::LeagueRulesRecord{};
    b.Field.Write(1);
    EXPECT_EQ(store::EncodeRecord(rules)[420], 0) << b.Control;
  }
}

}  // namespace
}  // namespace zephra::season
