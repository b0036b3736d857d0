#!/usr/bin/env python3
"""Under a locale whose decimal mark is a comma, every file that vodosbor-cli
writes is byte for byte the file it writes under C.

    decimal_comma_test.py PATH-TO-vodosbor-cli [EXAMPLES-FOLDER]

Exits 77 (skipped) with the reason when the locale is not installed;
tests/cli/ensure-ru-locale.sh installs it.
"""
import os
import shutil
import subprocess
import sys

from cli_run import ScratchFolder, put, run_cli, snapshot

COMMA_LOCALE = "ru_RU.UTF-8"
SKIPPED = 77

# Inputs whose outputs carry fractions: the script's sizes, the centre.
CONTOURS = {
    "frac": b"7,1\r\n0.25,0.5\r\n990.125,0\r\n990,500.75\r\n0,500\r\n0.25,0.5\r\n",
}
POINT_FILES = {
    "frac": b"100.5 200.25 5\r\n300.125 400.0625 7\r\n9 9 1.70141e+038\r\n1.1 2.2 3.3\r\n",
}


def locale_decimal_point(name):
    env = dict(os.environ, LC_ALL=name)
    done = subprocess.run(["locale", "decimal_point"], env=env, capture_output=True, text=True,
                          check=False)
    return done.stdout.strip() if done.returncode == 0 and not done.stderr else None


def run_all(cli, folder, stems, env_locale):
    results = []
    for stem in stems:
        for command in ("script", "centre"):
            r = run_cli(cli, command, folder + "/", stem, env_locale=env_locale)
            results.append((command, stem, r.status, r.out, r.err))
    return results


def main():
    cli = sys.argv[1]
    examples = sys.argv[2] if len(sys.argv) > 2 else None
    if locale_decimal_point(COMMA_LOCALE) != ",":
        print(f"SKIPPED: the locale {COMMA_LOCALE} is not installed here, or its decimal mark "
              "is not ','; tests/cli/ensure-ru-locale.sh installs it")
        return SKIPPED

    with ScratchFolder() as c_folder, ScratchFolder() as comma_folder:
        stems = []
        for folder in (c_folder, comma_folder):
            for stem, data in CONTOURS.items():
                put(folder, stem + ".bln", data)
            for stem, data in POINT_FILES.items():
                put(folder, stem + "_p.dat", data)
            if examples:
                for name in ("basin.bln", "basin_p.dat"):
                    shutil.copy(os.path.join(examples, name), folder)
        stems = sorted(set(CONTOURS) | set(POINT_FILES) | ({"basin"} if examples else set()))
        # Both runs name their folder in the texts; make them comparable.
        c_results = [(c, s, st, o.replace(c_folder.encode(), b"F"), e.replace(c_folder.encode(), b"F"))
                     for c, s, st, o, e in run_all(cli, c_folder, stems, "C")]
        comma_results = [(c, s, st, o.replace(comma_folder.encode(), b"F"),
                          e.replace(comma_folder.encode(), b"F"))
                         for c, s, st, o, e in run_all(cli, comma_folder, stems, COMMA_LOCALE)]
        failures = []
        if comma_results != c_results:
            failures.append(f"status or texts differ:\n  C:     {c_results}\n  comma: {comma_results}")
        if any(status != 0 for _, _, status, _, _ in c_results):
            failures.append(f"a run failed: {c_results}")
        c_files = snapshot(c_folder)
        comma_files = snapshot(comma_folder)
        for name in sorted(set(c_files) | set(comma_files)):
            if name.endswith(b".bas"):
                # Line 4 names the folder, which differs between the two runs.
                a = c_files.get(name, b"").replace(c_folder.encode(), b"F")
                b = comma_files.get(name, b"").replace(comma_folder.encode(), b"F")
            else:
                a, b = c_files.get(name), comma_files.get(name)
            if a != b:
                failures.append(f"{name!r} differs:\n  C:     {a!r}\n  comma: {b!r}")
        if b"frac.bas" not in c_files or b"frac_c.txt" not in c_files:
            failures.append(f"expected outputs missing: {sorted(c_files)}")
    for failure in failures:
        print("FAILED:", failure)
    if not failures:
        print(f"OK: {len(c_files)} files byte-identical under C and {COMMA_LOCALE}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
