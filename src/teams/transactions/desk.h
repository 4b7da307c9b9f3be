#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/records/players/player_record.h"

// The master transactions list: the team of side 1 (`CurrentTeam`), its
// players' usage targets, dates and status, and the commands that create,
// delete, release, trade, import and draft players. Edits change side 1 in
// memory; the team is saved when the list shows it again.
namespace zephra::teams {

inline constexpr char kDeskHeader[] = " Players                    G   AB   GP   IP";

struct DeskRow {
  int Slot = 0;
  std::string Text;
};

// The team's own players (former players left out), by last and first name.
std::vector<DeskRow> DeskRosterRows();
// "  City   Players: 25 (20 Active)    Pitchers: 11 (9 Active)  ".
std::string DeskRosterLabel();

// Side 1 saved as the team it holds, then `team` loaded into it.
void ShowDeskTeam(int team);

enum class DeskTarget { AtBats, Innings, Games, Starts };
// The box's text for the player: the target, or empty when none.
std::string DeskTargetText(int slot, DeskTarget target);
// A typed target is stored when it reads as a number in the target's range
// (0..999 at-bats and innings, 0..255 games and starts); true when stored.
bool SetDeskTarget(int slot, DeskTarget target, std::string_view text);

enum class DeskDate { FromMonth, FromDay, ToMonth, ToDay };
// The player's availability date part, and that of inactive period 1..5.
std::uint8_t& AvailabilityPart(int slot, DeskDate part);
std::uint8_t& InactivePart(int slot, int period, DeskDate part);
void ClearInactiveDates(int slot);
// "Active" unchecked also clears "Always Active If Available".
void SetDeskActive(int slot, bool active);

// "Create New Player": a blank player in the first slot without a current
// member; his slot, or 0 when the team is full (told).
int CreateDeskPlayer();
// Each asks first; true when the player left.
bool DeleteDeskPlayer(int slot);
bool ReleaseDeskPlayer(int slot);

// The checks before the trade, import and draft windows open; true when the
// window may open (the trade's player is then marked, the import's target
// set, the draft log prepared).
bool PrepareDeskTrade(int slot);
bool PrepareDeskImport();
bool PrepareDeskDraft();

// "You Must Select A Player!" unless `slot` is a roster slot; true when it is.
bool DeskPlayerChosen(int slot);

}  // namespace zephra::teams
