#pragma once

// The store's team tables and the flags the team routines share.
#include "store/league_teams.h"
#include "store/screen_state.h"
#include "store/team_editing.h"
