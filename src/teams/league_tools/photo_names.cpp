/*
 * Builds a player's photo file name from his name, season and team, and stores it in his record.
 * AssignPhotoNames walks the player records, picks those that take a name and hands their fields
 * to PhotoFileName, which cleans, joins and cuts them. PhotoNameSample goes through the same
 * function, so the sample follows the same rules.
 */
#include "teams/league_tools/photo_names.h"

#include "platform/text_helpers.h"
#include "store/files/file_names.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "teams/league_tools/league_passes.h"

namespace zephra::teams {

namespace {

// The limit counts the dot and the type too: a 26-character name with "jpg" fills it exactly.
constexpr std::size_t kPhotoNameLength = 30;

std::string Cut(std::string text, std::size_t length) {
  if (text.size() > length) text.resize(length);
  return text;
}

// A name from the league file, cleaned so the photo name stays one file name.
std::string Clean(std::string_view text) { return std::string(platform::Trimmed(store::CleanFileName(platform::Trimmed(text)))); }

bool NamedOnTeam(int team) { return store::IsTeamNumber(team); }

// Wider than NamedOnTeam: free agents and team numbers 101 to 180 also get a name, but with an
// empty team, so TeamPrefix adds nothing to theirs.
bool TakesPhotoName(int team) {
  return store::IsTeamNumber(team) || team == store::kFreeAgentTeam || (team >= 101 && team <= 180);
}

}  // namespace

std::string PhotoFileName(std::string_view first, std::string_view last, std::string_view season,
                          std::string_view team, const PhotoNameFormat& format) {
  return PhotoFileName(first, last, season, team, format, "");
}

std::string PhotoFileName(std::string_view first, std::string_view last, std::string_view season,
                          std::string_view team, const PhotoNameFormat& format, std::string_view customSuffix) {
  const std::string f = Clean(first);
  const std::string l = Clean(last);
  std::string name;
  switch (format.Order) {
    case PhotoNameOrder::FirstLast: name = f + "_" + l; break;
    case PhotoNameOrder::LastFirst: name = l + "_" + f; break;
    case PhotoNameOrder::CommaFirstLast: name = f + "," + l; break;
    case PhotoNameOrder::CommaLastFirst: name = l + "," + f; break;
  }
  const std::string year = Clean(season);
  const std::string suffix = Clean(customSuffix);
  // Tested after cleaning, so a suffix that cleans down to nothing leaves the year flags in force.
  if (!suffix.empty()) {
    name += suffix;
  } else {
    if (format.YearPrefix) name = year + "-" + name;
    if (format.YearSuffix) name = name + "-" + year;
  }
  // Added after the year, so the team stands first: with both prefixes on, the sample player
  // becomes NYY-1957-John_Smith.jpg.
  if (format.TeamPrefix && !team.empty()) name = Clean(team) + "-" + name;
  // The cut can end the name on a blank, so it is trimmed again before the dot follows.
  name = std::string(platform::Trimmed(Cut(name, kPhotoNameLength)));
  return Cut(name + "." + Clean(format.Type), kPhotoNameLength);
}

std::string PhotoNameSample(const PhotoNameFormat& format) {
  return PhotoFileName("John", "Smith", "1957", "NYY", format);
}

void AssignPhotoNames(const PhotoNameFormat& format) {
  ForEachPlayerRecord([&format](int, store::PlayerRecord& p) {
    if (!TakesPhotoName(p.Team)) return;
    const std::string team = NamedOnTeam(p.Team) ? store::Teams(p.Team).Abbreviation.Str() : std::string();
    p.PhotoFile.Set(PhotoFileName(p.FirstName.Str(), p.LastName.Str(), std::to_string(p.Season), team, format));
  });
}

}  // namespace zephra::teams
