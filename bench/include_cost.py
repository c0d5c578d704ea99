#!/usr/bin/env python3
"""What the engine's headers cost a file that includes them: preprocessed lines of each header
alone, and the CPU time (user + system, the least of a few runs) of compiling some small game
files with the build's own flags. Not a test: compile times depend on the machine and its load.

    bench/include_cost.py [--root DIR] [--build DIR] [--runs N]

DIR defaults to this checkout and its build/ (run scripts/build first, for compile_commands.json).
"""
import argparse
import json
import os
import resource
import shlex
import subprocess
import sys
import tempfile

HEADERS = ["engine/component.h", "engine/element.h", "engine/describe.h", "engine/engine.h",
           "engine/template.h"]
FILES = ["game/ui/fade_in.cpp", "game/screens/puzzle/anim_head_stars.cpp",
         "game/screens/puzzle/count_up_down.cpp", "game/screens/quit_dialog/quit.cpp"]


def compile_command(entries, root, file):
    for entry in entries:
        if os.path.realpath(entry["file"]) == os.path.realpath(os.path.join(root, file)):
            words = shlex.split(entry["command"]) if "command" in entry else entry["arguments"]
            return words, entry["directory"]
    sys.exit(f"{file} is not in compile_commands.json")


def without_output(words):
    kept, skip = [], False
    for word in words:
        if skip:
            skip = False
        elif word == "-o":
            skip = True
        elif word != "-c":
            kept.append(word)
    return kept


def cpu_seconds(words, directory):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    subprocess.run(words, cwd=directory, check=True)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def main():
    here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=here)
    parser.add_argument("--build")
    parser.add_argument("--runs", type=int, default=5)
    options = parser.parse_args()
    build = options.build or os.path.join(options.root, "build")
    with open(os.path.join(build, "compile_commands.json")) as file:
        entries = json.load(file)

    words, directory = compile_command(entries, options.root, FILES[0])
    flags = [w for w in without_output(words)[1:] if w.startswith(("-I", "-std", "-D"))]
    compiler = words[0]
    print("preprocessed lines of a file that includes only the header")
    for header in HEADERS:
        if not os.path.exists(os.path.join(options.root, header)):
            continue
        text = subprocess.run([compiler, *flags, "-x", "c++", "-E", "-"], input=f'#include "{header}"\n',
                              capture_output=True, text=True, cwd=directory, check=True).stdout
        print(f"  {header:32} {text.count(chr(10)):>8}")

    print(f"compile CPU seconds (least of {options.runs} runs) and preprocessed lines")
    with tempfile.TemporaryDirectory() as scratch:
        for file in FILES:
            words, directory = compile_command(entries, options.root, file)
            base = without_output(words)
            lines = subprocess.run([*base, "-E"], capture_output=True, text=True, cwd=directory,
                                   check=True).stdout.count("\n")
            objects = [*base, "-c", "-o", os.path.join(scratch, "out.o")]
            best = min(cpu_seconds(objects, directory) for _ in range(options.runs))
            print(f"  {file:44} {best:6.2f} s {lines:>8}")


if __name__ == "__main__":
    main()
