#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Printing plain lines: each line with its font (name, size, bold,
// underline) and text colour; the job goes to the printer when it ends.
// Texts are the program's single-byte texts.
namespace zephra::platform {

struct PrintFont {
  std::string Name = "Courier New";
  int Size = 9;
  bool Bold = false;
  bool Underline = false;
  std::uint32_t Color = 0;  // red + 256 x green + 65536 x blue
};

class Printer {
 public:
  virtual ~Printer() = default;
  // Adds a line to the job, starting one when none is open; a full page
  // runs on to the next.
  virtual void PrintLine(std::string_view text, const PrintFont& font) = 0;
  // Ends the job and hands it to the printer. Empty when it was printed (or
  // held nothing), else why it failed.
  virtual std::string EndJob() = 0;
};

// The installed implementation; until one is installed every job fails.
Printer& CurrentPrinter();
void InstallPrinter(Printer* printer);

}  // namespace zephra::platform
