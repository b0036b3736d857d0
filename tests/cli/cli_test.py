#!/usr/bin/env python3
"""The contract of vodosbor-cli, run as a whole process on small files.

    cli_test.py PATH-TO-vodosbor-cli

Exit status, the exact UTF-8 texts on standard output and standard error,
the exact bytes of every file it writes, and that it leaves nothing else.
"""
import os
import sys
import unittest

from cli_run import ScratchFolder, put, read, run_cli, run_on_terminal, snapshot

CLI = None

SIX_LINE_CONTOUR = b"5,0\r\n0,0\r\n990,0\r\n990,500\r\n0,500\r\n0,0\r\n"
SIX_LINE_CORNERS = (
    b"            0.0000000            0.0000000  1\r\n"
    b"            0.0000000          500.0000000  2\r\n"
    b"          990.0000000          500.0000000  3\r\n"
    b"          990.0000000            0.0000000  4\r\n")
THREE_NODES = b"100 200 5\r\n300 400 7\r\n9 9 100000000000000\r\n"


def script_text(folder_literal, name_literal):
    """The six-line contour's script; the literals are Windows-1251 bytes."""
    lines = [
        b"Sub Main",
        b"Dim Grapher As Object",
        b'Set Surf = CreateObject("Surfer.App")',
        b'Pach$ = "' + folder_literal + b'"',
        b'DataFile$ = Pach$+"' + name_literal + b'.dat"',
        b'OutGrid1$ = Pach$+"' + name_literal + b'.grd"',
        b'OutGrid2$ = Pach$+"' + name_literal + b'_p.dat"',
        b'BlankFile$ = Pach$+"' + name_literal + b'.bln"',
        b"xCol=0", b"yCol=1", b"zCol=2",
        b"xMin=0", b"xMax=990", b"yMin=0", b"yMax=500",
        b"xSize=10", b"ySize=10.2040816326531",
        b"nCol=100", b"nRow=50",
        b"GridMethod=2", b"OutFtm1=2", b"OutFtm2=3",
        b"Surf.GridData(DataFile$, xCol, yCol, zCol, xMin, xMax, yMin, yMax, xSize, ySize, "
        b"nRow, nCol, GridMethod, OutGrid1$, OutFtm1)",
        b"Surf.GridBlank(OutGrid1$, BlankFile$, OutGrid2$, OutFtm2)",
        b"End Sub",
    ]
    return b"".join(line + b"\r\n" for line in lines)


def utf8(text):
    return text.encode("utf-8")


# The status texts; the c of "cоздан." is the Latin letter.
def script_created(stem):
    return utf8("Файл " + stem + ".bas c" + "оздан.\n")


def centre_created(stem):
    return utf8("Файл " + stem + "_c.txt c" + "оздан.\n")


class Success(unittest.TestCase):
    def test_script_prints_the_status_and_writes_exactly_two_files(self):
        with ScratchFolder() as d:
            put(d, "1.bln", SIX_LINE_CONTOUR)
            r = run_cli(CLI, "script", d + "/", "1")
            self.assertEqual((r.status, r.out, r.err), (0, script_created(d + "/1"), b""))
            self.assertEqual(read(d, "1.dat"), SIX_LINE_CORNERS)
            self.assertEqual(read(d, "1.bas"), script_text(utf8(d + "/"), b"1"))
            self.assertEqual(sorted(snapshot(d)), [b"1.bas", b"1.bln", b"1.dat"])

    def test_centre_prints_the_status_and_writes_the_centre_file(self):
        with ScratchFolder() as d:
            put(d, "1_p.dat", THREE_NODES)
            r = run_cli(CLI, "centre", d + "/", "1")
            # Standard error is no terminal here: no progress line.
            self.assertEqual((r.status, r.out, r.err), (0, centre_created(d + "/1"), b""))
            self.assertEqual(read(d, "1_c.txt"), b"200  300\r\n")
            self.assertEqual(sorted(snapshot(d)), [b"1_c.txt", b"1_p.dat"])

    def test_cyrillic_folder_and_name(self):
        with ScratchFolder() as d:
            folder = d + "/Бассейн р. Вода/"
            os.mkdir(folder)
            put(folder, "Река №1.bln", SIX_LINE_CONTOUR)
            r = run_cli(CLI, "script", folder, "Река №1")
            self.assertEqual((r.status, r.out, r.err), (0, script_created(folder + "Река №1"), b""))
            # Names on disk are UTF-8; the script carries the fields as Windows-1251.
            self.assertEqual(sorted(snapshot(folder)),
                             sorted(utf8("Река №1" + e) for e in (".bas", ".bln", ".dat")))
            self.assertEqual(read(folder, "Река №1.bas"),
                             script_text(folder.encode("cp1251"), "Река №1".encode("cp1251")))
            put(folder, "Река №1_p.dat", THREE_NODES)
            r = run_cli(CLI, "centre", folder, "Река №1")
            self.assertEqual((r.status, r.out, r.err), (0, centre_created(folder + "Река №1"), b""))
            self.assertEqual(read(folder, "Река №1_c.txt"), b"200  300\r\n")

    def test_characters_of_windows_1251_beyond_cyrillic(self):
        with ScratchFolder() as d:
            put(d, "€“”.bln", SIX_LINE_CONTOUR)
            r = run_cli(CLI, "script", d + "/", "€“”")
            self.assertEqual((r.status, r.err), (0, b""))
            self.assertEqual(read(d, "€“”.bas"), script_text(utf8(d + "/"), "€“”".encode("cp1251")))


