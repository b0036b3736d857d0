#!/usr/bin/env python3
"""The desktop program driven from outside in a real X server.

end_to_end.py PROGRAM CLI FIXTURES SCREENSHOTS X_HELPER

Starts its own Xvfb, runs PROGRAM (the window) in a fresh folder, and works
it with real input through xdotool: types a folder and a name, clicks the
buttons, closes the boxes with keys and the window with its close message.
The files that the window writes are compared byte for byte with those that
CLI (the command-line front end, running the same commands) writes for the
same folder and name. Screenshots of the window at start and after both
commands go to SCREENSHOTS. X_HELPER makes the X requests that xdotool does
not (x_helper.cc). Any mismatch fails the test.

No window manager runs: keys go to the window under the pointer, so the
pointer is moved over a window before keys are sent to it. xdotool finds the
program's windows by its process id (it cannot search Cyrillic titles).
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xvfb import Xvfb  # noqa: E402

SCREEN_WIDTH, SCREEN_HEIGHT = 1280, 1024
X_HELPER = None  # the x_helper program
CYRILLIC_NAME = "бассейн"

# Client-area positions of the controls (left, top, width, height).
EDIT1 = (8, 56, 113, 21)
EDIT2 = (144, 56, 73, 21)
BUTTON1 = (8, 88, 233, 25)
BUTTON2 = (8, 144, 233, 25)

failures = []


def check(condition, what):
    if condition:
        print(f"ok    {what}")
    else:
        print(f"FAIL  {what}")
        failures.append(what)


def xdotool(*args):
    result = subprocess.run(["xdotool", *args], capture_output=True, text=True)
    return result.stdout.strip()


def visible_windows(pid):
    out = xdotool("search", "--onlyvisible", "--pid", str(pid))
    return [int(w) for w in out.split()] if out else []


def move_pointer(x, y):
    # mousemove --sync waits for the pointer to move, and so for a long time
    # when it stands there already.
    location = xdotool("getmouselocation", "--shell")
    if f"X={x}\nY={y}\n" not in location + "\n":
        xdotool("mousemove", "--sync", str(x), str(y))


def wait_for(condition, seconds=10.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    return condition()


def geometry(window):
    out = xdotool("getwindowgeometry", str(window))
    position = out.split("Position: ")[1].split()[0]
    size = out.split("Geometry: ")[1].split()[0]
    x, y = (int(v) for v in position.split(","))
    w, h = (int(v) for v in size.split("x"))
    return x, y, w, h


class Program:
    def __init__(self, path, folder):
        self.process = subprocess.Popen([path], cwd=folder)
        self.main = wait_for(lambda: visible_windows(self.process.pid))[0]
        self.x, self.y, _, _ = geometry(self.main)

    def click(self, control):
        left, top, width, height = control
        move_pointer(self.x + left + width // 2, self.y + top + height // 2)
        xdotool("click", "1")

    def set_field(self, control, text):
        self.click(control)
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", "2", text)

    def title(self):
        return xdotool("getwindowname", str(self.main))

    def box(self):
        """The one box open beside the main window, or None."""
        others = [w for w in visible_windows(self.process.pid) if w != self.main]
        return others[0] if len(others) == 1 else None

    def close_box(self, box, key):
        x, y, w, h = geometry(box)
        move_pointer(x + w // 2, y + h // 2)
        xdotool("key", key)
        return wait_for(lambda: box not in visible_windows(self.process.pid), 5)

    def settle(self):
        """Waits until the program has handled everything sent so far."""
        time.sleep(0.3)


def folder_state(folder):
    return sorted((name, os.path.getsize(os.path.join(folder, name)),
                   os.stat(os.path.join(folder, name)).st_mtime_ns)
                  for name in os.listdir(folder))


def read(path):
    with open(path, "rb") as f:
        return f.read()


def screenshot(program, path):
    subprocess.run(["import", "-window", "root", "-crop",
                    f"256x245+{program.x}+{program.y}", "+repage", path], check=True)


def expected_outputs(cli, work, folder, name, command, endings):
    """What the command-line front end, run in work, writes for folder and name."""
    paths = [os.path.join(work, folder, name + ending) for ending in endings]
    subprocess.run([cli, command, folder, name], cwd=work, check=True, capture_output=True)
    outputs = {ending: read(path) for ending, path in zip(endings, paths)}
    for path in paths:
        os.remove(path)
    return outputs


def main():
    global X_HELPER
    program_path, cli, fixtures, screenshots, X_HELPER = sys.argv[1:6]
    os.makedirs(screenshots, exist_ok=True)
    work = tempfile.mkdtemp(prefix="vodosbor-window-")
    # The program runs in work; the folder typed is relative to it, so the
    # status texts are short enough to show whole in the screenshot.
    typed_folder = "bas/"
    folder = os.path.join(work, typed_folder)
    os.makedirs(folder)
    for name in os.listdir(fixtures):
        shutil.copy(os.path.join(fixtures, name), folder)
    # A program file with capitals and an extension: the boxes' caption is
    # the name cut at its first full stop, lower case after the first letter.
    program = os.path.join(work, "VODOSBOR.EXE")
    shutil.copy(program_path, program)
    application_title = "Vodosbor"

    script_expected = expected_outputs(cli, work, typed_folder, "basin", "script", [".dat", ".bas"])
    centre_expected = expected_outputs(cli, work, typed_folder, "basin", "centre", ["_c.txt"])

    try:
        with Xvfb(SCREEN_WIDTH, SCREEN_HEIGHT):
            run(program, work, typed_folder, screenshots, application_title, script_expected,
                centre_expected)
    finally:
        shutil.rmtree(work, ignore_errors=True)

    if failures:
        print(f"{len(failures)} check(s) failed")
        sys.exit(1)
    print("all checks passed")


def run(program_path, work, typed_folder, screenshots, application_title, script_expected,
        centre_expected):
    folder = os.path.join(work, typed_folder)
    subprocess.run([X_HELPER, "map-keys", CYRILLIC_NAME], check=True)
    window = Program(program_path, work)
    check(window.title() == "ВОДОСБОР", "the caption at start is ВОДОСБОР")
    check(geometry(window.main) == (620, 207, 256, 245),
          f"the window stands at 620,207, 256 x 245 (is {geometry(window.main)})")
    window.settle()
    screenshot(window, os.path.join(screenshots, "window.png"))

    # The script builder on the fixture contour, with a typed folder and name.
    window.set_field(EDIT1, typed_folder)
    window.set_field(EDIT2, "basin")
    window.click(BUTTON1)
    script_file = os.path.join(folder, "basin.bas")
    check(wait_for(lambda: os.path.exists(script_file)), "Button1 writes the script file")
    window.settle()
    for ending, expected in script_expected.items():
        path = os.path.join(folder, "basin" + ending)
        check(os.path.exists(path) and read(path) == expected,
              f"basin{ending} is what the command-line front end writes")

    # A missing contour file: the message box, closed with Enter; nothing changed.
    before = folder_state(folder)
    window.set_field(EDIT2, "missing")
    window.click(BUTTON1)
    box = wait_for(window.box, 5)
    check(box is not None, "a missing contour file opens the message box")
    if box:
        name = xdotool("getwindowname", str(box))
        check(name == application_title,
              f"the message box's caption is the application title (is {name!r})")
        x, y, w, h = geometry(box)
        check(abs(x + w / 2 - SCREEN_WIDTH / 2) <= 1 and abs(y + h / 2 - SCREEN_HEIGHT / 2) <= 1,
              f"the message box is centred on the screen (at {x},{y}, {w} x {h})")
        # While it is open the main window takes no clicks: a click on
        # Button1 that ran would open a second box.
        window.click(BUTTON1)
        window.settle()
        check(len(visible_windows(window.process.pid)) == 2,
              "while the box is open a click on Button1 runs nothing")
        check(window.close_box(box, "Return"), "Enter closes the message box")
    window.settle()
    check(folder_state(folder) == before, "the missing file changed no file")
    check(window.title() == "ВОДОСБОР", "the missing file left the caption alone")
    check(window.box() is None, "no box is left open")

    # The centre calculator's missing file: closed with Space.
    window.set_field(EDIT2, "nowhere")
    window.click(BUTTON2)
    box = wait_for(window.box, 5)
    check(box is not None, "a missing blanked point file opens the message box")
    if box:
        check(window.close_box(box, "space"), "Space closes the message box")

    # A failing command: the error box, closed with Escape; the window goes on.
    window.set_field(EDIT2, "broken")
    window.click(BUTTON1)
    box = wait_for(window.box, 5)
    check(box is not None, "a contour file with a bad number opens the error box")
    if box:
        name = xdotool("getwindowname", str(box))
        check(name == application_title,
              f"the error box's caption is the application title (is {name!r})")
        check(window.close_box(box, "Escape"), "Escape closes the error box")
    window.settle()
    check(folder_state(folder) == before, "the failed command wrote no file")
    check(window.process.poll() is None, "the program goes on after the error box")

    # A Cyrillic name, typed: the file names on disk are UTF-8.
    shutil.copy(os.path.join(folder, "basin.bln"), os.path.join(folder, CYRILLIC_NAME + ".bln"))
    window.set_field(EDIT2, CYRILLIC_NAME)
    window.click(BUTTON1)
    check(wait_for(lambda: os.path.exists(os.path.join(folder, CYRILLIC_NAME + ".bas"))),
          f"a typed Cyrillic name gives {CYRILLIC_NAME}.bas")
    box = window.box()
    if box:  # the name came out otherwise: close the box to go on
        window.close_box(box, "Return")

    # The centre calculator: the caption ends at the last row number.
    window.set_field(EDIT2, "basin")
    window.click(BUTTON2)
    centre_file = os.path.join(folder, "basin_c.txt")
    check(wait_for(lambda: os.path.exists(centre_file)), "Button2 writes the centre file")
    window.settle()
    check(read(centre_file) == centre_expected["_c.txt"],
          "basin_c.txt is what the command-line front end writes")
    check(window.title() == "11", f"the caption shows the last row number 11 (is {window.title()!r})")
    move_pointer(0, 0)
    window.settle()
    screenshot(window, os.path.join(screenshots, "window-after.png"))

    # Closing the window ends the program with exit status 0, nothing asked.
    subprocess.run([X_HELPER, "close", str(window.main)], check=True)
    try:
        status = window.process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        window.process.kill()
        status = "still running"
    check(status == 0, f"closing the window ends the program with status 0 (got {status})")


if __name__ == "__main__":
    main()
