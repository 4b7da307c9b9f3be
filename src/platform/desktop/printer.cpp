/*
 * Stands in while no printer is installed: it answers measurements with estimates, so page layout
 * can still be worked out, and drops the output. Printing and drawing only set a flag, which
 * EndJob turns into a failure text and clears.
 */
#include "platform/desktop/printer.h"

namespace zephra::platform {

namespace {

// A letter page, 8.5 by 11 inches.
constexpr double kLetterShort = 12240;
// In twips, 1440 to the inch: 8.5 x 1440 = 12240 and 11 x 1440 = 15840.
constexpr double kLetterLong = 15840;

class NoPrinter : public Printer {
 public:
  void PrintLine(std::string_view, const PrintFont&) override { printed_ = true; }
  void SetOrientation(PageOrientation orientation) override { orientation_ = orientation; }
  TwipsSize PageSize() override {
    return orientation_ == PageOrientation::Portrait ? TwipsSize{kLetterShort, kLetterLong}
                                                     : TwipsSize{kLetterLong, kLetterShort};
  }
  double TextWidth(std::string_view text, const PrintFont& font) override {
    // Each byte counts as 0.6 of the font size, at 20 twips to the point: ten characters in size 9
    // measure 1080 twips.
    return 0.6 * 20 * font.Size * static_cast<double>(text.size());
  }
  double TextHeight(const PrintFont& font) override { return 1.2 * 20 * font.Size; }
  void DrawText(double, double, std::string_view, const PrintFont&) override { printed_ = true; }
  std::optional<TwipsSize> PictureSize(const std::filesystem::path&) override { return std::nullopt; }
  void DrawPicture(const std::filesystem::path&, double, double, double, double) override { printed_ = true; }
  std::string EndJob() override {
    // Copied before the reset, so the next job starts clean. A job that printed nothing ends
    // without an error.
    const bool printed = printed_;
    printed_ = false;
    return printed ? "No printer is available." : "";
  }

 private:
  bool printed_ = false;
  PageOrientation orientation_ = PageOrientation::Portrait;
};

Printer*& Installed() {
  static Printer* installed = nullptr;
  return installed;
}

}  // namespace

Printer& CurrentPrinter() {
  static NoPrinter fallback;
  return Installed() != nullptr ? *Installed() : fallback;
}

void InstallPrinter(Printer* printer) { Installed() = printer; }

}  // namespace zephra::platform