class Run(unittest.TestCase):
    """run: the outline in any common form, the script builder's own files."""

    STATUS = ("Файл {d}/1.bas c" "оздан.\n"
              "Файл {d}/1_p.dat создан: узлов 5000 (100 x 50), оставлено 5000, бланковано 0.\n"
              "Файл {d}/1_c.txt c" "оздан.\n")

    def test_the_strict_file_gives_the_bytes_of_script(self):
        with ScratchFolder() as d:
            put(d, "1.bln", SIX_LINE_CONTOUR)
            r = run_cli(CLI, "run", d + "/", "1")
            self.assertEqual((r.status, r.out, r.err), (0, utf8(self.STATUS.format(d=d)), b""))
            self.assertEqual(read(d, "1.dat"), SIX_LINE_CORNERS)
            self.assertEqual(read(d, "1.bas"), script_text(utf8(d + "/"), b"1"))
            self.assertEqual(read(d, "1_c.txt"), b"495  250.000000000001\r\n")
            self.assertEqual(sorted(snapshot(d)),
                             [b"1.bas", b"1.bln", b"1.dat", b"1_c.txt", b"1_p.dat"])

    def test_a_file_that_script_refuses_gives_the_same_files(self):
        named = (b'\xef\xbb\xbf5 "Basin"\n  0\t0\t12\n990 0 12\n990,500,12,\n'
                 b"         0,         500\n0,0\n\n\n")
        with ScratchFolder() as d:
            put(d, "1.bln", named)
            self.assertEqual(run_cli(CLI, "script", d + "/", "1").status, 1)
            r = run_cli(CLI, "run", d + "/", "1")
            self.assertEqual((r.status, r.out, r.err), (0, utf8(self.STATUS.format(d=d)), b""))
            self.assertEqual(read(d, "1.dat"), SIX_LINE_CORNERS)
            self.assertEqual(read(d, "1.bas"), script_text(utf8(d + "/"), b"1"))
            self.assertEqual(read(d, "1_c.txt"), b"495  250.000000000001\r\n")

    def test_a_missing_contour_file_is_named(self):
        with ScratchFolder() as d:
            r = run_cli(CLI, "run", d + "/", "1")
            self.assertEqual((r.status, r.out, r.err),
                             (2, b"", utf8("Файл " + d + "/1.bln не найден\n")))
            self.assertEqual(snapshot(d), {})


class Progress(unittest.TestCase):
    @unittest.skipIf(os.environ.get("VODOSBOR_UNDER_WINE"),
                     "under Wine a terminal is Wine's console, which redraws what it is given")
    def test_row_numbers_reach_a_terminal_on_standard_error_only(self):
        with ScratchFolder() as d:
            put(d, "1_p.dat", b"".join(b"%d 0 1\r\n" % i for i in range(10000)))
            status, out, shown = run_on_terminal([CLI, "centre", d + "/", "1"])
            self.assertEqual(status, 0)
            self.assertEqual(out, centre_created(d + "/1"))
            # At least one row number, each on the same line, the line
            # cleared at the end.
            self.assertRegex(shown, rb"^(\r\d+)+\r\x1b\[K$")
            self.assertEqual(read(d, "1_c.txt"), b"4999.5  0\r\n")


    def test_no_row_numbers_when_standard_error_is_no_terminal(self):
        with ScratchFolder() as d:
            put(d, "1_p.dat", b"".join(b"%d 0 1\r\n" % i for i in range(10000)))
            r = run_cli(CLI, "centre", d + "/", "1")
            self.assertEqual((r.status, r.out, r.err), (0, centre_created(d + "/1"), b""))


