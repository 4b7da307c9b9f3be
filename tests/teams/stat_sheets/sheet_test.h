#pragma once

#include <string>
#include <vector>

#include "store/records/players/player_record.h"
#include "store/state/sides.h"
#include "support/fixtures/store_test.h"
#include "teams/stat_sheets/sheet_grid.h"
#include "teams/stat_sheets/sheet_state.h"

namespace zephra::teams {

// Players put straight into side 1's slots, listed in slot order.
class SheetTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    SheetEditing() = SheetEditingState{};
  }
  void TearDown() override {
    SheetEditing() = SheetEditingState{};
    StoreTest::TearDown();
  }

  static constexpr int kSide = 1;

  static store::PlayerRecord& Player(int slot) { return store::Sides().SidePlayers(kSide, slot); }

  // A named player in `slot`, listed after those before him.
  store::PlayerRecord& Listed(int slot, const char* first, const char* last) {
    store::PlayerRecord& p = Player(slot);
    p.FirstName = first;
    p.LastName = last;
    p.ShortName = last;
    slots_.push_back(slot);
    return p;
  }

  // Sets a row's cells from `column` on.
  static void Type(SheetGrid& grid, int row, int column, const std::vector<std::string>& texts) {
    for (const std::string& text : texts) grid.At(row, column++) = text;
  }

  std::vector<int> slots_;
};

}  // namespace zephra::teams
