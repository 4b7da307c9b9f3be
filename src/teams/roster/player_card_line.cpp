/*
 * Supplies the floating card's text line, its photo path and the figure to show in place of a
 * photo. The three functions stand alone and look the player up by side and slot. PlayerCardLine
 * borrows the shared cursor for the stat calculations and restores it before returning, so
 * hovering over the grid does not move the current player.
 */
#include "teams/roster/player_card_line.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "narration/vocabulary/word_lists.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/basics/numbers.h"
#include "store/setup/folders_state.h"
#include "store/setup/picture_names.h"
#include "store/state/sides.h"
#include "store/stats/batting_line.h"
#include "store/stats/pitching_line.h"
#include "store/stats/stat_line_results.h"
#include "teams/roster/info_row.h"
#include "teams/roster/roster_texts.h"

namespace zephra::teams {

namespace {

// The unsigned parameter matters: passing toupper a negative char, as accented letters can be, is
// undefined.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

}  // namespace

std::string PlayerCardLine(int side, int slot) {
  if (!store::PerSlot<store::PlayerRecord>::Contains(side, slot)) return "";
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const int primary = PrimaryPosition(p);
  // A pitcher is described by his throwing hand, everyone else by his batting side.
  const std::string hand = primary == 1 ? p.Throws.Str() : p.Bats.Str();
  std::string text = std::string(narration::kPositionAbbreviations[static_cast<std::size_t>(primary)]) + " " +
                     p.FirstName.Str() + " " + p.LastName.Str() + " (" + hand + ")";
  store::Cursors& cursor = store::Cursor();
  const store::Cursors saved = cursor;
  const int set = store::League().LeagueRules.HideRealStats == 1 ? 2 : 1;
  cursor.CurrentSide = side;
  cursor.PlayerSlot = slot;
  cursor.StatSet = set;
  if (primary == 1) {
    store::CalcPitchingLine();
    // Wins and losses come from the same stat set as the calculation above, so the record and the
    // number after it agree.
    const store::PitchingStatLine& line = p.Pitching[set];
    text += " " + SignedNumberText(line.W) + "-" + std::to_string(line.L) + "  " +
            store::FormatNumber(store::Val(store::StatLines().ScratchNumberText), "##0.00");
  } else {
    store::CalcBattingLine();
    // Each stat set is kept in two batting lines, and the totals need both: 5 and 7 home runs show
    // as 12.
    const int homeRuns = p.Batting(set, 1).HR + p.Batting(set, 2).HR;
    const int runsBattedIn = p.Batting(set, 1).RBI + p.Batting(set, 2).RBI;
    text += "  " + store::StatLines().AverageTexts[3] + " " + SignedNumberText(homeRuns) + " HR " + SignedNumberText(runsBattedIn) + " RBI";
  }
  cursor = saved;
  return text;
}

std::filesystem::path PlayerCardPhoto(int side, int slot) {
  if (!store::PerSlot<store::PlayerRecord>::Contains(side, slot)) return {};
  const std::string name = store::Sides().SidePlayers(side, slot).PhotoFile.Str();
  // The length test protects the substr below, since size() - 4 would wrap around for a shorter
  // name and substr would throw.
  if (!store::IsPictureName(name) || name.size() < 4) return {};
  const std::string ending = Upper(name.substr(name.size() - 4));
  // "JPEG" has no dot because only the last four characters are compared.
  if (ending != ".JPG" && ending != "JPEG" && ending != ".WMF" && ending != ".BMP") return {};
  const std::filesystem::path folder = store::Folders().PhotoFolder;
  if (folder.empty()) return {};
  const std::filesystem::path file = folder / name;
  // With an error code the file calls report a missing or unreadable file instead of throwing, and
  // the card simply has no photo.
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return {};
  const auto size = std::filesystem::file_size(file, error);
  // On failure file_size returns the largest possible value, so the size alone would not reveal
  // the error.
  if (error || size < 11) return {};
  return file;
}

// The side and slot must be valid, as the record is read without a check. A player with 300
// batters faced and 60 at-bats is a pitcher, and so is one with 0 of both. Only "L" selects a
// left-handed figure, so a switch hitter gets the right-handed one.
CardFigure GenericCardFigure(int side, int slot) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const bool batter = p.Pitching[1].BF < p.SeasonBatting.AB;
  if (batter) return p.Bats.Str() == "L" ? CardFigure::LeftBatter : CardFigure::RightBatter;
  return p.Throws.Str() == "L" ? CardFigure::LeftPitcher : CardFigure::RightPitcher;
}

}  // namespace zephra::teams
