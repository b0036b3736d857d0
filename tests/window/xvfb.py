#!/usr/bin/env python3
"""An X server of the test's own: Xvfb on a display that no one else uses.

As a module: `with Xvfb() as display: ...` sets DISPLAY for the block.
As a program: `xvfb.py COMMAND ARGS...` runs the command under its own server
and exits with the command's status.
"""
import os
import subprocess
import sys


class Xvfb:
    def __init__(self, width=1280, height=1024):
        self.size = f"{width}x{height}x24"
        self.process = None
        self.display = None
        self.saved = None

    def __enter__(self):
        read_end, write_end = os.pipe()
        # -displayfd: the server picks a free display and writes its number.
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.size,
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        with os.fdopen(read_end, "rb") as pipe:
            while not number.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    raise RuntimeError("Xvfb did not start")
                number += chunk
        self.display = ":" + number.decode().strip()
        self.saved = os.environ.get("DISPLAY")
        os.environ["DISPLAY"] = self.display
        return self.display

    def __exit__(self, *exc):
        if self.saved is None:
            os.environ.pop("DISPLAY", None)
        else:
            os.environ["DISPLAY"] = self.saved
        self.process.terminate()
        self.process.wait(timeout=10)
        return False


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: xvfb.py COMMAND [ARGS...]")
    with Xvfb():
        sys.exit(subprocess.call(sys.argv[1:]))
