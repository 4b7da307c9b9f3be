/*
 * Carries a team's details between the records and the information form, and checks or derives the
 * names typed there. One team number indexes the team, lineup, manager and address book entries,
 * so functions given a number test it before touching them. Both ways of storing share the same
 * name step. Blank boxes keep the old city, names, manager and win-loss numbers, but clear the
 * aliases and contact details.
 */
#include "teams/team_info/team_info_form.h"

#include <algorithm>
#include <cctype>

#include "platform/text_helpers.h"
#include "store/league/address_book.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "store/setup/picture_names.h"
#include "store/state/sides.h"

namespace zephra::teams {

namespace {

constexpr std::int32_t kLastThirdColor = 17'000'000;
constexpr int kOriginalTeamSlots = 50;

std::string RightTrimmedOf(const auto& field) { return std::string(platform::RightTrimmed(field.Raw())); }
std::string TrimmedOf(const auto& field) { return field.Str(); }

// A box whose right-trimmed text is not blank replaces the field.
void StoreUnlessBlank(auto& field, std::string_view text) {
  // Only trailing blanks are dropped from what is stored; the full trim below merely tests for
  // blankness, so "  AB  " is kept as "  AB".
  const std::string_view kept = platform::RightTrimmed(text);
  if (!platform::Trimmed(kept).empty()) field = kept;
}

void StoreNumberUnlessBlank(std::int16_t& field, std::string_view text) {
  if (!platform::Trimmed(text).empty()) field = store::ClampToInt16(store::RoundHalfEven(store::Val(text)));
}

void StoreNames(int team, const TeamInfoForm& form) {
  store::TeamRecord& t = store::Teams(team);
  StoreUnlessBlank(t.City, form.City);
  StoreUnlessBlank(t.Nickname, form.Nickname);
  StoreUnlessBlank(store::TeamLineups(team).AlternateNickname, form.AlternateNickname);
  StoreUnlessBlank(t.Abbreviation, form.Abbreviation);
  store::ManagerRecord& m = store::Managers(team);
  // Copied even when blank, so emptying a box removes that alias. The record counts them from 1,
  // the form from 0.
  for (int k = 1; k <= 6; ++k) m.Aka[k] = platform::RightTrimmed(form.Aka[k - 1]);
}

}  // namespace

TeamInfoState& TeamInfo() {
  static TeamInfoState state;
  return state;
}

TeamInfoForm ShowTeamInfo(int team) {
  TeamInfoForm form;
  if (!store::IsTeamNumber(team)) return form;
  store::TeamRecord& t = store::Teams(team);
  store::ManagerRecord& m = store::Managers(team);
  // Showing a team also repairs its record: an unknown time zone or third color is set to 0 in the
  // manager's data, not just on the form.
  if (m.TimeZone > 3) m.TimeZone = 0;
  if (m.ThirdColor > kLastThirdColor || m.ThirdColor < 0) m.ThirdColor = 0;
  form.City = RightTrimmedOf(t.City);
  form.Abbreviation = RightTrimmedOf(t.Abbreviation);
  form.Nickname = RightTrimmedOf(t.Nickname);
  form.Manager = RightTrimmedOf(t.ManagerName);
  for (int k = 1; k <= 6; ++k) form.Aka[k - 1] = TrimmedOf(m.Aka[k]);
  form.AlternateNickname = TrimmedOf(store::TeamLineups(team).AlternateNickname);
  form.Wins = std::to_string(t.RealWins);
  form.Losses = std::to_string(t.RealLosses);
  form.TimeZoneRow = m.TimeZone;
  form.DHRuleRow = std::min<int>(m.DHRule, 2);
  // Leagues count from 1 and rows from 0: league 3 is row 2, and a stored 0 shows as row 0.
  form.LeagueRow = std::clamp<int>(t.League, 1, 20) - 1;
  const store::AddressBookTeamEntry& c = store::AddressBooks().AddressBookTeams[team];
  form.ContactName = TrimmedOf(c.CoachName);
  form.IM = TrimmedOf(c.InstantMessageName);
  form.Zip = TrimmedOf(c.ZipCode);
  form.ContactCity = RightTrimmedOf(c.CityLine);
  form.Address = RightTrimmedOf(c.StreetAddress);
  form.State = RightTrimmedOf(c.State);
  form.Phone = RightTrimmedOf(c.Phone);
  form.Email = RightTrimmedOf(c.EmailAddress);
  form.Statistician = store::AddressBooks().AddressBook.StatisticianTeam == team;
  form.AutoReport = c.SendGameReports != 0;
  return form;
}

void StoreTeamInfo(int team, const TeamInfoForm& form) {
  if (!store::IsTeamNumber(team)) return;
  StoreNames(team, form);
  store::TeamRecord& t = store::Teams(team);
  StoreUnlessBlank(t.ManagerName, form.Manager);
  StoreNumberUnlessBlank(t.RealWins, form.Wins);
  StoreNumberUnlessBlank(t.RealLosses, form.Losses);
  // The reverse of the row shown; a row of -1 is stored as league 1.
  t.League = static_cast<std::uint8_t>(std::clamp(form.LeagueRow, 0, 19) + 1);
  // Storing the form makes the team a member of the league, which is what `InfoTeamNumbers` lists
  // by.
  t.InLeague = 1;
  store::ManagerRecord& m = store::Managers(team);
  m.TimeZone = static_cast<std::uint8_t>(std::clamp(form.TimeZoneRow, 0, 3));
  m.DHRule = static_cast<std::uint8_t>(std::clamp(form.DHRuleRow, 0, 2));
  store::AddressBookTeamEntry& c = store::AddressBooks().AddressBookTeams[team];
  c.CoachName = form.ContactName;
  c.CityLine = form.ContactCity;
  c.StreetAddress = form.Address;
  c.State = form.State;
  c.ZipCode = form.Zip;
  c.Phone = form.Phone;
  c.EmailAddress = form.Email;
  c.InstantMessageName = platform::Trimmed(form.IM);
  // The book holds a single statistician's team, so a ticked box takes the role over from another
  // team, and an unticked one leaves it as it is.
  if (form.Statistician) store::AddressBooks().AddressBook.StatisticianTeam = static_cast<std::uint8_t>(team);
  c.SendGameReports = form.AutoReport ? 1 : 0;
}

void StoreTabFields(int team, int side, const TeamInfoForm& form) {
  if (!store::IsTeamNumber(team)) return;
  // Stored first, so that the abbreviation read next is the one just typed. The names are kept
  // even if the side proves invalid.
  StoreNames(team, form);
  const std::string abbreviation = store::Teams(team).Abbreviation.Str();
  if (abbreviation.empty() || side < 1 || side > store::kSideCount) return;
  for (int slot = 1; slot <= kOriginalTeamSlots; ++slot) {
    store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    // Fills gaps only; a player who already has an original team keeps it.
    if (p.OriginalTeam.Str().empty()) p.OriginalTeam = abbreviation;
  }
}

void MarkTeamFont(int team) {
  if (!store::IsTeamNumber(team)) return;
  store::ManagerRecord& m = store::Managers(team);
  // The stamp makes this a one-time step, so a font chosen afterwards is not overwritten.
  if (m.FontStamp == 'c') return;
  m.FontStamp = 'c';
  m.TeamFont = "Arial";
}

std::vector<int> InfoTeamNumbers() {
  std::vector<int> teams;
  for (const int t : store::kTeamNumbers) {
    if (store::Teams(t).InLeague == 1) teams.push_back(t);
  }
  // The sort is stable, so teams with equal cities stay in the order of `kTeamNumbers`.
  std::ranges::stable_sort(teams, [](int a, int b) { return store::Teams(a).City.Raw() < store::Teams(b).City.Raw(); });
  return teams;
}

std::string InvalidCityMessage(std::string_view text) {
  // The message names the first forbidden character: "A/B*C" reports the slash.
  const std::size_t at = text.find_first_of("/\\*");
  if (at == std::string_view::npos) return {};
  return std::string("Invalid Team Name: ") + text[at] + "!";
}

bool InvalidAbbreviation(std::string_view text) {
  // Characters after the third are not examined.
  return text.substr(0, 3).find_first_of("/\\*!@?#=") != std::string_view::npos;
}

std::string AbbreviationFromCity(int team) {
  if (!store::IsTeamNumber(team)) return {};
  // Trimmed after the cut, so "LA Stars" gives "LA" without the blank.
  return std::string(platform::Trimmed(store::Teams(team).City.Raw().substr(0, 3)));
}

std::string ShownPictureName(std::string_view stored, std::string_view fallback) {
  const std::string_view name = platform::RightTrimmed(stored);
  // Takes the last four characters, or the whole name if it is shorter, as the subtraction would
  // wrap around otherwise. This is why "JPEG" is listed without its dot.
  std::string ending(name.substr(name.size() < 4 ? 0 : name.size() - 4));
  // `std::toupper` is undefined for negative values, hence the cast. Only the copied ending is
  // changed; the name returned keeps its case.
  for (char& c : ending) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const char* picture : {".JPG", ".BMP", ".GIF", ".WMF", "JPEG"}) {
    if (ending == picture) return std::string(name);
  }
  return std::string(fallback);
}

}  // namespace zephra::teams
