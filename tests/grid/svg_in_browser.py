#!/usr/bin/env python3
"""The run and report commands of vodosbor-cli on a crescent catchment, and
the report's picture in a real browser: headless Debian chromium renders the
SVG, and the screenshot must show the outline, the kept nodes, the grid
centre, the area centroid and the inside point in their colours. When
chromium is not installed, the command line is still checked and the test
then reports itself skipped (exit 77).

    svg_in_browser.py VODOSBOR_CLI OUTPUT_FOLDER
The screenshot stays in OUTPUT_FOLDER/grid_report.png."""
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

SKIP = 77

# The colours of report_svg.h.
COLOURS = {
    "outline fill": (0xCF, 0xE3, 0xF7),
    "kept nodes": (0x2E, 0x8B, 0x3E),
    "grid centre": (0xE0, 0x00, 0x00),
    "area centroid": (0xFF, 0x8C, 0x00),
    "inside point": (0xC0, 0x00, 0xC0),
}


def crescent_bln():
    """A disc of radius 1000 less the disc of radius 850 at (300, 0)."""
    y = math.sqrt(1000.0 ** 2 - 612.5 ** 2)
    outer, inner = math.atan2(y, 612.5), math.atan2(y, 312.5)
    points = []
    for i in range(121):
        a = outer + (2 * math.pi - 2 * outer) * i / 120
        points.append((1000 * math.cos(a), 1000 * math.sin(a)))
    for i in range(121):
        a = (2 * math.pi - inner) + (2 * inner - 2 * math.pi) * i / 120
        points.append((300 + 850 * math.cos(a), 850 * math.sin(a)))
    points.append(points[0])
    lines = ["%d,0" % len(points)] + ["%.17g,%.17g" % p for p in points]
    return "\r\n".join(lines) + "\r\n"


def png_pixels(path):
    """(width, height, rows of (r, g, b)) of an 8-bit RGB or RGBA PNG."""
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour_type = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour_type in (2, 6), "unexpected PNG form"
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    channels = 3 if colour_type == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for r in range(height):
        line = raw[r * (stride + 1):(r + 1) * (stride + 1)]
        kind, current = line[0], bytearray(line[1:])
        for i in range(stride):
            left = current[i - channels] if i >= channels else 0
            up = previous[i]
            up_left = previous[i - channels] if i >= channels else 0
            if kind == 1:
                current[i] = (current[i] + left) & 255
            elif kind == 2:
                current[i] = (current[i] + up) & 255
            elif kind == 3:
                current[i] = (current[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                predictor = left if pa <= pb and pa <= pc else (up if pb <= pc else up_left)
                current[i] = (current[i] + predictor) & 255
        rows.append([tuple(current[i:i + 3]) for i in range(0, stride, channels)])
        previous = current
    return width, height, rows


def main():
    cli, output = sys.argv[1], sys.argv[2]
    work = tempfile.mkdtemp(prefix="vodosbor-svg-")
    try:
        with open(os.path.join(work, "crescent.bln"), "w", newline="") as f:
            f.write(crescent_bln())
        folder = work + "/"
        # The command line: run makes the three files, report draws the picture.
        run = subprocess.run([cli, "run", folder, "crescent"], check=True, capture_output=True,
                             encoding="utf-8").stdout
        expected = ("Файл %screscent.bas cоздан.\n"
                    "Файл %screscent_p.dat создан: узлов 12300 (100 x 123), оставлено 3959, бланковано 8341.\n"
                    "Файл %screscent_c.txt cоздан.\n") % (folder, folder, folder)
        assert run == expected, run
        svg = os.path.join(work, "crescent.svg")
        report = subprocess.run([cli, "report", folder, "crescent", "--svg", svg], check=True,
                                capture_output=True, encoding="utf-8").stdout
        assert "Центр по узлам сетки лежит вне контура" in report, report
        assert report.endswith("Рисунок: %s\n" % svg), report

        browser = shutil.which("chromium") or shutil.which("chromium-browser")
        if not browser:
            print("SKIPPED: chromium is not installed (Debian package chromium); "
                  "the command line was checked, the picture was not opened in a browser")
            return SKIP
        screenshot = os.path.join(output, "grid_report.png")
        if os.path.exists(screenshot):
            os.remove(screenshot)
        subprocess.run([browser, "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                        "--no-first-run", "--disable-background-networking", "--disable-component-update",
                        "--disable-sync", "--hide-scrollbars", "--user-data-dir=" + os.path.join(work, "profile"),
                        "--screenshot=" + screenshot, "--window-size=964,700", "file://" + svg],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
        width, height, rows = png_pixels(screenshot)
        counts = {name: 0 for name in COLOURS}
        for row in rows:
            for pixel in row:
                for name, colour in COLOURS.items():
                    if all(abs(a - b) <= 24 for a, b in zip(pixel, colour)):
                        counts[name] += 1
        print("screenshot %dx%d, pixels by colour: %s" % (width, height, counts))
        least = {"outline fill": 20000, "kept nodes": 2000, "grid centre": 40, "area centroid": 40, "inside point": 40}
        missing = [name for name, n in least.items() if counts[name] < n]
        if missing:
            print("FAILED: too few pixels of " + ", ".join(missing))
            return 1
        return 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
