#pragma once

// The store's team tables and the flags the team routines share.
#include "store/league/teams/league_teams.h"
#include "store/setup/screen_state.h"
#include "store/league/teams/team_editing.h"
