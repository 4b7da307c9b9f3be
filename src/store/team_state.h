#pragma once

// The store's team tables and the flags the team routines share.
#include "store/league/league_teams.h"
#include "store/setup/screen_state.h"
#include "store/league/team_editing.h"