class InputMissing(unittest.TestCase):
    def test_contour_file_missing(self):
        with ScratchFolder() as d:
            put(d, "1.bas", b"earlier\r\n")
            before = snapshot(d)
            r = run_cli(CLI, "script", d + "/", "1")
            self.assertEqual((r.status, r.out, r.err), (2, b"", utf8("Файл не найден\n")))
            self.assertEqual(snapshot(d), before)

    def test_point_file_missing_names_the_file(self):
        with ScratchFolder() as d:
            os.mkdir(d + "/1_p.dat")  # a folder of that name is no file
            before = snapshot(d)
            r = run_cli(CLI, "centre", d + "/", "1")
            self.assertEqual((r.status, r.out, r.err),
                             (2, b"", utf8("Файл " + d + "/1_p.dat не найден\n")))
            self.assertEqual(snapshot(d), before)


class Failure(unittest.TestCase):
    """Status 1, the error box's text; earlier outputs stay byte for byte."""

    CASES = [
        # (command, input name, input bytes, error text, files the run writes)
        ("script", "1.bln", b"5,0\r\n0,0\r\nbad,1\r\n",
         "'bad' is not a valid floating point value.", []),
        ("script", "1.bln", b"5,0\r\n1e400,0\r\n", "Floating point overflow.", []),
        ("script", "1.bln", b"5,0\r\n", "Файл {d}/1.bln не содержит вершин контура.", []),
        ("script", "1.bln", b"", "Файл {d}/1.bln не содержит вершин контура.", []),
        ("script", "1.bln", b"5,0\r\n0,0\r\n990,10\r\n", "Floating point division by zero.",
         ["1.dat"]),
        ("script", "1.bln", b"5,0\r\n0,0\r\n990,5\r\n",
         "Число строк сетки nRow = 0 недопустимо.", ["1.dat"]),
        ("script", "1.bln", b"5,0\r\n3,3\r\n", "Invalid floating point operation.", ["1.dat"]),
        # run refuses in Russian, naming file and line, before it writes a file.
        ("run", "1.bln", b"5,3.4\r\n0,0\r\n990,0\r\n990,500\r\n0,500\r\n0,0\r\n",
         "Файл {d}/1.bln, строка 1: признак бланкования 3.4 — нужно 0 (бланковать вне контура) "
         "или 1 (внутри)", []),
        ("run", "1.bln", b"5,0\r\n0,0\r\nbad,1\r\n",
         "Файл {d}/1.bln, строка 3: нужна 2-я из 5 вершин контура, начатого в строке 1: числа x "
         "и y через запятую, пробелы или табуляцию, а в строке «bad,1».", []),
        ("run", "1.bln", b"5,0\r\n0,0\r\n1e400,0\r\n",
         "Файл {d}/1.bln, строка 3: число 1e400 по модулю больше наибольшего возможного "
         "(около 1.8E308)", []),
        ("run", "1.bln", b"", "Файл {d}/1.bln не содержит ни одного контура.", []),
        ("run", "1.bln", b"5,0\r\n0,0\r\n990,10\r\n0,10\r\n0,0\r\n5,5\r\n",
         "Файл {d}/1.bln: прямоугольник вершин контура (x от 0 до 990, y от 0 до 10) слишком "
         "узок или низок для сетки из 100 столбцов.", []),
        ("centre", "1_p.dat", b"1 2 1e14\r\n", "Invalid floating point operation.", []),
        ("centre", "1_p.dat", b"", "Invalid floating point operation.", []),
        ("centre", "1_p.dat", b"1 2 3\r\n4  5\r\n6 7 8\r\n",
         "'' is not a valid floating point value.", []),
        ("centre", "1_p.dat", b"1 2 3\r\n4 5 6 7\r\n6 7 8\r\n",
         "Файл {d}/1_p.dat, строка 2: полей 4, а в последней строке 3.", []),
        ("centre", "1_p.dat", b"1 2 3\r\n4 5\r\n",
         "Файл {d}/1_p.dat, строка 2: полей 2, нужно не меньше 3.", []),
    ]

    def test_cases(self):
        for command, name, data, error, written in self.CASES:
            with self.subTest(command=command, data=data), ScratchFolder() as d:
                put(d, name, data)
                for earlier in ("1.dat", "1.bas", "1_c.txt"):
                    put(d, earlier, b"earlier " + earlier.encode() + b"\r\n")
                before = snapshot(d)
                r = run_cli(CLI, command, d + "/", "1")
                self.assertEqual((r.status, r.out, r.err), (1, b"", utf8(error.format(d=d) + "\n")))
                after = snapshot(d)
                self.assertEqual(sorted(after), sorted(before), "no other file is left")
                for entry, data_before in before.items():
                    if entry.decode() not in written:
                        self.assertEqual(after[entry], data_before, entry)
                for entry in written:
                    self.assertEqual(len(after[entry.encode()]), 4 * 47, entry)


    def test_a_pipe_or_a_device_as_input_is_refused_at_once(self):
        # A named pipe used to keep the program waiting for a writer for ever.
        for command, name in (("script", "1.bln"), ("centre", "1_p.dat")):
            for kind in ("named pipe", "link to /dev/null"):
                with self.subTest(command=command, kind=kind), ScratchFolder() as d:
                    path = os.path.join(d, name)
                    if kind == "named pipe":
                        os.mkfifo(path)
                    else:
                        os.symlink("/dev/null", path)
                    r = run_cli(CLI, command, d + "/", "1", timeout=60)
                    self.assertEqual((r.status, r.out, r.err),
                                     (1, b"", utf8("Файл " + d + "/" + name +
                                                   " не является обычным файлом.\n")))
                    self.assertEqual(os.listdir(d), [name])


