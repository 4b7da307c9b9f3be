#pragma once

// The data store's program-wide state, one instance of each struct.
#include "store/address_book.h"
#include "store/batting_line_totals.h"
#include "store/combo_tables.h"
#include "store/cursors.h"
#include "store/data_tree_state.h"
#include "store/era_tables.h"
#include "store/folders_state.h"
#include "store/league_players.h"
#include "store/league_tables.h"
#include "store/news.h"
#include "store/park_factors.h"
#include "store/park_layouts.h"
#include "store/park_tables.h"
#include "store/record_book.h"
#include "store/roster_profile_tables.h"
#include "store/run_estimate_table.h"
#include "store/setup_state.h"
#include "store/side_fatigue_tables.h"
#include "store/side_fielding_tables.h"
#include "store/side_injury_tables.h"
#include "store/side_usage_tables.h"
#include "store/side_value_tables.h"
#include "store/sides.h"
#include "store/stat_line_modes.h"
#include "store/stat_line_results.h"
#include "store/team_load_flags.h"
#include "store/team_state.h"

namespace zephra::store {

// Puts every table and cursor of the store back to its state at start-up.
void ResetStoreState();

}  // namespace zephra::store
