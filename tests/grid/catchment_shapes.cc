/*
 * Builds the test shapes as plain vertex lists and writes them as contour-file text. Closed
 * repeats a ring's first vertex and Arc samples circles; the shape makers combine the two, and
 * Shifted moves a finished shape. RingWithIsland also gives area_rings, because its single outline
 * is not a simple ring that the shoelace could use.
 */
#include "tests/grid/catchment_shapes.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace vodosbor::testing {
namespace {

// Appending the first vertex ends the ring where it starts, and the count in the contour header
// includes that repeat: the rectangle's 4 corners become 5 vertices, as in a "5,0" header.
ShapeOutline Closed(std::vector<Point> vertices, int flag) {
  vertices.push_back(vertices.front());
  return {std::move(vertices), flag};
}

// Points on a circle from angle `from` to `to` (radians), both included.
void Arc(std::vector<Point>& out, double cx, double cy, double r, double from, double to,
         int steps) {
  // Runs i from 0 to steps, so steps + 1 points with both ends included; steps must not be 0.
  for (int i = 0; i <= steps; ++i) {
    const double a = from + (to - from) * i / steps;
    out.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
}

}  // namespace

std::string ContourFileText(const Shape& shape) {
  std::string text;
  char line[100];
  for (const ShapeOutline& outline : shape.outlines) {
    // The header is the vertex count, then the flag.
    std::snprintf(line, sizeof line, "%zu,%d\r\n", outline.vertices.size(), outline.flag);
    text += line;
    for (const Point& p : outline.vertices) {
      // With 17 significant digits each double reads back bit for bit, so the grid sees exactly
      // the test's vertices.
      std::snprintf(line, sizeof line, "%.17g,%.17g\r\n", p.x, p.y);
      text += line;
    }
  }
  return text;
}

Shape Shifted(const Shape& shape, double dx, double dy) {
  Shape moved = shape;
  moved.name += "_shifted";
  // Both outlines and area_rings move, so the shoelace rings stay on the shifted outline.
  for (auto* outlines : {&moved.outlines, &moved.area_rings}) {
    for (ShapeOutline& outline : *outlines) {
      for (Point& p : outline.vertices) p = {p.x + dx, p.y + dy};
    }
  }
  return moved;
}

Shape Rectangle() { return {"rectangle", {Closed({{0, 0}, {990, 0}, {990, 500}, {0, 500}}, 0)}}; }

Shape Triangle() { return {"triangle", {Closed({{0, 0}, {990, 0}, {300, 800}}, 0)}}; }

Shape LShape() {
  return {"l_shape", {Closed({{0, 0}, {990, 0}, {990, 300}, {400, 300}, {400, 900}, {0, 900}}, 0)}};
}

Shape RingWithIsland() {
  // Outer square, back to its start, round the island and back to the start.
  std::vector<Point> v = {{0, 0},     {1000, 0},  {1000, 1000}, {0, 1000},  {0, 0}, {300, 350},
                          {300, 650}, {620, 650}, {620, 350},   {300, 350}, {0, 0}};
  // The area rings split the one outline: v[0..4) is the outer square (flag 0) and v[5..9) the
  // island corners (flag 1), which the shoelace subtracts.
  return {"ring_island",
          {{v, 0}},
          {{{v.begin(), v.begin() + 4}, 0}, {{v.begin() + 5, v.begin() + 9}, 1}}};
}

Shape RingWithLake() {
  return {"ring_lake",
          {Closed({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, 0),
           Closed({{300, 350}, {300, 650}, {620, 650}, {620, 350}}, 1)}};
}

Shape Crescent() {
  // Disc of radius 1000 at the origin less the disc of radius 850 at (300, 0):
  // the circles meet at x = 612.5.
  const double pi = std::numbers::pi;
  // Subtracting x² + y² = 1000² from (x − 300)² + y² = 850² gives 600x = 367500, so x = 612.5 and
  // y = sqrt(624843.75), about 790.5.
  const double y = std::sqrt(1000.0 * 1000.0 - 612.5 * 612.5);
  const double outer = std::atan2(y, 612.5);
  const double inner = std::atan2(y, 612.5 - 300.0);
  std::vector<Point> v;
  // Both arcs pass through angle π, so the band between them lies on the negative-x side. The
  // second arc starts where the first ends, so each join holds a repeated point.
  Arc(v, 0, 0, 1000, outer, 2 * pi - outer, 120);
  Arc(v, 300, 0, 850, 2 * pi - inner, inner, 120);
  return {"crescent", {Closed(std::move(v), 0)}};
}

Shape WigglyDisc(int vertices) {
  std::vector<Point> v;
  const double pi = std::numbers::pi;
  for (int i = 0; i < vertices; ++i) {
    const double a = 2 * pi * i / vertices;
    // The radius moves at most 7 % from 10000 (0.05 + 0.02), and the centre lies far from the
    // origin at (500000, 6000000).
    const double r = 10000.0 * (1.0 + 0.05 * std::sin(97 * a) + 0.02 * std::sin(1501 * a));
    v.push_back({500000.0 + r * std::cos(a), 6000000.0 + r * std::sin(a)});
  }
  return {"wiggly", {Closed(std::move(v), 0)}};
}

}  // namespace vodosbor::testing
