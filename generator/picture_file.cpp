/*
 * Encodes a picture in memory as an 8-bit, run-length compressed Windows bitmap and writes it to
 * disk. Colours are first reduced to palette indexes, the indexes are packed into runs, and only
 * then are the headers laid out, because they hold the size of the packed data.
 */
#include "generator/picture_file.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

namespace zephra::generator {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kRunLength8 = 1;
// A run's length is stored in one byte.
constexpr int kLongestRun = 255;

// Lowest byte first, whatever the machine's own order: 1078 in 4 bytes becomes 54, 4, 0, 0.
void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

Picture::Picture(int width, int height, std::uint32_t background)
    : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height, background) {}

// Pixels must hold Width times Height entries, row by row from the top. Palette entries are
// numbered in the order their colours first appear, and a 257th colour throws, since an index has
// to fit in one byte.
std::vector<std::uint8_t> EncodeBitmap(const Picture& picture) {
  std::vector<std::uint32_t> palette;
  std::vector<std::uint8_t> indexes(picture.Pixels.size());
  for (std::size_t i = 0; i < picture.Pixels.size(); ++i) {
    auto found = std::find(palette.begin(), palette.end(), picture.Pixels[i]);
    if (found == palette.end()) {
      if (palette.size() == 256) throw std::runtime_error("a picture of more than 256 colours");
      palette.push_back(picture.Pixels[i]);
      found = palette.end() - 1;
    }
    indexes[i] = static_cast<std::uint8_t>(found - palette.begin());
  }

  // Rows run from the bottom up; each is runs of one colour, then an end of line.
  std::vector<std::uint8_t> runs;
  for (int y = picture.Height - 1; y >= 0; --y) {
    const std::uint8_t* row = indexes.data() + static_cast<std::size_t>(y) * picture.Width;
    for (int x = 0; x < picture.Width;) {
      // A run stops at the row's end, at a change of colour or at 255 pixels, so 300 equal pixels
      // become the pairs (255, c) and (45, c).
      int length = 1;
      while (x + length < picture.Width && length < kLongestRun && row[x + length] == row[x]) ++length;
      runs.push_back(static_cast<std::uint8_t>(length));
      runs.push_back(row[x]);
      x += length;
    }
    runs.insert(runs.end(), {0, 0});
  }
  // A zero length is an escape: 0, 0 ends a row and 0, 1 ends the bitmap.
  runs.insert(runs.end(), {0, 1});

  const std::uint32_t paletteSize = 4 * 256;
  // 14 + 40 + 1024 = 1078 whatever the number of colours used, because the palette is always
  // written with all 256 entries.
  const std::uint32_t dataOffset = kFileHeaderSize + kInfoHeaderSize + paletteSize;
  std::vector<std::uint8_t> out = {'B', 'M'};
  PutLittleEndian(out, dataOffset + static_cast<std::uint32_t>(runs.size()), 4);
  PutLittleEndian(out, 0, 4);
  PutLittleEndian(out, dataOffset, 4);
  PutLittleEndian(out, kInfoHeaderSize, 4);
  PutLittleEndian(out, static_cast<std::uint32_t>(picture.Width), 4);
  // A positive height tells readers that the rows run from the bottom up, as they were packed
  // above.
  PutLittleEndian(out, static_cast<std::uint32_t>(picture.Height), 4);
  PutLittleEndian(out, 1, 2);  // planes
  PutLittleEndian(out, 8, 2);  // bits a pixel
  PutLittleEndian(out, kRunLength8, 4);
  PutLittleEndian(out, static_cast<std::uint32_t>(runs.size()), 4);
  PutLittleEndian(out, 2835, 4);  // 72 dots an inch, both ways
  PutLittleEndian(out, 2835, 4);
  PutLittleEndian(out, 256, 4);
  PutLittleEndian(out, 0, 4);
  for (int i = 0; i < 256; ++i) {
    const std::uint32_t rgb = i < static_cast<int>(palette.size()) ? palette[static_cast<std::size_t>(i)] : 0;
    // Entries are stored blue, green, red and a zero byte, so a colour's low byte is its blue.
    // Unused entries are black.
    out.insert(out.end(), {static_cast<std::uint8_t>(rgb), static_cast<std::uint8_t>(rgb >> 8),
                           static_cast<std::uint8_t>(rgb >> 16), 0});
  }
  out.insert(out.end(), runs.begin(), runs.end());
  return out;
}

void WritePicture(const std::filesystem::path& file, const Picture& picture) {
  std::filesystem::create_directories(file.parent_path());
  // Encoding comes before the file is opened, so a picture with too many colours throws without
  // truncating an existing file.
  const std::vector<std::uint8_t> bytes = EncodeBitmap(picture);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("could not write " + file.string());
}

}  // namespace zephra::generator
