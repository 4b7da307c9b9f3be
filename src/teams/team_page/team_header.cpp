/*
 * Composes the roster screen's title, labels and captions from the current team's record.
 * `BuildTeamHeader` first settles which team is current, because the texts, the font and the
 * streak all depend on the shared cursor, and then calls the smaller functions for the season,
 * place and streak. A number that is no team gives empty texts.
 */
#include "teams/team_page/team_header.h"

#include <cstdlib>

#include "game/state.h"
#include "narration/state.h"
#include "platform/text_helpers.h"
#include "store/league/teams/team_font.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "store/state/state.h"

namespace zephra::teams {

namespace {

using platform::RightTrimmedText;

// A team without decisions counts as .000 instead of dividing by zero.
double WinningShare(const store::TeamRecord& team) {
  const int decisions = team.Wins + team.Losses;
  return decisions > 0 ? static_cast<double>(team.Wins) / decisions : 0.0;
}

// An empty result tells the caller to leave the place out of the title.
std::string Ordinal(int place) {
  const auto& ordinals = narration::Names().OrdinalTexts;
  return ordinals.Contains(place) ? ordinals[place] : "";
}

// The first seven characters, or the last seven, of two names agree.
bool SameShortName(const std::string& a, const std::string& b) {
  const auto last = [](const std::string& s) { return s.size() > 7 ? s.substr(s.size() - 7) : s; };
  return a.substr(0, 7) == b.substr(0, 7) || last(a) == last(b);
}

// One caption is chosen from three. A long hitting streak replaces the team's streak, and the
// alternate nickname is used only when neither is there and the nickname differs from both it and
// the city.
std::string StreakCaption(int team, int side) {
  const store::TeamRecord& record = store::Teams(team);
  std::string caption;
  if (record.Streak >= 3) caption = " " + std::to_string(record.Streak) + " Game Winning Streak ";
  if (record.Streak <= -3) caption = " " + std::to_string(-record.Streak) + " Game Losing Streak ";
  int best = 0;
  int bestSlot = 0;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    const store::PlayerRecord& player = store::Sides().SidePlayers(side, slot);
    if (player.Team != team) continue;
    // With >= the later slot wins a tie, and a streak of 0 also sets `bestSlot`; the test for 10
    // games below sorts that out.
    if (player.BattingExtra[2].HitStreak >= best) {
      best = player.BattingExtra[2].HitStreak;
      bestSlot = slot;
    }
  }
  // The hitter must beat twice the team's streak: 12 games replace a team streak of 5 (12 > 10),
  // but not one of 6.
  if (bestSlot > 0 && best >= 10 && best > 2 * std::abs(record.Streak)) {
    caption = " " + store::Sides().SidePlayers(side, bestSlot).LastName.Str() + " " + std::to_string(best) +
              " Game Hitting Streak ";
  }
  const std::string popular = store::TeamLineups(team).AlternateNickname.Str();
  if (caption.empty() && record.City.Str() != record.Nickname.Str() && record.Nickname.Str() != popular) {
    caption = popular;
  }
  if (caption.size() < 2) caption.clear();
  return caption;
}

}  // namespace

// `city` is a copy, so cutting its trailing blanks leaves the record alone. The number at its
// start decides what is put in front.
std::string SeasonAndCity(std::string city, int season) {
  city.resize(RightTrimmedText(city).size());
  const bool digit = !city.empty() && city[0] >= '0' && city[0] <= '9';
  const long long number = digit ? store::Int(store::Val(city)) : 0;
  if (number == 0) {
    // A city without a number gets the whole season. "00" also reads as 0, so it is told apart by
    // its text: "00 Boston" of 2000 loses three characters and becomes "2000 Boston".
    if (city.rfind("00", 0) != 0) return std::to_string(season) + " " + city;
    if (season == 2000) return "2000 " + city.substr(std::min<std::size_t>(3, city.size()));
    return city;
  }
  // A two-digit year only lacks its century: "05 Boston" of 2005 becomes "2005 Boston". Larger
  // numbers, as in "1927 Boston", are taken as complete.
  if (number <= 99) {
    if (season >= 1900 && season <= 1999) return "19" + city;
    if (season >= 1800 && season <= 1899) return "18" + city;
    if (season >= 2000) return "20" + city;
  }
  return city;
}

// The place is one more than the number of division teams with a strictly better share, so equal
// teams share a place: .600, .550, .550 and .500 give 1, 2, 2 and 4.
int DivisionPlace(int team) {
  const store::TeamRecord& record = store::Teams(team);
  if (record.Wins + record.Losses == 0) return 0;
  const double share = WinningShare(record);
  int place = 1;
  for (int t = 1; t <= store::kMaxTeamNumber; ++t) {
    if (!store::IsTeamNumber(t) || t == team) continue;
    const store::TeamRecord& other = store::Teams(t);
    if (other.InLeague != 1 || store::TeamDivision(t) != store::TeamDivision(team)) continue;
    if (WinningShare(other) > share) ++place;
  }
  return place;
}

TeamHeaderTexts BuildTeamHeader() {
  store::Cursors& cursor = store::Cursor();
  // Must come before `CurrentTeam` is read, or the header would describe the team shown before the
  // side changed.
  if (game::Game().GameInProgress) cursor.CurrentTeam = store::Sides().SideTeam[cursor.CurrentSide];
  const int team = cursor.CurrentTeam;
  TeamHeaderTexts texts;
  if (!store::IsTeamNumber(team)) return texts;
  const store::TeamRecord& record = store::Teams(team);
  std::string title = SeasonAndCity(std::string(record.City.Raw()), record.Season);
  // The nickname is left out when it begins or ends like the city, which would show the same name
  // twice.
  if (!SameShortName(record.City.Str(), record.Nickname.Str())) title += " " + std::string(record.Nickname.Raw());
  // Taken before the record and place are added to the title, so the tip holds only the season and
  // names.
  texts.TitleToolTip = " " + title + " on the web. ";
  if (record.Wins > 0 || record.Losses > 0) {
    title += "    " + std::to_string(record.Wins) + "-" + std::to_string(record.Losses);
  }
  const int place = DivisionPlace(team);
  // Places above 10 are not shown. Place 0 means no decisions yet, and only then does the real
  // record stand in.
  if (place >= 1 && place <= 10 && !Ordinal(place).empty()) {
    title += "     " + Ordinal(place) + " Place";
  } else if (place == 0 && (record.RealWins > 0 || record.RealLosses > 0)) {
    title += "    " + std::to_string(record.RealWins) + "-" + std::to_string(record.RealLosses);
  }
  texts.Title = title;
  store::ApplyTeamFont();
  texts.FontName = store::Managers(team).TeamFont.Str();
  const std::string manager = record.ManagerName.Str();
  const std::string email = store::AddressBooks().AddressBookTeams[team].EmailAddress.Str();
  texts.CoachTwoLines = email.find('@') != std::string::npos;
  texts.CoachCaption =
      texts.CoachTwoLines ? " " + manager + " \r " + email + " " : "  " + manager + "  ";
  texts.StreakCaption = StreakCaption(team, cursor.CurrentSide);
  texts.WindowCaption = std::string(RightTrimmedText(record.City.Raw())) + " Roster       Manager: " +
                       std::string(RightTrimmedText(record.ManagerName.Raw()));
  return texts;
}

}  // namespace zephra::teams
