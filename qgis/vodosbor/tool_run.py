"""Runs vodosbor-cli as a child process: progress from its progress line,
cancel by ending it, its Russian sentence when it fails."""

import re
import subprocess
import sys
import threading
import time

from . import texts

# "\rВодосборов: N из M, R в секунду, осталось m:ss\x1b[K"
_PROGRESS = re.compile(r"Водосборов: (\d+) из (\d+)")
_POLL_SECONDS = 0.1


class Canceled(Exception):
    """The user cancelled; the child has ended."""


class ToolFailed(Exception):
    """No table: status is the exit status, detail the tool's sentence."""

    def __init__(self, status, detail):
        super().__init__(texts.program_failed(status, detail))
        self.status = status
        self.detail = detail


class _ErrorReader(threading.Thread):
    """Reads the child's standard error to its end: the progress line goes
    to `done`/`total`, every other line is kept for a failure's sentence.
    A pipe left unread would stop the child once it is full."""

    def __init__(self, stream):
        super().__init__(daemon=True)
        self._stream = stream
        self.done = 0
        self.total = None
        self.lines = []

    def run(self):
        pending = b""
        while True:
            chunk = self._stream.read1(4096) if hasattr(self._stream, "read1") else \
                self._stream.read(4096)
            if not chunk:
                break
            pending += chunk
            *complete, pending = re.split(rb"[\r\n]", pending)
            for piece in complete:
                self._take(piece)
        self._take(pending)

    def _take(self, piece):
        text = piece.decode("utf-8", "replace").replace("\x1b[K", "").strip()
        if not text:
            return
        progress = _PROGRESS.search(text)
        if progress:
            self.done, self.total = int(progress.group(1)), int(progress.group(2))
        else:
            self.lines.append(text)


def run_tool(arguments, feedback=None, progress_range=(0.0, 100.0)):
    """Runs the program (arguments[0]) to its end. Returns its exit status
    (0 or 3: a table was written). Raises ToolFailed for any other status,
    Canceled when feedback is cancelled (the child is ended first). The
    program's progress moves feedback's across progress_range."""
    low, high = progress_range
    flags = 0
    if sys.platform.startswith("win"):
        flags = getattr(subprocess, "CREATE_NO_WINDOW", 0)
    try:
        child = subprocess.Popen(arguments, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.PIPE, creationflags=flags)
    except OSError as error:
        raise ToolFailed(None, texts.program_not_started(arguments[0], error)) from error
    reader = _ErrorReader(child.stderr)
    reader.start()
    try:
        while child.poll() is None:
            if feedback is not None and feedback.isCanceled():
                # SIGTERM: the tool removes its temporary files and dies by
                # the signal; waiting makes sure it has.
                child.terminate()
                child.wait()
                raise Canceled()
            if feedback is not None and reader.total:
                feedback.setProgress(low + (high - low) * reader.done / reader.total)
            time.sleep(_POLL_SECONDS)
    finally:
        if child.poll() is None:
            child.kill()
            child.wait()
        reader.join()
        child.stderr.close()
    status = child.returncode
    if status in (0, 3):
        if feedback is not None:
            feedback.setProgress(high)
        return status
    detail = reader.lines[-1] if reader.lines else ""
    raise ToolFailed(status, detail)
