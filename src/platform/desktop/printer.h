#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Printing: plain lines that run on from page to page, or a page drawn at
// positions in twips (text in a font, pictures scaled); the job goes to the
// printer when it ends. Texts are the program's single-byte texts.
namespace zephra::platform {

struct PrintFont {
  std::string Name = "Courier New";
  int Size = 9;
  bool Bold = false;
  bool Underline = false;
  bool Italic = false;
  std::uint32_t Color = 0;  // red + 256 x green + 65536 x blue
  bool operator==(const PrintFont&) const = default;
};

enum class PageOrientation { Portrait, Landscape };

struct TwipsSize {
  double Width = 0;
  double Height = 0;
};

class Printer {
 public:
  virtual ~Printer() = default;
  // Adds a line to the job, starting one when none is open; a full page
  // runs on to the next.
  virtual void PrintLine(std::string_view text, const PrintFont& font) = 0;

  // A drawn page. The orientation holds from the next job's start.
  virtual void SetOrientation(PageOrientation orientation) = 0;
  // The whole page's width and height in twips under the orientation set.
  virtual TwipsSize PageSize() = 0;
  // The width of `text` and the height of a line in `font`, in twips.
  virtual double TextWidth(std::string_view text, const PrintFont& font) = 0;
  virtual double TextHeight(const PrintFont& font) = 0;
  // `text` with its top left corner at (x, y) twips from the page's top left.
  virtual void DrawText(double x, double y, std::string_view text, const PrintFont& font) = 0;
  // A picture file's own size in twips (15 to the pixel); nothing when it
  // does not load as a picture.
  virtual std::optional<TwipsSize> PictureSize(const std::filesystem::path& file) = 0;
  // The picture scaled to the size given, its top left corner at (x, y).
  virtual void DrawPicture(const std::filesystem::path& file, double x, double y, double width, double height) = 0;

  // Ends the job and hands it to the printer. Empty when it was printed (or
  // held nothing), else why it failed.
  virtual std::string EndJob() = 0;
};

// The installed implementation; until one is installed every job fails.
Printer& CurrentPrinter();
void InstallPrinter(Printer* printer);

}  // namespace zephra::platform
