"""Runs trackmire-bench, watches the real program in a window under Xvfb, and prints the figures."""

import contextlib
import json
import mmap
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

WIDTH, HEIGHT = 540, 960
DRAWING_CORES = 8
LAUNCHES = 5
IDLE_SECONDS = 3
# The first screen's CPU for a drawn frame, as FirstScreenFrame measured it before edges were smoothed in one pass and
# unchanged parts kept: the least of the figures taken then. The target is three quarters of it.
FIRST_SCREEN_BEFORE_MS = 55
HEAVY_LIBRARIES = re.compile(r"libavcodec|libWPEWebKit|libtrackmire-\w+")
# The first lesson's button, three steps to the right, the shot, and on through the glide to the second stage.
FIRST_STAGE = """mousemove 270 700 click 1 sleep 2 mousedown 1 sleep 0.5 mousemove 306 700 sleep 0.5 mouseup 1
                 sleep 0.5 click 1 sleep 6"""


def run_benchmark(folder, name, cores=None):
    """In a process of its own, so that none inherits another's heap; on the first `cores` of the machine's, if given."""
    command = [folder / "trackmire-bench", f"--benchmark_filter=^{name}/", "--benchmark_format=json"]
    environment = os.environ
    if cores and cores < os.cpu_count():
        # As on a machine of that many cores, the graphics driver starts a thread for each.
        command = ["taskset", "--cpu-list", f"0-{cores - 1}", *command]
        environment = environment | {"LP_NUM_THREADS": str(cores)}
    return json.loads(subprocess.check_output(command, env=environment))["benchmarks"][0]


@contextlib.contextmanager
def running(command, **options):
    with subprocess.Popen(command, **options) as process:
        try:
            yield process
        finally:
            process.terminate()


class Desktop:
    """A virtual display of the game's size, whose pixels can be read."""

    def __init__(self, stack):
        self.scratch = Path(stack.enter_context(tempfile.TemporaryDirectory()))
        command = ["Xvfb", "-displayfd", "1", "-noreset", "-fbdir", self.scratch, "-screen", "0", f"{WIDTH}x{HEIGHT}x24"]
        server = stack.enter_context(running(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True))
        self.environment = os.environ | {
            "DISPLAY": ":" + server.stdout.readline().strip(),
            "SDL_VIDEODRIVER": "x11",
            "ALSOFT_DRIVERS": "null",
            "XDG_CONFIG_HOME": str(self.scratch),
            "LC_ALL": "en_US.UTF-8",
        }
        with open(self.scratch / "Xvfb_screen0", "rb") as file:
            self.pixels = mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ)

    def is_black(self):
        middle = len(self.pixels) - 4 * (WIDTH * HEIGHT // 2 + WIDTH // 2)
        return not any(self.pixels[middle : middle + 3])

    @contextlib.contextmanager
    def launch(self, program):
        """Starts a fresh install. Yields the process, and the seconds that its first picture took to show."""
        while not self.is_black():
            time.sleep(0.01)
        command = [program, "--data-dir", tempfile.mkdtemp(dir=self.scratch), "--size", f"{WIDTH}x{HEIGHT}"]
        start = time.monotonic()
        with running(command, env=self.environment, stderr=subprocess.DEVNULL) as game:
            while self.is_black():
                if game.poll() is not None or time.monotonic() - start > 60:
                    sys.exit("bench: the game showed nothing")
                time.sleep(0.002)
            yield game, time.monotonic() - start


def cpu_seconds(stat):
    user, system = stat.read_text().rpartition(")")[2].split()[11:13]
    return (int(user) + int(system)) / os.sysconf("SC_CLK_TCK")


def watch_program(program):
    with contextlib.ExitStack() as stack:
        desktop = Desktop(stack)
        launches = []
        for _ in range(LAUNCHES):
            with desktop.launch(program) as (_, seconds):
                launches.append(seconds)

        game, _ = stack.enter_context(desktop.launch(program))
        process = Path(f"/proc/{game.pid}")
        subprocess.run(["xdotool", "sleep", "6", *FIRST_STAGE.split()], env=desktop.environment, check=True)
        stats = process / "stat", process / f"task/{game.pid}/stat"
        before = [cpu_seconds(stat) for stat in stats]
        time.sleep(IDLE_SECONDS)
        idle_all, idle_main = (100 * (cpu_seconds(stat) - then) / IDLE_SECONDS for stat, then in zip(stats, before))
        memory = {name: int(size) / 1024 for name, size in re.findall(r"(\w+):\s+(\d+) kB", (process / "status").read_text())}
        heavy = sorted(set(HEAVY_LIBRARIES.findall((process / "maps").read_text())))
        return statistics.median(launches), memory, idle_main, idle_all, heavy


def row(what, value, unit, target, note="", at_least=False):
    verdict = "met" if (value >= target if at_least else value <= target) else "MISSED"
    print(f"{what:<48}{value:>8.2f} {unit:<9}{'>=' if at_least else '<='} {target:<6}{verdict:<8}{note}", flush=True)


def main(folder, baseline=None):
    print(f"{WIDTH}x{HEIGHT}, {os.cpu_count()} cores, load average {os.getloadavg()[0]:.1f}")
    cpu = "{cpu_ms:.2f} ms of CPU".format_map

    first = run_benchmark(folder, "FirstScreenFrame")
    row("first screen, CPU for a drawn frame", first["cpu_ms"], "ms", 0.75 * FIRST_SCREEN_BEFORE_MS,
        f"all threads; 0.75 of {FIRST_SCREEN_BEFORE_MS} ms; {first['mean_ms']:.2f} ms a frame")
    if baseline:
        before = run_benchmark(baseline, "FirstScreenFrame")
        row("  against the same in the baseline", first["cpu_ms"] / before["cpu_ms"], "times", 0.75,
            f"the baseline's took {before['cpu_ms']:.2f} ms")

    drawn = run_benchmark(folder, "DrawnFrame", cores=DRAWING_CORES)
    row(f"busiest stage ({drawn['label']}), drawn, {DRAWING_CORES} cores", 1000 / drawn["mean_ms"], "frames/s", 120,
        cpu(drawn), at_least=True)
    row("  its 99th percentile", drawn["p99_ms"], "ms", 16)
    ragdolls = run_benchmark(folder, "RagdollFrame")
    row("frame with twelve ragdolls, not drawn", ragdolls["mean_ms"], "ms", 1, cpu(ragdolls))
    load = run_benchmark(folder, "StageLoad")
    row("loading a stage, the slowest", load["p99_ms"], "ms", 8, f"on average {load['mean_ms']:.2f} ms, {cpu(load)}")

    launch, memory, idle_main, idle_all, heavy = watch_program(folder / "trackmire")
    row("launch to first frame", launch, "s", 0.5, f"median of {LAUNCHES} fresh installs")
    row("peak memory in play", memory["VmHWM"], "MiB", 120, f"{memory['RssFile']:.0f} MiB are mapped code and files")
    loads = run_benchmark(folder, "MemoryOverLoads")
    early, late = loads["mib_after_100"], loads["mib_at_end"]
    row("memory after 1,000 loads against 100", 100 * (late / early - 1), "%", 2, f"{early:.1f} to {late:.1f} MiB")

    row("idle at 60 frames/s, with the driver's threads", idle_all, "%", 150,
        f"{idle_main:.0f}% in the main thread")
    print("Video and web view libraries loaded in play:", ", ".join(heavy) or "none")


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]) if len(sys.argv) > 2 else None)
