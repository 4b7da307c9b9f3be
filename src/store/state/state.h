#pragma once

// The data store's program-wide state, one instance of each struct.
#include "store/league/address_book.h"
#include "store/stats/batting_line_totals.h"
#include "store/stats/teams/combo_tables.h"
#include "store/state/cursors.h"
#include "store/setup/data_tree_state.h"
#include "store/eras_parks/era_tables.h"
#include "store/setup/folders_state.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/news.h"
#include "store/eras_parks/park_factors.h"
#include "store/eras_parks/park_layouts.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/record_book.h"
#include "store/stats/teams/roster_profile_tables.h"
#include "store/stats/run_estimate_table.h"
#include "store/setup/setup_state.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/formulas/side_injury_tables.h"
#include "store/formulas/usage/side_usage_tables.h"
#include "store/formulas/side_value_tables.h"
#include "store/state/sides.h"
#include "store/stats/stat_line_modes.h"
#include "store/stats/stat_line_results.h"
#include "store/team_load/repairs/fix_up_rows.h"
#include "store/team_load/team_load_flags.h"
#include "store/state/team_state.h"

namespace zephra::store {

// Puts every table and cursor of the store back to its state at start-up.
void ResetStoreState();

}  // namespace zephra::store
