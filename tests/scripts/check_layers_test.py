"""The rules that scripts/check-layers holds a checkout to, tried on small trees of files made for each case."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts/check-layers"

LAYERS = """\
# Bottom up.

platform:
engine/render: platform
engine/ui: engine/render
engine: engine/ui
game: engine
"""

# Every layer includes itself and what lies below, spelt either way; a layer inside engine/ includes engine's own
# files; the library appears only in a .cpp file and an internal/ header of the folder that wraps it.
CLEAN = {
    "src/layers.txt": LAYERS,
    "src/platform/Http.h": "#include <string>\n",
    "src/platform/Http.cpp": '#include "platform/Http.h"\n#include "platform/internal/Curl.h"\n#include <curl/curl.h>\n',
    "src/platform/internal/Curl.h": "#include <curl/curl.h>\n",
    "src/engine/render/Renderer.h": '#include "platform/Http.h"\n',
    "src/engine/render/Renderer.cpp": '#include "engine/render/Renderer.h"\n#include "engine/Engine.h"\n',
    "src/engine/ui/Canvas.h": "#include <engine/render/Renderer.h>\n",
    "src/engine/Engine.h": '#include "engine/ui/Canvas.h"\n',
    "src/game/Game.cpp": '#include "game/Game.h"\n#include "engine/Engine.h"\n#include <vector>\n',
    "src/game/Game.h": "#include <memory>\n",
}

# Faults of src/layers.txt, or of the folders that it names, which stop the build as well.
ORDER_FAULTS = {
    "a folder of src/ missing from the layers": (
        {"src/ads/Ads.h": ""},
        "The folder src/ads is no layer: write it into src/layers.txt with what it stands on.",
    ),
    "a folder of a layer of layers missing from them": (
        {"src/engine/audio/Sound.h": ""},
        "The folder src/engine/audio is no layer: write it into src/layers.txt with what it stands on.",
    ),
    "a layer with no folder": (
        {"src/layers.txt": LAYERS + "audio: platform\n"},
        "src/layers.txt names audio, which has no folder src/audio.",
    ),
    "a layer that stands on one written after it": (
        {"src/layers.txt": LAYERS.replace("engine/render: platform", "engine/render: platform engine/ui")},
        "src/layers.txt: engine/render stands on engine/ui, which is not a layer written above it.",
    ),
    "a layer written twice": ({"src/layers.txt": LAYERS + "game: engine\n"}, "src/layers.txt lists game twice."),
    "a line without its colon": (
        {"src/layers.txt": LAYERS + "sound platform\n"},
        'src/layers.txt: "sound platform" is not a layer, a colon and what it stands on.',
    ),
}

# Faults of the sources, which the compiler alone would not refuse.
SOURCE_FAULTS = {
    "an upward include": (
        {"src/engine/render/Renderer.h": '#include "platform/Http.h"\n#include "engine/ui/Canvas.h"\n'},
        "src/engine/render/Renderer.h: engine/render/ may not include engine/ui/Canvas.h",
    ),
    "an upward include in a header that nothing compiles, spelt with angle brackets": (
        {"src/platform/Unused.h": "#include <game/Game.h>\n"},
        "src/platform/Unused.h: platform/ may not include game/Game.h",
    ),
    # The compiler finds it beside the file, whatever the include path holds.
    "an include that climbs out of its folder": (
        {"src/engine/render/Renderer.cpp": '#include "../ui/Canvas.h"\n'},
        "src/engine/render/Renderer.cpp: ../ui/Canvas.h: an include names its file from src/",
    ),
    "an include that climbs out of a layer it may include": (
        {"src/engine/render/Renderer.cpp": '#include "engine/render/../ui/Canvas.h"\n'},
        "src/engine/render/Renderer.cpp: engine/render/../ui/Canvas.h: an include names its file from src/",
    ),
    "a source outside every layer": (
        {"src/Stray.h": ""},
        "src/Stray.h: belongs to no layer: every source lies in a folder that src/layers.txt names",
    ),
    "a library named in a public header": (
        {"src/platform/Http.h": "#include <curl/curl.h>\n"},
        "src/platform/Http.h: <curl/curl.h> belongs in a .cpp file or an internal/ header",
    ),
    # Quotes fall back to the compiler's own folders, where the library's headers are.
    "a library named in quotes in a public header": (
        {"src/engine/ui/Canvas.h": '#include "curl/curl.h"\n'},
        'src/engine/ui/Canvas.h: "curl/curl.h" belongs in a .cpp file or an internal/ header',
    ),
    "another folder's internal header": (
        {"src/game/Game.cpp": '#include "platform/internal/Curl.h"\n'},
        "src/game/Game.cpp: platform/internal/Curl.h is private to its folder",
    ),
}


def check(changes, *arguments):
    """The script's status, output and errors on the clean tree with `changes`, new texts of its files."""
    with tempfile.TemporaryDirectory() as root:
        for name, text in {**CLEAN, **changes}.items():
            path = pathlib.Path(root, name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        result = subprocess.run([SCRIPT, "--root", root, *arguments], capture_output=True, text=True)
        return result.returncode, result.stdout, result.stderr


class CheckLayersTest(unittest.TestCase):
    def test_a_tree_that_keeps_every_rule_passes_and_gives_the_build_its_order(self):
        self.assertEqual(check({}), (0, "", ""))
        order = ["platform", "engine/render platform", "engine/ui engine/render", "engine engine/ui", "game engine"]
        self.assertEqual(check({}, "--order"), (0, "\n".join(order) + "\n", ""))

    def test_a_fault_of_the_order_stops_the_check_and_the_build_with_its_reason(self):
        for name, (changes, reason) in ORDER_FAULTS.items():
            for arguments in [(), ("--order",)]:
                with self.subTest(name, arguments=arguments):
                    status, output, errors = check(changes, *arguments)
                    self.assertNotEqual(status, 0)
                    self.assertEqual((output, errors), ("", reason + "\n"))

    def test_a_fault_of_a_source_is_named_with_its_file(self):
        for name, (changes, fault) in SOURCE_FAULTS.items():
            with self.subTest(name):
                status, output, errors = check(changes)
                self.assertNotEqual(status, 0)
                self.assertEqual((output, errors), ("", fault + "\n"))


if __name__ == "__main__":
    sys.dont_write_bytecode = True
    unittest.main()
