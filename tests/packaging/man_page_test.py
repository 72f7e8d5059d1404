"""The manual pages that packaging/make-man-page makes from a program's --help."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

GENERATOR = pathlib.Path(__file__).resolve().parents[2] / "packaging/make-man-page"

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


def make_page(help_text, command=None):
    """The generator's status, page and errors for a program whose --help prints `help_text`."""
    with tempfile.TemporaryDirectory() as folder:
        help_file, page = pathlib.Path(folder, "help"), pathlib.Path(folder, "page.6")
        help_file.write_text(help_text)
        result = subprocess.run([GENERATOR, "6", "2.0", page, "--", *(command or ["cat", help_file])],
                                capture_output=True, text=True)
        return result.returncode, page.read_text() if page.exists() else "", result.stderr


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


if __name__ == "__main__":
    sys.dont_write_bytecode = True
    unittest.main()
