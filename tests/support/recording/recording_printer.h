#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/printer.h"

namespace zephra::test {

// Records every printed line with its font, every drawn text and picture
// with the job it belongs to, and every ended job; a job ends with
// `failure` (empty: printed). Text measures are fixed-pitch: a character is
// 0.6 of the font's size wide, a line 1.2 of it high. Pictures measure
// their entry of `pictureSizes` or `pictureSize`, nothing when their file is
// missing. Installs itself
// while it lives.
class RecordingPrinter : public platform::Printer {
 public:
  struct Line {
    std::string Text;
    platform::PrintFont Font;
  };
  struct Drawn {
    int Job = 0;  // 1 for the first job
    double X = 0;
    double Y = 0;
    std::string Text;  // empty for a picture
    platform::PrintFont Font;
    std::filesystem::path Picture;
    double Width = 0;
    double Height = 0;
    platform::PageOrientation Orientation = platform::PageOrientation::Portrait;
  };
  RecordingPrinter() { platform::InstallPrinter(this); }
  ~RecordingPrinter() override { platform::InstallPrinter(nullptr); }
  void PrintLine(std::string_view text, const platform::PrintFont& font) override {
    lines.push_back({std::string(text), font});
  }
  void SetOrientation(platform::PageOrientation o) override { orientation = o; }
  platform::TwipsSize PageSize() override {
    return orientation == platform::PageOrientation::Portrait ? page : platform::TwipsSize{page.Height, page.Width};
  }
  double TextWidth(std::string_view text, const platform::PrintFont& font) override {
    return 0.6 * 20 * font.Size * static_cast<double>(text.size());
  }
  double TextHeight(const platform::PrintFont& font) override { return 1.2 * 20 * font.Size; }
  void DrawText(double x, double y, std::string_view text, const platform::PrintFont& font) override {
    drawn.push_back({jobs + 1, x, y, std::string(text), font, {}, 0, 0, orientation});
  }
  std::optional<platform::TwipsSize> PictureSize(const std::filesystem::path& file) override {
    if (!std::filesystem::exists(file)) return std::nullopt;
    const auto own = pictureSizes.find(file.filename().string());
    return own != pictureSizes.end() ? own->second : pictureSize;
  }
  void DrawPicture(const std::filesystem::path& file, double x, double y, double width, double height) override {
    drawn.push_back({jobs + 1, x, y, "", {}, file, width, height, orientation});
  }
  std::string EndJob() override {
    ++jobs;
    return failure;
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const Line& line : lines) texts.push_back(line.Text);
    return texts;
  }

  std::string failure;
  int jobs = 0;
  std::vector<Line> lines;
  std::vector<Drawn> drawn;
  platform::PageOrientation orientation = platform::PageOrientation::Portrait;
  platform::TwipsSize page{12240, 15840};  // letter, portrait
  platform::TwipsSize pictureSize{1245, 1290};
  std::map<std::string, platform::TwipsSize> pictureSizes;  // by file name
};

}  // namespace zephra::test
