/*
 * Builds the catchment report's picture as one SVG string. A Scale maps report.box onto the
 * drawing field inside the margins, with y flipped. The outlines go first, those that keep their
 * inside before the white lakes that are painted over them. Then come the kept nodes, the area
 * centroid, the inside point and the grid centre, and a legend in the column to the right of the
 * field. Every piece of text passes through XmlText before it is placed in the markup.
 */
#include "grid/report_svg.h"

#include <algorithm>
#include <cstdio>

#include "grid/report_texts.h"
#include "text/code_page.h"

namespace vodosbor {
namespace {

constexpr double kField = 640;  // the drawing's largest side, in pixels
constexpr double kMargin = 24;
constexpr double kLegendWidth = 300;

// Fixed two-decimal coordinates, for example 3.14159 becomes "3.14"; the 32-byte buffer holds any
// magnitude a drawing coordinate takes here.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// UTF-8 text as XML character data.
std::string XmlText(std::string_view utf8) {
  std::string escaped;
  for (char c : utf8) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      // The cast keeps bytes of 0x80 and above, which are the UTF-8 multibyte sequences, from
      // reading as negative, so only true control bytes become '?'.
      default:
        // XML 1.0 has no place for control characters.
        escaped += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    }
  }
  return escaped;
}

// Maps the box onto the field, keeping the proportions, y upwards.
class Scale {
 public:
  // The larger side of the box fills kField. For example, a 100 x 50 box gives factor 6.4, Width
  // 640 and Height 320.
  explicit Scale(const ContourBounds& box) : box_(box) {
    const double width = box.xMax - box.xMin, height = box.yMax - box.yMin;
    // A box of a single point still gets a finite scale.
    factor_ = std::max(width, height) > 0 ? kField / std::max(width, height) : 1.0;
    width_ = width * factor_;
    height_ = height * factor_;
  }
  double X(double x) const { return kMargin + (x - box_.xMin) * factor_; }
  // The box's yMax maps to the top margin and yMin to kMargin + Height, so north stays up.
  double Y(double y) const { return kMargin + (box_.yMax - y) * factor_; }
  double Width() const { return width_; }
  double Height() const { return height_; }

 private:
  ContourBounds box_;
  double factor_, width_, height_;
};

// Two diagonals of a square of side 2 * half centred on (cx, cy). Callers append the newline
// themselves.
std::string Cross(double cx, double cy, double half, std::string_view colour) {
  const std::string l = Number(cx - half), r = Number(cx + half);
  const std::string t = Number(cy - half), b = Number(cy + half);
  return "<g stroke=\"" + std::string(colour) + "\" stroke-width=\"3\"><line x1=\"" + l +
         "\" y1=\"" + t + "\" x2=\"" + r + "\" y2=\"" + b + "\"/><line x1=\"" + l + "\" y1=\"" + b +
         "\" x2=\"" + r + "\" y2=\"" + t + "\"/></g>";
}

// Fixed 8 px half-diagonal whatever the scale, so the mark stays visible on any box.
std::string Diamond(double cx, double cy, std::string_view colour) {
  return "<polygon fill=\"" + std::string(colour) +
         "\" stroke=\"#000000\" stroke-width=\"1\" points=\"" + Number(cx) + "," + Number(cy - 8) +
         " " + Number(cx + 8) + "," + Number(cy) + " " + Number(cx) + "," + Number(cy + 8) + " " +
         Number(cx - 8) + "," + Number(cy) + "\"/>\n";
}

std::string Square(double cx, double cy, std::string_view colour) {
  return "<rect fill=\"" + std::string(colour) + "\" x=\"" + Number(cx - 6) + "\" y=\"" +
         Number(cy - 6) + "\" width=\"12\" height=\"12\"/>\n";
}

// One subpath: M at the first vertex, L to each next one, Z back to the first. A single-vertex
// outline gives "M x y Z".
std::string OutlinePath(const Outline& outline, const Scale& s) {
  std::string d;
  for (size_t i = 0; i < outline.vertices.size(); ++i) {
    d += i == 0 ? "M" : " L";
    d += Number(s.X(outline.vertices[i].x)) + " " + Number(s.Y(outline.vertices[i].y));
  }
  d += " Z";
  // An outline that blanks inside is a lake: drawn white over the catchment.
  const std::string fill = outline.blanks_inside ? "#ffffff" : std::string(kOutlineFill);
  return "<path fill=\"" + fill + "\" fill-rule=\"evenodd\" stroke=\"" +
         std::string(kOutlineStroke) + "\" stroke-width=\"2\" stroke-linejoin=\"round\" d=\"" + d +
         "\"/>\n";
}

std::string LegendLine(double x, double y, const std::string& mark, std::string_view label) {
  return mark + "<text x=\"" + Number(x + 20) + "\" y=\"" + Number(y + 5) + "\">" + XmlText(label) +
         "</text>\n";
}

}  // namespace

