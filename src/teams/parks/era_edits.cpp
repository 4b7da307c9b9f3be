/*
 * Drives the boxes of the era window from one table that gives each box its label, its field in
 * the era record and its decimals. Showing and editing a box both go through that table, so the
 * stored number is the one the box displays. Box numbers index the table directly and must be
 * 0..14.
 */
#include "teams/parks/era_edits.h"

#include <array>

#include "platform/text_helpers.h"
#include "store/basics/numbers.h"

namespace zephra::teams {

namespace {

struct EraBox {
  const char* Label;
  double store::EraRecord::*Rate;  // nullptr for the games
  int Decimals;
};

// "Games" is the season's whole number of games; the rest are doubles.
constexpr std::array<EraBox, kEraBoxes> kBoxes{{
    {"Hits", &store::EraRecord::HitsRate, 1},
    {"2B", &store::EraRecord::DoublesRate, 1},
    {"3B", &store::EraRecord::TriplesRate, 1},
    {"HR", &store::EraRecord::HomeRunRate, 1},
    {"W", &store::EraRecord::WalkRate, 1},
    {"K", &store::EraRecord::StrikeoutRate, 1},
    {"HBP", &store::EraRecord::HitByPitchRate, 1},
    {"SH", &store::EraRecord::SacrificeHitRate, 1},
    {"SF", &store::EraRecord::SacrificeFlyRate, 1},
    {"SB", &store::EraRecord::StolenBaseRate, 1},
    {"E", &store::EraRecord::ErrorRate, 1},
    {"GIDP", &store::EraRecord::DoublePlayRate, 1},
    {"Games", nullptr, 0},
    {"Runs/G", &store::EraRecord::RunsPerGame, 1},
    {"ERA", &store::EraRecord::EarnedRunAverage, 2},
}};

// Places in the table above: doubles, triples and home runs must stay next to each other there, as
// EditEraBox adds up the boxes from the first to the last of these.
constexpr int kDoublesBox = 1;
constexpr int kHomeRunsBox = 3;

const char* PatternOf(int decimals) { return decimals == 0 ? "##0" : decimals == 1 ? "##0.0" : "##0.00"; }

double ValueOf(const store::EraRecord& era, int box) {
  return kBoxes[box].Rate == nullptr ? era.SeasonGames : era.*kBoxes[box].Rate;
}

}  // namespace

const char* EraBoxLabel(int box) { return kBoxes[box].Label; }

std::string EraBoxText(const store::EraRecord& era, int box) {
  return store::FormatNumber(ValueOf(era, box), PatternOf(kBoxes[box].Decimals));
}

EraEdit EditEraBox(store::EraRecord& era, int box, std::string_view text) {
  const double value = store::Val(platform::Trimmed(text));
  if (value < 0 || value > 400) return EraEdit::OutOfRange;
  // The typed rate is added to the other two as stored. With 9.0 hits, 1.7 doubles and 0.2
  // triples, a home-run rate of 7.2 makes 9.1 and is refused.
  if (box >= kDoublesBox && box <= kHomeRunsBox) {
    double extraBases = value;
    for (int other = kDoublesBox; other <= kHomeRunsBox; ++other) {
      if (other != box) extraBases += ValueOf(era, other);
    }
    if (extraBases > era.HitsRate) return EraEdit::PastHits;
  }
  const double shown = store::ShownValue(value, kBoxes[box].Decimals);
  if (kBoxes[box].Rate == nullptr) {
    // The value is already rounded to a whole number and at most 400, so the 16-bit field holds it
    // without loss.
    era.SeasonGames = static_cast<std::int16_t>(shown);
  } else {
    era.*kBoxes[box].Rate = shown;
  }
  return EraEdit::Stored;
}

std::string EraFrameCaption(int season, std::string_view listedName, int league) {
  return std::to_string(season) + " - " + std::string(platform::Trimmed(listedName)) + " (" +
         std::to_string(league) + ")";
}

std::string EraSummary(const store::EraRecord& era) {
  const auto f = [](double v) { return store::FormatNumber(v, "#.000"); };
  // OPS is added from the unrounded rates, so it can differ by .001 from the sum of the figures
  // shown: .3204 and .4003 show as .320 and .400, but their sum as .721.
  return " Avg: " + f(era.LeagueAverage) + "  OB: " + f(era.LeagueOnBase) + "  Slug: " + f(era.LeagueSlugging) +
         "  OPS: " + f(era.LeagueOnBase + era.LeagueSlugging) + " ";
}

}  // namespace zephra::teams