@unittest.skipUnless(os.path.exists("/dev/full"), "Linux's full device")
class StandardOutputLost(unittest.TestCase):
    """A status text that cannot be written is a failure, whatever the files."""

    def test_every_command(self):
        import subprocess
        for arguments in (("script",), ("centre",), ("run",), ("--version",), ("--help",)):
            with self.subTest(arguments=arguments), ScratchFolder() as d:
                put(d, "1.bln", SIX_LINE_CONTOUR)
                put(d, "1_p.dat", THREE_NODES)
                if arguments[0] != "--version" and arguments[0] != "--help":
                    arguments = arguments + (d + "/", "1")
                with open("/dev/full", "wb") as full:
                    completed = subprocess.run([CLI] + list(arguments), stdout=full,
                                               stderr=subprocess.PIPE, check=False)
                self.assertEqual((completed.returncode, completed.stderr), (1, utf8(
                    "vodosbor-cli: не удалось записать стандартный вывод: диск заполнен\n")))


class ReportArguments(unittest.TestCase):
    """report takes --svg FILE before, between or after FOLDER NAME; "--" ends
    the options."""

    def test_the_option_anywhere_gives_the_same_report_and_picture(self):
        with ScratchFolder() as d:
            os.mkdir(d + "/-c")  # a folder that reads as an option unless after --
            put(d + "/-c", "1.bln", SIX_LINE_CONTOUR)
            self.assertEqual(run_cli(CLI, "run", "./-c/", "1", cwd=d).status, 0)
            first = run_cli(CLI, "report", "./-c/", "1", "--svg", "p.svg", cwd=d)
            self.assertEqual((first.status, first.err), (0, b""))
            self.assertTrue(first.out.endswith(utf8("Рисунок: p.svg\n")), first.out)
            picture = read(d, "p.svg")
            for arguments in (["--svg", "p.svg", "./-c/", "1"],
                              ["./-c/", "--svg", "p.svg", "1"],
                              ["--svg", "p.svg", "--", "-c/", "1"],
                              ["./-c/", "1", "--svg", "p.svg", "--"]):
                with self.subTest(arguments=arguments):
                    os.remove(os.path.join(d, "p.svg"))
                    r = run_cli(CLI, "report", *arguments, cwd=d)
                    self.assertEqual((r.status, r.out, r.err), (0, first.out, b""))
                    self.assertEqual(read(d, "p.svg"), picture)
            r = run_cli(CLI, "report", "./-c/", "1", cwd=d)
            self.assertEqual((r.status, r.err), (0, b""))
            self.assertNotIn(utf8("Рисунок"), r.out)

    def test_wrong_arguments_are_wrong_usage(self):
        usage = run_cli(CLI, "--help").out
        for arguments in (["a/"], ["a/", "b", "c"], ["--svg"], ["a/", "b", "--svg"],
                          ["--svg", "x", "a/", "b", "--svg", "y"], ["-c/", "1"],
                          ["--svgx", "a/", "b"], ["a/", "--", "--svg", "x"]):
            with self.subTest(arguments=arguments):
                r = run_cli(CLI, "report", *arguments)
                self.assertEqual((r.status, r.out, r.err), (64, b"", usage))

    def test_a_picture_name_outside_windows_1251_is_refused_before_the_report(self):
        with ScratchFolder() as d:
            r = run_cli(CLI, "report", "--svg", d + "/日本.svg", d + "/", "1")
            self.assertEqual(
                (r.status, r.out, r.err),
                (1, b"", utf8("В имени файла рисунка есть знак, которого нет в кодировке "
                              "Windows-1251.\n")))
            self.assertEqual(os.listdir(d), [])


