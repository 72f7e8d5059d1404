"""The manual pages that packaging/make-man-page makes from a program's --help."""
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

PACKAGING = pathlib.Path(__file__).resolve().parents[2] / "packaging"
GENERATOR = PACKAGING / "make-man-page"

HELP = """\
Serves the game. Over HTTPS.
Usage: some-game [OPTIONS]

Options:
  -h,--help                   Print this help message and exit
  --data-dir DIR=~/.local/share/some-game
                              Where progress is kept
  --cert TEXT:FILE REQUIRED   The certificate chain (PEM)
  --size WxH                  .5 or more; a \\ is no escape
"""


SECTIONS = """\
# Not on the page.
= CONTROLS
* Left button, held
  Aims -
  at the mirrors.
* Escape
  Closes a pop-up.

Win by felling
every enemy.

.damaged copies are kept; a \\ is no escape.
= EXIT STATUS
* 128 + N
  The signal numbered N ended it.
"""


def make_page(help_text, command=None, sections=None):
    """The generator's status, page and errors for a program whose --help prints `help_text`, with the sections that
    `sections` holds."""
    with tempfile.TemporaryDirectory() as folder:
        help_file, page = pathlib.Path(folder, "help"), pathlib.Path(folder, "page.6")
        help_file.write_text(help_text)
        arguments = []
        if sections is not None:
            sections_file = pathlib.Path(folder, "some-game.sections")
            sections_file.write_text(sections)
            arguments = ["--sections", sections_file]
        result = subprocess.run([GENERATOR, "6", "2.0", page, *arguments, "--", *(command or ["cat", help_file])],
                                capture_output=True, text=True)
        return result.returncode, page.read_text() if page.exists() else "", result.stderr


def man_warnings(page):
    """What man says is wrong with the page, as lintian asks it."""
    with tempfile.NamedTemporaryFile("w", suffix=".6") as file:
        file.write(page)
        file.flush()
        environment = dict(os.environ, LC_ALL="C.UTF-8", MANROFFSEQ="", MANWIDTH="80")
        result = subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", file.name],
                                env=environment, capture_output=True, text=True)
        return result.stderr


class ManPageTest(unittest.TestCase):
    def test_every_option_of_the_help_is_on_the_page(self):
        status, page, errors = make_page(HELP)
        self.assertEqual(status, 0, errors)
        lines = page.splitlines()
        self.assertEqual(lines[0], '.TH SOME-GAME 6 "" "some-game 2.0"')
        for expected in ["some\\-game \\- serves the game",
                         "\\fBsome\\-game\\fR [OPTIONS]",
                         "Serves the game. Over HTTPS.",
                         "\\fB\\-h\\fR, \\fB\\-\\-help\\fR", "Print this help message and exit.",
                         # The text on the line below the names, and the default.
                         "\\fB\\-\\-data\\-dir\\fR \\fIDIR\\fR",
                         "Where progress is kept. By default ~/.local/share/some\\-game.",
                         "\\fB\\-\\-cert\\fR \\fITEXT:FILE\\fR", "The certificate chain (PEM). Required.",
                         # Read as text by roff, not as a request or an escape.
                         "\\&.5 or more; a \\e is no escape."]:
            self.assertIn(expected, lines)

    def test_help_that_is_not_understood_fails_instead_of_going_missing(self):
        cases = {
            "a new section": HELP + "\nPositionals:\n  stage TEXT                  The stage\n",
            "a line of another shape": HELP.replace("  --size", "--size"),
            "no usage line": "A game.\n\nOptions:\n  -h,--help  Help\n",
            "no description": "Usage: some-game\n",
        }
        for name, help_text in cases.items():
            with self.subTest(name):
                status, page, errors = make_page(help_text)
                self.assertNotEqual(status, 0)
                self.assertIn("make-man-page: ", errors)
                self.assertEqual(page, "")

    def test_a_program_that_fails_fails_the_page(self):
        status, page, errors = make_page("", ["sh", "-c", "echo broken >&2; exit 3"])
        self.assertNotEqual(status, 0)
        self.assertIn("status 3: broken", errors)
        self.assertEqual(page, "")

    def test_the_program_is_not_shown_the_builders_folders(self):
        show_folders = 'printf "home=%s xdg=%s\\nUsage: g\\n" "$HOME" "${XDG_DATA_HOME-none}"'
        status, page, errors = make_page("", ["sh", "-c", show_folders])
        self.assertEqual(status, 0, errors)
        self.assertIn("home=~ xdg=none", page.splitlines())


