/*
 * Fills the card's ratings grid, header labels and value labels for the player at the cursor's
 * side and slot. DisplayRatings runs the default ratings first, then writes the header and the 25
 * grid rows, blanks the groups that do not apply or must stay hidden, and ends with
 * DisplayWarSalaryRating. The player is taken by reference and partly mended on the way:
 * durability, pitcher type and specialty pitch may change in the side's record, not just on the
 * screen.
 */
#include "teams/card/ratings_panel.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "narration/state.h"
#include "ratings/clutch_rating.h"
#include "ratings/defaults/default_rating_tables.h"
#include "ratings/ratings.h"
#include "store/state/cursors.h"
#include "store/formulas/side_value_tables.h"
#include "store/league/league_tables.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"
#include "store/team_load/repairs/player_record_repairs.h"
#include "teams/card/card_state.h"
#include "teams/roster/info_row.h"

namespace zephra::teams {

namespace {

constexpr int kDesignatedHitter = 10;
constexpr int kPinchHitter = 11;

// The index is the grid row that DisplayRatings fills. The empty names hold rows 2, 11 and 12
// open, so removing one would shift the names against their values.
constexpr std::array<const char*, 25> kRatingNames{
    "Age",       "Durability", "",          "Batter",  "Base Run", "SB Jump", "Bunt-Sac",
    "Bunt-Hit",  "Hit & Run",  "Power vs L", "Power vs R", "",     "",        "Pitcher",
    "Specialty", "Fastball",   "Hold",      "Clutch",  "Starter",  "Relief",  "Closer",
    "OF Arm",    "C Arm",      "PB Rate",   "DP Pivot"};

constexpr std::array<const char*, 5> kBatterTypeWords{"", "GB+/", "GB/", "Fly/", "Fly+/"};  // 100..104
constexpr std::array<const char*, 9> kPitcherTypeWords{"Standard", "GB+++", "GB++", "GB+", "GB",
                                                       "Fly",      "Fly+",  "Fly++", "Fly+++"};  // 100..108
constexpr std::array<const char*, 3> kRoleWords{"-", "+", "++"};

std::string Number(int value) { return std::to_string(value); }
std::string NonZero(int value) { return value == 0 ? "" : Number(value); }
std::string RoleWord(int role) { return role >= 0 && role <= 2 ? kRoleWords[static_cast<std::size_t>(role)] : ""; }

bool HideReal() { return store::League().LeagueRules.HideRealStats == 1; }

void CentreLabel(const char* name) { Label(name).Centred = true; }

void HeaderLabels(const store::PlayerRecord& p, const store::PlayerRecord2& p2) {
  Label("BatsLabel").Text = " Bats: " + p.Bats.Str() + " ";
  Label("ThrowsLabel").Text = " Throws: " + p.Throws.Str() + " ";
  std::string heightWeight;
  // The weight is added only to a valid height, so a bad height leaves the whole label empty. Feet
  // 6, inches 2 and weight 190 give "6-2   190".
  if (p2.HeightFeet > 2 && p2.HeightInches < 12) {
    heightWeight = Number(p2.HeightFeet) + "-" + Number(p2.HeightInches);
    if (p2.Weight >= 1 && p2.Weight <= 999) heightWeight += "   " + Number(p2.Weight);
  }
  Label("HeightWeightLabel").Text = heightWeight;

  int position = PrimaryPosition(p);
  // There was no designated hitter before 1973, so earlier seasons take the pinch hitter's name.
  if (position == kDesignatedHitter && p.Season < 1973) position = kPinchHitter;
  const narration::NameTables& names = narration::Names();
  std::string caption = names.PositionNames[position];
  if (position >= 2 && position <= 9 && !HideReal()) caption += " (" + Number(p.Range[position]) + ")";
  // Tests the position after the change above, so this caption is for seasons from 1973 on: no at
  // bats and more than 10 stolen bases.
  if (position == kDesignatedHitter && p.SeasonBatting.AB == 0 && p.BattingExtra[1].SB > 10) caption = "Pinch Runner";
  CardLabel& label = Label("PositionLabel");
  label.Text = "  " + caption + "  ";
  label.Centred = true;
  const CardColors& colors = PlayerCard().Colors;
  // Copies the accent colours as they stand now, so the team's colours must be applied before the
  // ratings are displayed.
  label.Back = colors.AccentFill;
  label.Fore = colors.AccentBorder;
  for (const char* name : {"PlayerNicknameLabel", "PARKlabel", "ParkLabel2", "NotesLabel"}) CentreLabel(name);
  CardLabel& contract = Label("ContractLabel");
  contract.Visible = p.ContractYear > 0;
  contract.Text = contract.Visible ? "Contract Year:" + Number(p.ContractYear) : "";
}

// Raises a code below 100 to 100 in the record itself. Codes 100 to 110 pick a pitch name, so 103
// reads entry 3 and gets a capital first letter; a higher code or an empty name gives one blank.
std::string SpecialtyText(std::uint8_t& specialty) {
  if (specialty < 100) specialty = 100;
  const int index = specialty - 100;
  std::string text = index <= 10 ? narration::Names().PitchTypeNames[index] : "";
  if (text.empty()) return " ";
  text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

}  // namespace

void DisplayRatings() {
  const store::Cursors& cursor = store::Cursor();
  store::PlayerRecord& p = store::Sides().SidePlayers(cursor.CurrentSide, cursor.PlayerSlot);
  const store::PlayerRecord2& p2 = store::Sides().SidePlayers2(cursor.CurrentSide, cursor.PlayerSlot);
  // The call below takes no arguments, so the mode is passed through the shared rating state and
  // must be set first.
  ratings::DefaultRatings().RunMode = ratings::RatingRunMode::Player;
  ratings::DefaultRatingsForPlayer();
  HeaderLabels(p, p2);

  PlayerCardState& card = PlayerCard();
  for (int row = 0; row <= 24; ++row) {
    card.RatingNames[row] = kRatingNames[static_cast<std::size_t>(row)];
    card.RatingValues[row].clear();
  }
  store::Array1<std::string, 0, 24>& v = card.RatingValues;
  const bool hide = HideReal();
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  v[0] = NonZero(p.Age);
  // The override needs both its stamp and a value from 1 to 10. It is written into Durability, so
  // later readers of the side's record get it too.
  if (p.League == 5 && p.Season < 1946 && p2.DurabilityOverrideStamp == 199 && p2.DurabilityOverride >= 1 &&
      p2.DurabilityOverride <= 10) {
    p.Durability = p2.DurabilityOverride;
  }
  // The league-wide rule goes before the player's own durability and is shown even when real
  // figures are hidden.
  if (rules.UniversalDurability != 0) v[1] = Number(rules.UniversalDurability) + "-Rule";
  else if (!hide) v[1] = Number(p.Durability);

  const int type = p.BatterGB;
  const std::string typeWord = type >= 100 && type <= 104 ? kBatterTypeWords[static_cast<std::size_t>(type - 100)] : "";
  v[3] = typeWord + (p.BatterType == 1 ? "Pull" : p.BatterType == 2 ? "Dead" : "Spray");
  v[4] = Number(p.BaseRun);
  // These three are stored 100 too high so that they can go below zero on the card: 103 shows as 3
  // and 98 as -2.
  v[5] = Number(p.SBJump - 100);
  v[6] = Number(p.BuntSac - 100);
  v[7] = Number(p.BuntHit - 100);
  v[8] = Number(p.HitAndRun);
  v[9] = Number(p.Power[1]);
  v[10] = Number(p.Power[2]);
  if (hide) {
    for (int row = 3; row <= 10; ++row) v[row].clear();
  }

  // The value 99 marks a pitcher type that was already derived. Clearing the mark for a type
  // outside 100 to 108 has it derived again, while a marked type within the range is kept.
  if (p.PitcherType <= 99 || p.PitcherType > 108) p.PitcherTypeDerived = 0;
  if (p.PitcherTypeDerived != 99) {
    p.PitcherTypeDerived = 99;
    p.PitcherType = store::DerivedPitcherType(p);
  }
  // The clamp keeps the index within the nine words whatever the derivation returned; type 106
  // gives "Fly+".
  v[13] = kPitcherTypeWords[static_cast<std::size_t>(std::clamp(p.PitcherType - 100, 0, 8))];
  v[14] = SpecialtyText(p.SpecialtyPitch);
  v[15] = Number(p.FastballSpeed);
  v[16] = NonZero(p.HoldRunners);
  const bool pitched = p.Pitching[1].G > 0;
  if (p.ClutchPitching != 0 || pitched) {
    v[17] = Number(p.ClutchPitching);
    // A locked clutch rating also shows the derived one in brackets, such as "5(3)".
    if (p.ClutchLocked == 1) v[17] += "(" + Number(ratings::DerivedClutchPitching(p)) + ")";
  }
  if (hide) {
    for (int row = 13; row <= 17; ++row) v[row].clear();
  }
  v[18] = RoleWord(p.StarterRating);
  v[19] = RoleWord(p.ReliefRating);
  v[20] = RoleWord(p.CloserRating);
  // Comes after the role words, so a player without real games pitched shows no pitching rows,
  // whatever ratings his record holds.
  if (!pitched) {
    for (int row = 13; row <= 20; ++row) v[row].clear();
  }
  v[21] = NonZero(p.OutfieldArm);
  v[22] = NonZero(p.CatcherArm);
  v[23] = NonZero(p.PBRate);
  v[24] = NonZero(p.DPPivot);
  if (hide) {
    // Starts at row 17, which also takes away the role words written since the earlier blanking.
    for (int row = 17; row <= 24; ++row) v[row].clear();
  }
  DisplayWarSalaryRating();
}

void DisplayWarSalaryRating() {
  const store::Cursors& cursor = store::Cursor();
  const store::SideValueTables& values = store::ValueTables();
  const int side = cursor.CurrentSide;
  const int slot = cursor.PlayerSlot;
  // The rating is held in tenths, so 85 shows as 8.5.
  Label("RatingLabel").Text = "Rating: " + store::FormatNumber(values.SideRatingValues(side, slot) / 10.0, "#0.0");
  CardLabel& war = Label("WARLabel");
  war.Text = "WAR: " + store::FormatNumber(values.SideWARValues(side, slot), "###0.0");
  war.Visible = true;
  CardLabel& salary = Label("SalaryLabel");
  salary.Text.clear();
  // With salary scale 1 the label shows the salary from the record, where 0 reads as not
  // available. Otherwise it shows the computed value, held in units of 10,000: 250 becomes
  // $2,500,000, and 0 or less leaves the label empty.
  if (store::League().LeagueRules.SalaryScale == 1) {
    const std::int32_t real = store::Sides().SidePlayers2(side, slot).Salary;
    salary.Text = real == 0 ? "$: NA" : "$" + store::FormatNumber(real, "####,###,###");
    salary.ToolTip = " Player Salary ";
  } else {
    const std::int32_t computed = values.PlayerSalaries(side, slot);
    if (computed > 0) salary.Text = "$" + store::FormatNumber(computed * 10000.0, "###,###,###");
    salary.ToolTip = " Player Value ";
  }
  // Stands last so that it clears the text of either branch.
  if (store::League().LeagueRules.HideRealStats == 1) salary.Text.clear();
}

}  // namespace zephra::teams
