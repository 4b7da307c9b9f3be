#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace zephra::generator {

// A picture of few flat colours, drawn pixel by pixel from the top row.
struct Picture {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;  // 0xRRGGBB

  Picture(int width, int height, std::uint32_t background = 0);
  std::uint32_t& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};

// The picture as a run-length coded 8-bit bitmap, a format the program's
// picture loader reads whatever the file's name says ("Park3.jpg"). At most
// 256 colours; throws std::runtime_error beyond.
std::vector<std::uint8_t> EncodeBitmap(const Picture& picture);

// Writes the picture to the file, creating its folder.
void WritePicture(const std::filesystem::path& file, const Picture& picture);

}  // namespace zephra::generator
