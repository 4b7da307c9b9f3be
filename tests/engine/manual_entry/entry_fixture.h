#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "engine/manual_entry/entry_panel.h"
#include "engine/turns/play_box_contents.h"
#include "game/state.h"
#include "narration/startup_tables.h"
#include "store/league/league_tables.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::engine {

// A league game of two demo teams managed by people, each play entered by
// hand on the panel, choosing its entries by their texts.
class EntryFixture : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
    test::SetUpDemoGame(drive_, 1, 2, game::ManagerType::Human);
    game::Game().Manual.ManualEntryOn = true;
    store::League().LeagueRules.ManualEntryResultsOnly = 0;
  }

  // Puts batting-order spots 5, 6, 7 of the side at bat on the bases named
  // ("13": first and third), sets the outs and fills the panel.
  static void Situation(std::string_view bases, int outs = 0) {
    game::GameCounts& c = game::Game().Counts;
    for (int base = 1; base <= 3; ++base) {
      const bool on = bases.find(static_cast<char>('0' + base)) != std::string_view::npos;
      c.RunnerOnBase[base] = on ? c.BattingOrder(c.BattingSide, base + 4) : 0;
    }
    c.Outs = outs;
    FillManualResultList();
  }

  static int IndexOf(const EntryList& list, std::string_view text) {
    for (std::size_t i = 0; i < list.Items.size(); ++i) {
      if (list.Items[i] == text) return static_cast<int>(i);
    }
    ADD_FAILURE() << "no entry " << text;
    return -1;
  }
  static void Result(std::string_view text) {
    for (int list = 0; list <= 1; ++list) {
      const EntryList& l = ManualPanel().ResultList[static_cast<std::size_t>(list)];
      for (std::size_t i = 0; i < l.Items.size(); ++i) {
        if (l.Items[i] == text) return ChooseResultEntry(list, static_cast<int>(i));
      }
    }
    ADD_FAILURE() << "result " << text << " not offered";
  }
  static void Fielder(int position) { ChooseFielder(position - 1); }
  static void FinalBase(int runner, std::string_view text) {
    ChooseFinalBase(runner, IndexOf(ManualPanel().FinalBaseList[static_cast<std::size_t>(runner)], text));
  }
  static void Putout(int runner, std::string_view text) {
    ChoosePutout(runner, IndexOf(ManualPanel().PutoutList[static_cast<std::size_t>(runner)], text));
  }
};

}  // namespace zephra::engine