// Rows 0 to node_count - 1 of nodes are read, with column 0 as x and column 1 as y. Only rows that
// NodeIsKept accepts are drawn.
std::string ReportSvg(const std::vector<Outline>& outlines, const PointTable& nodes,
                      int32_t node_count, const CatchmentReport& report, std::string_view name) {
  const Scale s(report.box);
  // Margins on both sides plus the drawing plus the legend column; a 640-wide drawing gives 48 +
  // 640 + 300 = 988.
  const double width = 2 * kMargin + s.Width() + kLegendWidth;
  // At least 220 px of drawing height, so the legend rows still fit when the box is flat.
  const double height = 2 * kMargin + std::max(s.Height(), 220.0);
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(width) + "\" height=\"" +
         Number(height) + "\" viewBox=\"0 0 " + Number(width) + " " + Number(height) +
         "\" font-family=\"DejaVu Sans, Arial, sans-serif\" font-size=\"15\">\n";
  svg += "<title>" + XmlText(std::string(texts::kTitleCatchment).append(name)) + "</title>\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  svg += "<rect x=\"" + Number(kMargin) + "\" y=\"" + Number(kMargin) + "\" width=\"" +
         Number(s.Width()) + "\" height=\"" + Number(s.Height()) +
         "\" fill=\"none\" stroke=\"#a0a0a0\" stroke-dasharray=\"4 3\"/>\n";
  // Two passes set the paint order. Outlines that blank outside are drawn first, then the
  // inside-blanking ones cover them in white.
  for (const Outline& outline : outlines) {
    if (!outline.blanks_inside) svg += OutlinePath(outline, s);
  }
  for (const Outline& outline : outlines) {
    if (outline.blanks_inside) svg += OutlinePath(outline, s);
  }
  svg += "<g fill=\"" + std::string(kKeptNodeColour) + "\">\n";
  for (int32_t r = 0; r < node_count; ++r) {
    if (!NodeIsKept(nodes, r)) continue;
    svg += "<circle cx=\"" + Number(s.X(nodes.Cell(r, 0))) + "\" cy=\"" +
           Number(s.Y(nodes.Cell(r, 1))) + "\" r=\"1.6\"/>\n";
  }
  svg += "</g>\n";
  // A zero area means there is no defined centroid, so no diamond is drawn; its legend row is
  // still written below.
  if (report.area_centroid.area > 0) {
    svg += Diamond(s.X(report.area_centroid.x), s.Y(report.area_centroid.y), kAreaCentroidColour);
  }
  if (report.inside_point) {
    svg += Square(s.X(report.inside_point->x), s.Y(report.inside_point->y), kInsidePointColour);
  }
  // Drawn last among the marks, so the grid centre stays on top of the other marks and nodes.
  svg += Cross(s.X(report.grid_centre.x), s.Y(report.grid_centre.y), 9, kGridCentreColour) + "\n";

  // Legend.
  const double lx = 2 * kMargin + s.Width() + 20;
  // Legend rows start 20 px below the top margin and step down 30 px each, after 36 px under the
  // heading.
  double ly = kMargin + 20;
  svg += "<text x=\"" + Number(lx - 10) + "\" y=\"" + Number(ly) +
         "\" font-size=\"18\" font-weight=\"bold\">" +
         XmlText(std::string(texts::kTitleCatchment).append(name)) + "</text>\n";
  ly += 36;
  svg += LegendLine(lx, ly,
                    "<rect x=\"" + Number(lx - 10) + "\" y=\"" + Number(ly - 8) +
                        "\" width=\"20\" height=\"16\" fill=\"" + std::string(kOutlineFill) +
                        "\" stroke=\"" + std::string(kOutlineStroke) + "\" stroke-width=\"2\"/>",
                    texts::kLegendOutline);
  ly += 30;
  svg += LegendLine(lx, ly,
                    "<circle cx=\"" + Number(lx) + "\" cy=\"" + Number(ly) + "\" r=\"3\" fill=\"" +
                        std::string(kKeptNodeColour) + "\"/>",
                    texts::kLegendKeptNodes);
  ly += 30;
  svg += LegendLine(lx, ly, Cross(lx, ly, 7, kGridCentreColour), texts::kLegendGridCentre);
  ly += 30;
  svg += LegendLine(lx, ly, Diamond(lx, ly, kAreaCentroidColour), texts::kLegendAreaCentroid);
  // The square's label follows report.some_inside_blanked: it reads as the nearest kept node when
  // some outline blanks its inside, otherwise as the inside point.
  if (report.inside_point) {
    ly += 30;
    svg += LegendLine(lx, ly, Square(lx, ly, kInsidePointColour),
                      report.some_inside_blanked ? texts::kLegendNearestKeptNode
                                                 : texts::kLegendInsidePoint);
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace vodosbor
