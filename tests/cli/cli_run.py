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
