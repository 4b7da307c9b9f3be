/*
 * Settles what a printed card shows and gives both layouts the means to draw it: the slots to
 * print, the choice between batter and pitcher, the ready texts, a checked photo and the pen. The
 * player rules look the player up afresh by side and slot and do not move the cursors. The pen
 * keeps its own position and font, and its measurements depend on the font it holds at that
 * moment.
 */
#include "reports/cards/card_print_rules.h"

#include <cmath>
#include <cstdlib>

#include "gamescreen/card/player_cards.h"
#include "narration/vocabulary/word_lists.h"
#include "platform/text_helpers.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/setup/folders_state.h"
#include "store/setup/picture_names.h"
#include "store/state/sides.h"

namespace zephra::reports {

namespace {

constexpr int kRealSeason = 1;
constexpr double kTallestPhoto = 1890;
constexpr std::uint64_t kShortestPhoto = 50;

}  // namespace

// Slots outside the roster are skipped and do not count towards the limit. A slot listed twice is
// printed twice.
std::vector<int> PrintList(std::span<const int> selectedSlots) {
  std::vector<int> list;
  for (int slot : selectedSlots) {
    if (static_cast<int>(list.size()) == kMostPrintedCards) break;
    if (slot >= 1 && slot <= store::kRosterSlots) list.push_back(slot);
  }
  return list;
}

std::string PrintedCardKind(int side, int slot) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  // Equal counts, such as 0 and 0, make him a batter.
  return p.Pitching[kRealSeason].BF > p.SeasonBatting.AB ? "PITCHER" : "BATTER";
}

std::string PositionsLine(int side, int slot, bool businessCard) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  std::string line;
  int count = 0;
  int only = 0;
  for (int position = 1; position <= 9; ++position) {
    if (p.Fielding(position, kRealSeason).G == 0) continue;
    ++count;
    // Holds the last position found, which is the sole one when the count ends at 1.
    only = position;
    const std::string value = std::to_string(store::FieldingTables().FieldingValues(side, slot)[position]);
    const std::string abbreviation(narration::kPositionAbbreviations[static_cast<std::size_t>(position)]);
    line += businessCard ? " " + abbreviation + "(" + value + ")" : "   " + abbreviation + " (" + value + ")";
  }
  if (count == 1) {
    line = std::string(narration::kPositionNames[static_cast<std::size_t>(only)]) + "(" +
           std::to_string(store::FieldingTables().FieldingValues(side, slot)[only]) + ")";
  }
  // The catcher's arm closes the line, inside its last entry.
  if (!line.empty() && gamescreen::PrimaryPosition(p) == 2) {
    // Takes off the closing parenthesis to put the arm inside it: an entry ending "(3)" with arm 2
    // ends "(3 Arm-2)".
    line.pop_back();
    line += " Arm-" + std::to_string(p.CatcherArm) + ")";
  }
  return std::string(platform::Trimmed(line));
}

std::string RatingText(int value) {
  return (value < 0 ? "-" : " ") + std::to_string(std::abs(value)) + " ";
}

std::optional<CardPhoto> PhotoStep(platform::Printer& printer, int side, int slot) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  // A photo name is a name in the photo folder, never a path.
  const std::string name(platform::Trimmed(p.PhotoFile.Raw()));
  // Tested before the name is joined to the folder, so a refused name never reaches the file
  // system.
  if (!store::IsPictureName(name)) return std::nullopt;
  const std::filesystem::path file = store::ResolveFileName(store::Folders().PhotoFolder, name);
  const std::optional<std::uint64_t> size = store::Files().FileSize(file);
  if (!size || *size <= kShortestPhoto) return std::nullopt;
  const std::optional<platform::TwipsSize> natural = printer.PictureSize(file);
  if (!natural) return std::nullopt;
  CardPhoto photo{file, natural->Width, natural->Height};
  if (photo.Height > kTallestPhoto) {
    // The 1 added to the height keeps the result just under the limit: 3779 is scaled by 0.5 to
    // 1889.5. The width takes the same factor, so the proportions hold.
    const double scale = kTallestPhoto / (1 + photo.Height);
    photo.Height *= scale;
    photo.Width *= scale;
  }
  return photo;
}

void CardPen::Print(std::string_view text, bool endLine) {
  printer_.DrawText(x_, y_, text, font_);
  if (endLine) {
    y_ += printer_.TextHeight(font_);
    x_ = 0;
  } else {
    x_ += printer_.TextWidth(text, font_);
  }
}

// Leaves the font regular whatever it was before, so a bold text printed next must set Bold again.
void CardPen::Labelled(std::string_view label, std::string_view value) {
  font_.Bold = true;
  Print(label, false);
  font_.Bold = false;
  Print(value, true);
}

std::string CardPen::Rule(double width, int less) {
  // With a width of 3000, marks of 100 and `less` at 3 the rule has 27 marks. A negative result
  // becomes 0 below, as it could not be turned into a string length.
  const double marks = std::round(width / Width("_") - less);
  return std::string(static_cast<std::size_t>(std::max(0.0, marks)), '_');
}

platform::PrintFont CardFont(const char* name, int size, bool bold, bool italic) {
  platform::PrintFont font;
  font.Name = name;
  font.Size = size;
  font.Bold = bold;
  font.Italic = italic;
  return font;
}

}  // namespace zephra::reports
