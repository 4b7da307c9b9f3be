#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop/printer.h"
#include "reports/leader_boards/leader_rows.h"

// The rules the two printed card layouts share: the print list, the card's
// kind, the positions line, the rating texts, the photo and the pen that
// prints at the printer's current position.
namespace zephra::reports {

inline constexpr int kMostPrintedCards = 100;

// What a card print reads besides the player: the stat set of the
// statistics block (1 real, 2 replay) and the baseball picture.
struct CardPrintJob {
  std::vector<int> Slots;  // roster slots of `CurrentSide`, in list order
  int StatSet = 1;
  std::filesystem::path Baseball;
  // Told after each page is handed to the printer: pages done, pages in all.
  std::function<void(int, int)> Progress;
};

// The first 100 slots of the selection, in list order.
std::vector<int> PrintList(std::span<const int> selectedSlots);

// "PITCHER" when his real batters faced outnumber his real at-bats, else "BATTER".
std::string PrintedCardKind(int side, int slot);

// The positions with real games, each entry as `entry` writes it (postcard
// "   2B (3)", business card " 2B(3)"); one position alone by its name; a
// catcher's arm closing the line. Trimmed; empty without games.
std::string PositionsLine(int side, int slot, bool businessCard);

// A rating as numbers print: a blank (or the minus) before, a blank after.
std::string RatingText(int value);

// The photo the card draws, at its size capped to 1890 twips high; nothing
// when the name is no plain picture name in `PhotoFolder`, the file has 50
// bytes or fewer, or it is no picture. No file is ever deleted.
struct CardPhoto {
  std::filesystem::path File;
  double Width = 0;
  double Height = 0;
};
std::optional<CardPhoto> PhotoStep(platform::Printer& printer, int side, int slot);

// Prints at a current position the way the layouts ask: a text ended moves
// to the line below, at x = 0.
class CardPen {
 public:
  explicit CardPen(platform::Printer& printer) : printer_(printer) {}
  void At(double x, double y) {
    x_ = x;
    y_ = y;
  }
  void SetX(double x) { x_ = x; }
  platform::PrintFont& Font() { return font_; }
  void Print(std::string_view text, bool endLine);
  // A bold label followed by its value in regular weight, the line ended.
  void Labelled(std::string_view label, std::string_view value);
  double Width(std::string_view text) { return printer_.TextWidth(text, font_); }
  double Height() { return printer_.TextHeight(font_); }
  // A row of "_" across `width`, `less` marks fewer than fill it.
  std::string Rule(double width, int less);

 private:
  platform::Printer& printer_;
  platform::PrintFont font_;
  double x_ = 0;
  double y_ = 0;
};

platform::PrintFont CardFont(const char* name, int size, bool bold, bool italic);

}  // namespace zephra::reports
