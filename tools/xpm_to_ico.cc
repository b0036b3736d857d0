// xpm_to_ico: makes the Windows icon file of the program's picture, so that
// the Linux and the Windows windows show the same icon and no binary file is
// kept in the repository. A build-machine tool, run by the Windows build.
//
//   xpm_to_ico PICTURE.xpm ICON.ico
//
// Takes an XPM of one character per pixel with colours written "#RRGGBB"
// or "None" (transparent), at most 16 colours besides None, and writes a
// 4-bit icon of the same size (up to 256 x 256) with its transparency mask.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> palette;    // 0xRRGGBB
  std::vector<int> pixels;          // palette index per pixel, -1 transparent
};

// The quoted strings of the XPM, in order.
std::vector<std::string> QuotedStrings(const std::string& text) {
  std::vector<std::string> strings;
  size_t at = 0;
  while ((at = text.find('"', at)) != std::string::npos) {
    size_t end = text.find('"', at + 1);
    if (end == std::string::npos) throw std::runtime_error("unterminated string");
    strings.push_back(text.substr(at + 1, end - at - 1));
    at = end + 1;
  }
  return strings;
}

Picture ReadXpm(const std::string& text) {
  std::vector<std::string> strings = QuotedStrings(text);
  if (strings.empty()) throw std::runtime_error("no XPM values line");
  Picture picture;
  int colours = 0, chars_per_pixel = 0;
  std::istringstream values(strings[0]);
  values >> picture.width >> picture.height >> colours >> chars_per_pixel;
  if (!values || chars_per_pixel != 1) throw std::runtime_error("only one character per pixel");
  if (picture.width < 1 || picture.width > 256 || picture.height < 1 || picture.height > 256) {
    throw std::runtime_error("size outside 1 to 256");
  }
  if (strings.size() != static_cast<size_t>(1 + colours + picture.height)) {
    throw std::runtime_error("the number of lines does not match the values line");
  }
  std::map<char, int> index_of;
  for (int i = 0; i < colours; ++i) {
    const std::string& line = strings[1 + i];
    std::istringstream fields(line.substr(1));
    std::string key, value;
    fields >> key >> value;
    if (line.empty() || key != "c") throw std::runtime_error("colour line without c: " + line);
    if (value == "None" || value == "none") {
      index_of[line[0]] = -1;
    } else if (value.size() == 7 && value[0] == '#') {
      index_of[line[0]] = static_cast<int>(picture.palette.size());
      picture.palette.push_back(static_cast<uint32_t>(std::stoul(value.substr(1), nullptr, 16)));
    } else {
      throw std::runtime_error("colour neither #RRGGBB nor None: " + line);
    }
  }
  if (picture.palette.size() > 16) throw std::runtime_error("more than 16 colours");
  for (int y = 0; y < picture.height; ++y) {
    const std::string& row = strings[1 + colours + y];
    if (row.size() != static_cast<size_t>(picture.width)) throw std::runtime_error("row width");
    for (char c : row) {
      auto found = index_of.find(c);
      if (found == index_of.end()) throw std::runtime_error(std::string("unknown pixel ") + c);
      picture.pixels.push_back(found->second);
    }
  }
  return picture;
}

void Put16(std::string& out, unsigned value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}
void Put32(std::string& out, uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// ICO: a directory of one entry, then a BITMAPINFOHEADER of twice the
// height (colour rows, then mask rows), the 16-entry palette, the 4-bit
// colour rows and the 1-bit mask rows, each row bottom-up and padded to
// 4 bytes. A set mask bit is transparent.
std::string IconFile(const Picture& picture) {
  const int w = picture.width, h = picture.height;
  const uint32_t colour_row = ((static_cast<uint32_t>(w) * 4 + 31) / 32) * 4;
  const uint32_t mask_row = ((static_cast<uint32_t>(w) + 31) / 32) * 4;
  const uint32_t image_size = 40 + 16 * 4 + (colour_row + mask_row) * static_cast<uint32_t>(h);

  std::string out;
  Put16(out, 0), Put16(out, 1), Put16(out, 1);  // reserved, icon, one image
  out += static_cast<char>(w == 256 ? 0 : w);
  out += static_cast<char>(h == 256 ? 0 : h);
  out += static_cast<char>(16), out += '\0';     // colours, reserved
  Put16(out, 1), Put16(out, 4);                  // planes, bits per pixel
  Put32(out, image_size), Put32(out, 6 + 16);    // size and offset of the image

  Put32(out, 40), Put32(out, static_cast<uint32_t>(w)), Put32(out, static_cast<uint32_t>(2 * h));
  Put16(out, 1), Put16(out, 4), Put32(out, 0);   // planes, bits, no compression
  Put32(out, (colour_row + mask_row) * static_cast<uint32_t>(h));
  Put32(out, 0), Put32(out, 0), Put32(out, 16), Put32(out, 0);
  for (size_t i = 0; i < 16; ++i) {
    uint32_t rgb = i < picture.palette.size() ? picture.palette[i] : 0;
    out += static_cast<char>(rgb & 0xFF);           // blue
    out += static_cast<char>((rgb >> 8) & 0xFF);    // green
    out += static_cast<char>((rgb >> 16) & 0xFF);   // red
    out += '\0';
  }
  for (int y = h - 1; y >= 0; --y) {
    std::string row(colour_row, '\0');
    for (int x = 0; x < w; ++x) {
      int index = picture.pixels[static_cast<size_t>(y * w + x)];
      if (index < 0) index = 0;  // black under a transparent mask bit
      row[static_cast<size_t>(x / 2)] |= static_cast<char>(x % 2 == 0 ? index << 4 : index);
    }
    out += row;
  }
  for (int y = h - 1; y >= 0; --y) {
    std::string row(mask_row, '\0');
    for (int x = 0; x < w; ++x) {
      if (picture.pixels[static_cast<size_t>(y * w + x)] < 0) {
        row[static_cast<size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
      }
    }
    out += row;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: xpm_to_ico PICTURE.xpm ICON.ico\n";
    return 64;
  }
  try {
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the picture");
    std::ostringstream text;
    text << in.rdbuf();
    std::string icon = IconFile(ReadXpm(text.str()));
    std::ofstream out(argv[2], std::ios::binary);
    out.write(icon.data(), static_cast<std::streamsize>(icon.size()));
    if (!out) throw std::runtime_error("cannot write the icon");
  } catch (const std::exception& failure) {
    std::cerr << "xpm_to_ico: " << argv[1] << ": " << failure.what() << "\n";
    return 1;
  }
  return 0;
}
