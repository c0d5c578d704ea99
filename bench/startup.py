#!/usr/bin/env python3
"""How long the game takes to start, on the default pack of the build and on a big pack of the same
pictures and answers (450 levels in every mode), side by side:

- the headless start to the title: `quorp --headless --script title.script` on a data folder whose
  player has answered the consent dialog, the whole process timed from its launch to its end;
- the desktop start to the first drawn frame under Xvfb, as `QUORP_QUIT_AFTER_FIRST_FRAME=1`
  prints it (from the start of main), and the whole process from its launch to that line.

    bench/startup.py [--build DIR] [--runs N] [--desktop-runs N] [--levels N] [--no-desktop]

Not a test: the figures depend on the machine and its load. Medians, with the range.
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

MODES = ["easy", "medium", "hard", "spe"]
LANGUAGES = ["fr", "en", "de", "es", "it", "pt"]
CONSENT = ["start", "wait-for message max 1", "frames 1", "tap NoRGPD", "wait-for screen Title max 1"]
TITLE = ["start", "wait-for screen Title"]


def level_counts(pack):
    manifest = ElementTree.parse(os.path.join(pack, "manifest.xml")).getroot()
    return {mode.get("name"): int(mode.get("NumberOfLevel")) + 1 for mode in manifest.iter("mode")}


def link_or_copy(source, target):
    try:
        os.link(source, target)
    except OSError:
        shutil.copyfile(source, target)


def make_big_pack(assets, target, levels):
    """An assets folder whose pack has `levels` levels in every mode: the default pack's pictures
    and answers over again, the rest of the assets linked to the build's."""
    os.makedirs(target)
    for entry in os.listdir(assets):
        if entry != "pack":
            os.symlink(os.path.realpath(os.path.join(assets, entry)), os.path.join(target, entry))
    source_pack = os.path.join(assets, "pack")
    pack = os.path.join(target, "pack")
    os.makedirs(os.path.join(pack, "text"))
    counts = level_counts(source_pack)
    with open(os.path.join(pack, "manifest.xml"), "w", encoding="utf-8") as manifest:
        manifest.write('<?xml version="1.0" encoding="utf-8"?>\n<pack>\n')
        for mode in MODES:
            manifest.write(f'    <mode name="{mode}" NumberOfLevel="{levels - 1}"/>\n')
        manifest.write("</pack>\n")
    for mode in MODES:
        os.makedirs(os.path.join(pack, mode))
        for index in range(levels):
            link_or_copy(os.path.join(source_pack, mode, f"lvl{index % counts[mode] + 1}.jpg"),
                         os.path.join(pack, mode, f"lvl{index + 1}.jpg"))
    answer_key = re.compile(r"lvl(\d)(\d+)$")
    for code in LANGUAGES:
        root = ElementTree.parse(os.path.join(source_pack, "text", code + ".xml")).getroot()
        texts, answers = [], {}
        for entry in root.iter("string"):
            found = answer_key.match(entry.get("name", ""))
            if found:
                answers[(int(found.group(1)), int(found.group(2)))] = entry.text or ""
            else:
                texts.append(entry)
        table = ElementTree.Element("resources")
        table.extend(texts)
        for m, mode in enumerate(MODES):
            for index in range(levels):
                entry = ElementTree.SubElement(table, "string", name=f"lvl{m}{index}")
                entry.text = answers[(m, index % counts[mode])]
        ElementTree.ElementTree(table).write(os.path.join(pack, "text", code + ".xml"), encoding="utf-8",
                                             xml_declaration=True)
    shutil.copyfile(os.path.join(source_pack, "CREDITS.txt"), os.path.join(pack, "CREDITS.txt"))


def run_script(quorp, assets, data, lines):
    subprocess.run([quorp, "--headless", "--data-dir", data, "--assets", assets, "--script", "-"],
                   input="\n".join(lines) + "\n", text=True, check=True, stdout=subprocess.DEVNULL)


def headless_start(quorp, assets, data, script):
    began = time.perf_counter()
    subprocess.run([quorp, "--headless", "--data-dir", data, "--assets", assets, "--script", script],
                   check=True, stdout=subprocess.DEVNULL)
    return time.perf_counter() - began


class VirtualDisplay:
    """Xvfb on a display number of its own choosing, as the window tests start it."""

    def __init__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "540x960x24",
                                        "-noreset", "-nolisten", "tcp"], pass_fds=[write],
                                       stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as report:
            self.display = ":" + report.readline().strip()

    def close(self):
        self.server.terminate()
        self.server.wait()


def desktop_start(quorp, assets, data, display):
    """Seconds to the first drawn frame: as the game prints it (from main), and from the launch."""
    environment = dict(os.environ, DISPLAY=display, QUORP_QUIT_AFTER_FIRST_FRAME="1")
    began = time.perf_counter()
    game = subprocess.Popen([quorp, "--data-dir", data, "--assets", assets], env=environment,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    printed = None
    for line in game.stderr:
        found = re.search(r"first frame drawn ([0-9.e-]+) s", line)
        if found:
            printed, launched = float(found.group(1)), time.perf_counter() - began
    game.wait()
    if printed is None or game.returncode != 0:
        sys.exit(f"the desktop game printed no first frame (exit {game.returncode})")
    return printed, launched


def figure(seconds):
    return f"{statistics.median(seconds) * 1000:6.1f} ms ({min(seconds) * 1000:.1f} to {max(seconds) * 1000:.1f})"


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(root, "build"))
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--desktop-runs", type=int, default=10)
    parser.add_argument("--levels", type=int, default=450)
    parser.add_argument("--no-desktop", action="store_true")
    options = parser.parse_args()
    quorp = os.path.join(options.build, "quorp")
    default_assets = os.path.join(options.build, "assets")

    with tempfile.TemporaryDirectory(prefix="quorp-bench-startup-") as work:
        big_assets = os.path.join(work, "assets")
        make_big_pack(default_assets, big_assets, options.levels)
        packs = {"default pack": default_assets, f"{options.levels} levels a mode": big_assets}
        script = os.path.join(work, "title.script")
        with open(script, "w") as file:
            file.write("\n".join(TITLE) + "\n")
        folders = {}
        for name, assets in packs.items():
            folders[name] = os.path.join(work, "data-" + str(len(folders)))
            run_script(quorp, assets, folders[name], CONSENT)

        rows = {name: {} for name in packs}
        for name, assets in packs.items():
            headless_start(quorp, assets, folders[name], script)  # a warm file cache
            rows[name]["headless start to the title"] = [
                headless_start(quorp, assets, folders[name], script) for _ in range(options.runs)]
        if not options.no_desktop and shutil.which("Xvfb"):
            display = VirtualDisplay()
            try:
                for name, assets in packs.items():
                    desktop_start(quorp, assets, folders[name], display.display)
                    runs = [desktop_start(quorp, assets, folders[name], display.display)
                            for _ in range(options.desktop_runs)]
                    rows[name]["desktop first frame, as printed"] = [printed for printed, _ in runs]
                    rows[name]["desktop first frame, from the launch"] = [launched for _, launched in runs]
            finally:
                display.close()

        names = list(packs)
        print(f"{'':40} {names[0]:>32} {names[1]:>32}")
        for what in rows[names[0]]:
            print(f"{what:40} {figure(rows[names[0]][what]):>32} {figure(rows[names[1]][what]):>32}")


if __name__ == "__main__":
    main()
