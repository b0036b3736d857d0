#!/usr/bin/env python3
"""The example catchment is what the program makes of it: in a copy holding
only basin.bln and basin_p.dat, vodosbor-cli writes basin.dat, basin.bas and
basin_c.txt byte for byte as they are in examples/.

    examples_test.py PATH-TO-vodosbor-cli EXAMPLES-FOLDER
"""
import os
import shutil
import sys
import unittest

from cli_run import ScratchFolder, read, run_cli, snapshot

CLI = EXAMPLES = None


class Examples(unittest.TestCase):
    def test_outputs_are_reproduced_byte_for_byte(self):
        with ScratchFolder() as d:
            for name in ("basin.bln", "basin_p.dat"):
                shutil.copy(os.path.join(EXAMPLES, name), d)
            # The examples were made with an empty folder field, in their folder.
            for command in ("script", "centre"):
                r = run_cli(CLI, command, "", "basin", cwd=d)
                self.assertEqual((r.status, r.err), (0, b""), command)
            self.assertEqual(sorted(snapshot(d)), [b"basin.bas", b"basin.bln", b"basin.dat",
                                                   b"basin_c.txt", b"basin_p.dat"])
            for name in ("basin.dat", "basin.bas", "basin_c.txt"):
                self.assertEqual(read(d, name), read(EXAMPLES, name), name)


if __name__ == "__main__":
    CLI, EXAMPLES = sys.argv.pop(1), sys.argv.pop(1)
    unittest.main(verbosity=2)