class SectionsTest(unittest.TestCase):
    def test_the_sections_follow_the_options_in_their_order(self):
        status, page, errors = make_page(HELP, sections=SECTIONS)
        self.assertEqual(status, 0, errors)
        lines = page.splitlines()
        # After the options, in the file's order; each text on one line, and a paragraph after an entry at the margin.
        self.assertEqual(lines[lines.index(".SH CONTROLS"):], [
            ".SH CONTROLS",
            ".TP", "\\fBLeft button, held\\fR", "Aims \\- at the mirrors.",
            ".TP", "\\fBEscape\\fR", "Closes a pop\\-up.",
            ".PP", "Win by felling every enemy.",
            ".PP", "\\&.damaged copies are kept; a \\e is no escape.",
            ".SH EXIT STATUS",
            ".TP", "\\fB128 + N\\fR", "The signal numbered N ended it.",
        ])
        self.assertNotIn("Not on the page", page)
        self.assertLess(lines.index(".SH OPTIONS"), lines.index(".SH CONTROLS"))

    def test_a_shape_that_is_not_known_fails_and_names_its_line(self):
        cases = {
            "text before the first section": ("Some text.\n= FILES\nMore.\n", 1, "before the first section"),
            "a name not in capitals": ("= Files\nText.\n", 1, "in capitals"),
            "a section that the help makes": ("= OPTIONS\nText.\n", 1, "section OPTIONS already"),
            "a section given twice": ("= FILES\nText.\n= FILES\nText.\n", 3, "section FILES already"),
            "an empty section": ("= FILES\n\n= EXIT STATUS\nText.\n", 3, "FILES is empty"),
            "an empty last section": ("= FILES\nText.\n= EXIT STATUS\n", 3, "EXIT STATUS is empty"),
            "no section": ("# Only a comment.\n", 1, "no section"),
            "an entry with no text": ("= FILES\n* lock\n\n* data\n  Text.\n", 3, "'lock' has no text"),
            "an entry with no text at the end": ("= FILES\n* lock\n", 3, "'lock' has no text"),
            "an entry with no name": ("= FILES\n* \n  Text.\n", 2, "no name"),
            "an entry's text not indented": ("= FILES\n* lock\nText.\n", 3, "indented below it"),
            "an indented line after a paragraph": ("= FILES\nText.\n  More.\n", 3, "follows none"),
        }
        for name, (sections, line, problem) in cases.items():
            with self.subTest(name):
                status, page, errors = make_page(HELP, sections=sections)
                self.assertNotEqual(status, 0)
                self.assertIn(f"make-man-page: some-game.sections line {line}: ", errors)
                self.assertIn(problem, errors)
                self.assertEqual(page, "")

    def test_a_sections_file_that_cannot_be_read_fails(self):
        for name, sections in {"not UTF-8": "= FILES\nCaf\xe9.\n".encode("latin-1"), "missing": None}.items():
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                page, sections_file = pathlib.Path(folder, "page.6"), pathlib.Path(folder, "some-game.sections")
                if sections is not None:
                    sections_file.write_bytes(sections)
                result = subprocess.run([GENERATOR, "6", "2.0", page, "--sections", sections_file, "--", "echo", HELP],
                                        capture_output=True, text=True)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn("make-man-page: ", result.stderr)
                self.assertFalse(page.exists())

    @unittest.skipUnless(shutil.which("man"), "man is not installed")
    def test_the_pages_read_without_warnings(self):
        shipped = {path.name: path.read_text() for path in PACKAGING.glob("*.sections")}
        self.assertEqual(sorted(shipped), ["trackmire-backend.sections", "trackmire.sections"])
        for name, sections in {"a page of every shape": SECTIONS, **shipped}.items():
            with self.subTest(name):
                status, page, errors = make_page(HELP, sections=sections)
                self.assertEqual(status, 0, errors)
                self.assertEqual(man_warnings(page), "")

    @unittest.skipUnless(os.environ.get("BUILT_MAN_PAGES"), "the folder of the built pages is not given")
    def test_each_built_page_has_the_sections_a_reader_looks_for(self):
        wanted = {"trackmire.6": ["OPTIONS", "CONTROLS", "ENVIRONMENT", "FILES", "EXIT STATUS"],
                  "trackmire-backend.6": ["OPTIONS", "FILES", "EXIT STATUS"]}
        for name, sections in wanted.items():
            with self.subTest(name):
                page = pathlib.Path(os.environ["BUILT_MAN_PAGES"], name).read_text()
                found = [line.removeprefix(".SH ").strip('"') for line in page.splitlines() if line.startswith(".SH ")]
                for section in sections:
                    self.assertIn(section, found)


if __name__ == "__main__":
    sys.dont_write_bytecode = True
    unittest.main()
