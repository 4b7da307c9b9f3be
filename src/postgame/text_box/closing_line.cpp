/*
 * Writes the last line of the text box score: park, doubleheader notes, optional time stamp, game
 * time, weather and day or night. WriteClosingLine sends the pieces to the page in printing order,
 * and the small helpers return the texts that need some work. Nothing in the game state is
 * changed; the weather is mostly that of the game's start.
 */
#include <cstdio>
#include <string>

#include "game/parts/fixed_line.h"
#include "game/run_flags.h"
#include "game/parts/degree_mark.h"
#include "game/state.h"
#include "platform/clock.h"
#include "postgame/text_box/number_texts.h"
#include "postgame/text_box/line_score.h"
#include "postgame/text_box/text_box_layout.h"
#include "store/eras_parks/park_display_name.h"
#include "store/eras_parks/park_tables.h"

namespace zephra::postgame::text_box {

namespace {

// The park's name is looked up for the season of side 2, the home team.
std::string ParkName() { return store::ParkDisplayName(store::Ballparks().CurrentPark, SideTeamRecord(2).Season); }

// "HOM 5, VIS 3": the first game's result, the side with more runs first
// and the home team first when the runs were level.
std::string FirstGameResult() {
  const game::DoubleHeaderFirstGame& first = game::Run().DoubleHeader;
  const std::string visitors = std::string(game::TrimmedText(SideAbbreviation(1))) + " " + Trimmed(first.VisitorRuns);
  const std::string home = std::string(game::TrimmedText(SideAbbreviation(2))) + " " + Trimmed(first.HomeRuns);
  return first.HomeRuns >= first.VisitorRuns ? home + ", " + visitors : visitors + ", " + home;
}

std::string TimeStamp() {
  const platform::Clock& clock = platform::CurrentClock();
  const platform::CalendarDate d = clock.Today();
  const platform::ClockTime t = clock.TimeOfDay();
  // With two-digit fields and a four-digit year the text takes 27 characters, and snprintf cuts
  // anything longer to the buffer.
  char text[40];
  std::snprintf(text, sizeof text, "    (%02d-%02d-%04d %02d:%02d:%02d)  ", d.Month, d.Day, d.Year, t.Hour, t.Minute,
                t.Second);
  return text;
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    // Just the letters a to z are changed, so the result does not depend on the locale and other
    // bytes pass through as they are.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

std::string_view DayNightText(char dayNight) {
  if (dayNight == 'D') return kDayGame;
  if (dayNight == 'N') return kNightGame;
  return kOtherGame;
}

}  // namespace

void WriteClosingLine(store::LineWriter& page, const BoxOptions& options) {
  const game::GameState& g = game::Game();
  const game::GameWeather& w = g.Weather;
  page.Write(ParkName());
  if (g.Rules.DoubleHeaderFlag) page.Write(kFirstGameLabel);
  if (game::Run().DoubleHeader.Found) {
    page.Write(kSecondGameLabel);
    page.Write(kFirstGameResultLabel);
    page.Write(FirstGameResult() + ")");
  }
  if (options.TimeStamp) page.Write(TimeStamp());
  page.Write(kTimeLabel);
  page.Write(Trimmed(g.Records.GameTimeHours) + ":" + std::string(g.Records.GameTimeMinutesText.View()) + ", " +
             Trimmed(w.GameStartTemperature));
  page.Write(game::kDegreeMark);
  // The upper-case copy serves the comparison alone; the text printed further down keeps its
  // stored spelling. The sky is left out for a dome, and also when either the start's or the
  // game's present precipitation reads as none.
  const std::string startPrecipitation = Upper(w.GameStartPrecipitation.View());
  // Rain or snow empties the sky: no empty field between the commas then.
  if (startPrecipitation != "DOME" && startPrecipitation != "NONE" && Upper(w.Precipitation.View()) != "NONE" &&
      !game::TrimmedText(w.GameStartSky.View()).empty()) {
    page.Write(", ");
    page.Write(w.GameStartSky.View());
  }
  if (w.GameStartPrecipitation.View() != "None") {
    page.Write(", ");
    page.Write(w.GameStartPrecipitation.View());
  }
  // A wind speed of 0 drops the whole clause, direction included.
  if (w.GameStartWindSpeed > 0) {
    page.Write(kWindLabel);
    page.Write(Trimmed(w.GameStartWindSpeed));
    page.Write(kWindUnit);
    page.Write(game::Text(w.GameStartWind));
  }
  page.Write("  ");
  page.Line(DayNightText(g.Records.DayNight));
}

}  // namespace zephra::postgame::text_box
