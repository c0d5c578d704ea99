#!/usr/bin/env python3
"""Holds README.md's "What the setup installs" to what scripts/setup installs: the Debian packages
of its `packages=(...)` and `packages+=(...)` lists, and the npm dependencies of
tools/pack/sources/package.json with their versions. Prints each difference and exits 1 if any.
Usage: setup_packages_test.py REPO
"""
import json
import os
import re
import sys

SECTION = "## What the setup installs"


def setup_packages(text):
    packages = set()
    for body in re.findall(r"\bpackages\+?=\(([^)]*)\)", text):
        for line in body.splitlines():
            packages.update(line.split("#", 1)[0].split())
    return packages


def readme_tables(text):
    """The Debian packages and the npm packages with their versions, from the section's two tables."""
    start = text.find(SECTION)
    if start < 0:
        return set(), {}
    end = text.find("\n## ", start + len(SECTION))
    debian, npm = set(), {}
    table = None
    for line in text[start : end if end >= 0 else len(text)].splitlines():
        if not line.startswith("|"):
            table = None
            continue
        cells = [cell.strip() for cell in line.strip("|").split("|")]
        if table is None:
            table = "debian" if cells[-1] == "Debian packages" else "npm" if cells[0] == "npm package" else "other"
        elif set(cells[0]) <= set("-:"):
            continue
        elif table == "debian":
            debian.update(re.findall(r"`([^`]+)`", cells[-1]))
        elif table == "npm":
            npm[cells[0].strip("`")] = cells[1]
    return debian, npm


def differences(name, listed, installed):
    found = []
    for item in sorted(installed - listed):
        found.append(f"README.md does not list {name} {item}")
    for item in sorted(listed - installed):
        found.append(f"README.md lists {name} {item}, which the setup does not install")
    return found


def main():
    repo = sys.argv[1]
    with open(os.path.join(repo, "scripts/setup"), encoding="utf-8") as f:
        debian_installed = setup_packages(f.read())
    with open(os.path.join(repo, "tools/pack/sources/package.json"), encoding="utf-8") as f:
        npm_installed = json.load(f)["dependencies"]
    with open(os.path.join(repo, "README.md"), encoding="utf-8") as f:
        debian_listed, npm_listed = readme_tables(f.read())

    found = differences("the Debian package", debian_listed, debian_installed)
    found += differences("the npm package", set(npm_listed), set(npm_installed))
    for name in sorted(set(npm_listed) & set(npm_installed)):
        if npm_listed[name] != npm_installed[name]:
            found.append(f"README.md gives {name} {npm_listed[name]}, package.json {npm_installed[name]}")
    if not debian_installed or not npm_installed:
        found.append("no package found in scripts/setup or package.json")
    print("\n".join(found) if found else f"{len(debian_installed)} Debian and {len(npm_installed)} npm packages listed")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
