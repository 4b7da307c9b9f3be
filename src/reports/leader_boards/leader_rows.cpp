/*
 * Builds the fixed-width text pieces of the leader grids: ranks, names and team columns. Columns
 * line up by character count alone, so the pieces are padded or cut to set widths.
 */
#include "reports/leader_boards/leader_rows.h"

#include "platform/text_helpers.h"
#include "store/league/teams/league_teams.h"

namespace zephra::reports {

std::string RightIn(std::string_view text, int width) {
  const std::size_t w = static_cast<std::size_t>(width < 0 ? 0 : width);
  // Keeps the end of a text that is too long, so 1234 in a width of 3 becomes "234"; a negative
  // width counts as 0 and gives an empty text.
  if (text.size() >= w) return std::string(text.substr(text.size() - w));
  return std::string(w - text.size(), ' ') + std::string(text);
}

std::string RightIn(long long value, int width) { return RightIn(std::to_string(value), width); }

std::string TeamAbbreviation(int team) {
  if (team < 1 || team > store::kMaxTeamNumber) return {};
  return store::Teams(team).Abbreviation.Str();
}

namespace {

// The abbreviation in its three places, blank-padded, so the columns after it
// stand where they do for a three-letter one.
std::string AbbreviationColumn(int team) {
  std::string text = TeamAbbreviation(team);
  text.resize(decltype(store::TeamRecord::Abbreviation)::kWidth, ' ');
  return text;
}

}  // namespace

std::string MainTeamColumn(const store::PlayerRecord& p, int statSet, std::string_view comboText) {
  if (statSet == 2 && !comboText.empty()) return RightIn(comboText, 7);
  // Four blanks and three places make 7, the same width as the combined team text above.
  if (p.Team <= store::kMaxTeamNumber) return "    " + AbbreviationColumn(p.Team);
  return {};
}

std::string MainRankAndName(int rank, const store::PlayerRecord& p, int nameWidth) {
  // The name is fitted to its width before the rank goes in front, so the result is four
  // characters longer than `nameWidth` for ranks up to 999.
  return platform::Padded(p.LastName.Str() + "," + p.FirstName.Str(), static_cast<std::size_t>(nameWidth))
      .insert(0, RightIn(rank, 3) + " ");
}

std::string CategoryNamePart(int rank, const store::PlayerRecord& p, int statSet, std::string_view comboText) {
  // The stored name keeps its blanks, so the part keeps its width.
  std::string name(p.ShortName.Raw());
  // The raw field can hold zero bytes, which would otherwise end up inside the row text.
  for (char& c : name) {
    if (c == '\0') c = ' ';
  }
  std::string row = RightIn(rank, 2) + " ";
  // Both layouts come to 19 characters: 3 + 8 + 1 + 7 here, and 3 + 12 + 1 + 3 with an
  // abbreviation.
  if (statSet == 2 && !comboText.empty()) return row + name.substr(0, 8) + " " + RightIn(comboText, 7);
  row += name.substr(0, 12);
  if (p.Team < 1 || p.Team > store::kMaxTeamNumber) return row;
  return row + " " + AbbreviationColumn(p.Team);
}

std::string EmptyListRow(int statSet) { return statSet == 1 ? "   Not Available" : "   None"; }

}  // namespace zephra::reports
