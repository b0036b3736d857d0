"""Runs vodosbor-cli in a scratch folder and compares what it leaves there.

Shared by the command-line tests; every text is compared as exact bytes.
"""
import os
import shutil
import subprocess
import tempfile


class Result:
    def __init__(self, completed):
        self.status = completed.returncode
        self.out = completed.stdout
        self.err = completed.stderr


def run_cli(cli, *arguments, env_locale="C", cwd=None, timeout=None):
    """Runs the program with the given arguments (str, encoded as UTF-8); a
    run longer than timeout seconds is ended and raises TimeoutExpired."""
    env = dict(os.environ)
    for name in ("LANG", "LANGUAGE", "LC_NUMERIC", "LC_CTYPE"):
        env.pop(name, None)
    env["LC_ALL"] = env_locale
    completed = subprocess.run(
        [os.fsencode(cli)] + [a.encode("utf-8") if isinstance(a, str) else a for a in arguments],
        stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
        env=env, cwd=cwd, timeout=timeout, check=False)
    return Result(completed)


def run_on_terminal(command):
    """Runs the command (a list) with its standard error on a terminal of its
    own, as a user would see it: the exit status, the standard output and
    everything the terminal was shown."""
    import pty
    import select
    controller, terminal = pty.openpty()
    env = dict(os.environ, LC_ALL="C")
    process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               stderr=terminal, env=env)
    os.close(terminal)
    shown = b""
    while True:
        ready, _, _ = select.select([controller], [], [], 60)
        if not ready:
            break
        try:
            chunk = os.read(controller, 4096)
        except OSError:  # the terminal is gone with the process
            break
        if not chunk:
            break
        shown += chunk
    out = process.stdout.read()
    status = process.wait()
    os.close(controller)
    return status, out, shown


def snapshot(folder):
    """Every entry of the folder (names as bytes, as on disk) with its bytes."""
    entries = {}
    for name in sorted(os.listdir(os.fsencode(folder))):
        path = os.path.join(os.fsencode(folder), name)
        if os.path.isdir(path):
            entries[name + b"/"] = None
        else:
            with open(path, "rb") as f:
                entries[name] = f.read()
    return entries


def put(folder, name, data):
    with open(os.path.join(os.fsencode(folder), os.fsencode(name)), "wb") as f:
        f.write(data)


def read(folder, name):
    with open(os.path.join(os.fsencode(folder), os.fsencode(name)), "rb") as f:
        return f.read()


class ScratchFolder:
    def __enter__(self):
        self.path = tempfile.mkdtemp(prefix="vodosbor-cli-test-")
        return self.path

    def __exit__(self, *exc):
        shutil.rmtree(self.path, ignore_errors=True)
