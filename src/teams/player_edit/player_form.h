#pragma once

#include <array>
#include <string>
#include <string_view>

// The player information and ratings editor's core: what its boxes and
// lists show for a roster player, and storing them back into his records.
// Lists are given by row, -1 where no row is selected (a stored value the
// list has no row for); such a list leaves its field as it is.
namespace zephra::teams {

struct PlayerForm {
  std::string LastName, FirstName, ShortName, Nickname, Uniform;
  std::string OriginalTeam, Salary, OQSValue, Notes, HeightFeet, HeightInches, Weight;
  int BatsRow = 0, ThrowsRow = 0, AgeRow = -1, YearRow = -1;
  int BatterTypeRow = -1, BatGbRow = -1, BaseRunRow = -1, SBJumpRow = -1, BuntSacRow = -1, BuntHitRow = -1,
      HitAndRunRow = -1;
  // The five pitcher lists, enabled only for a player with pitching games.
  bool PitchingEnabled = false;
  int FastballRow = -1, SpecialtyRow = -1, PitcherTypeRow = -1, HoldRow = -1, ClutchRow = -1;
  // The clutch rule's rating when he was shown; a clutch row the user
  // changed away from it locks his rating at the next load.
  int SuggestedClutch = 0;
  bool ClutchChanged = false;
  std::array<int, 9> RangeRows{};
  int DPPivotRow = -1, PBRateRow = -1, CArmRow = -1, OFArmRow = -1;
  bool ShowWithBatters = false, ShowWithPitchers = false;
  // Start month, start day, end month, end day: row = value - 1.
  std::array<int, 4> AvailabilityRows{};
  // Per period: start month, start day, stop month, stop day; row = value.
  std::array<std::array<int, 4>, 5> InactiveRows{};
  // The photo chosen in the list and not yet saved; empty keeps his photo.
  std::string PendingPhoto;
};

// The player of the side's slot as the window shows him, with the
// corrections the showing writes into his record (fastball below 50, hold
// above 10, steal jump, fly tendency or pitcher type below 100, inactive
// periods without a valid end month).
PlayerForm ShowPlayer(int side, int slot);

// The form stored into the player's records.
void SavePlayer(int side, int slot, const PlayerForm& form);

// "Clutch" when the stored rating is the suggested one, else
// "Clutch(<suggested>)" (shown in red).
std::string ClutchCaption(int side, int slot, int suggested);

// A nickname as it is stored: trimmed, in apostrophes; "''" when empty.
std::string QuotedNickname(std::string_view typed);

// The web address of an image search for the player's photos.
std::string PhotoSearchAddress(std::string_view firstName, std::string_view lastName);

}  // namespace zephra::teams