class Usage(unittest.TestCase):
    def test_help(self):
        r = run_cli(CLI, "--help")
        self.assertEqual((r.status, r.err), (0, b""))
        text = r.out.decode("utf-8")
        self.assertTrue(text.startswith("Использование: vodosbor-cli КОМАНДА ПАПКА ИМЯ\n"), text)
        self.assertIn("\n  script  ", text)
        self.assertIn("\n  centre  ", text)
        self.assertIn("64", text)

    def test_version(self):
        # The version that the build's project() gives, passed in by ctest.
        r = run_cli(CLI, "--version")
        self.assertEqual((r.status, r.out, r.err),
                         (0, b"vodosbor-cli " + os.environ["VODOSBOR_VERSION"].encode() + b"\n", b""))

    def test_wrong_usage_prints_the_usage_on_standard_error(self):
        usage = run_cli(CLI, "--help").out
        for arguments in ([], ["script"], ["centre", "a/"], ["script", "a/", "b", "c"],
                          ["Script", "a/", "b"], ["frobnicate", "a/", "b"], ["--help", "x"],
                          ["--version", "x"], ["-v"], ["-V"]):
            with self.subTest(arguments=arguments):
                r = run_cli(CLI, *arguments)
                self.assertEqual((r.status, r.out, r.err), (64, b"", usage))

    def test_a_command_name_outside_windows_1251_is_wrong_usage(self):
        usage = run_cli(CLI, "--help").out
        r = run_cli(CLI, "河", "a/", "b")
        self.assertEqual((r.status, r.out, r.err), (64, b"", usage))


class FieldOutsideWindows1251(unittest.TestCase):
    """A field that Windows-1251 cannot hold ends the command as the window's
    error box does: status 1 and the window's text, nothing read or written."""

    NAME = "В имени файла есть знак, которого нет в кодировке Windows-1251.\n"
    FOLDER = "В пути к файлу есть знак, которого нет в кодировке Windows-1251.\n"

    def test_cases(self):
        with ScratchFolder() as d:
            put(d, "河.bln", SIX_LINE_CONTOUR)
            before = snapshot(d)
            for arguments, error in (
                    (["script", "", "日本"], self.NAME),
                    (["script", d + "/", "河"], self.NAME),
                    (["centre", d + "/", "\U0001F30A"], self.NAME),
                    (["script", d + "/", b"\xff\xfe"], self.NAME),  # no UTF-8 at all
                    (["script", d + "/河/", "1"], self.FOLDER),
                    (["centre", "河/", "河"], self.FOLDER),  # the folder is read first
                    (["grid", d + "/", "河"], self.NAME),
                    (["run", d + "/", "河"], self.NAME),
                    (["report", d + "/", "河"], self.NAME)):
                with self.subTest(arguments=arguments):
                    r = run_cli(CLI, *arguments)
                    self.assertEqual((r.status, r.out, r.err), (1, b"", utf8(error)))
            self.assertEqual(snapshot(d), before)

if __name__ == "__main__":
    CLI = sys.argv.pop(1)
    unittest.main(verbosity=2)
