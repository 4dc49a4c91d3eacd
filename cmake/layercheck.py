#!/usr/bin/env python3
"""Holds the libraries to the layer table when the build is configured.

The manifest (written by cmake/Layers.cmake) names, for every library of the
project, its own source files, the project libraries it links directly and
the ones the table lets it link. Two things are refused:
  - a direct link that the table does not allow;
  - an include of a project header that belongs to a library outside the
    includer's reach (what its row allows, and theirs): a lower layer
    reaching up.
A header belongs to the library that compiles the source beside it
(X.h with X.cpp); a header without one belongs to the lowest library of its
folder. Includes are resolved as the compiler would find them: a path
relative to the including file first, then a folder-qualified name
("model/ConfigIni.h" under cfg/), then a bare name anywhere in the tree.

Exit status 0 when everything keeps to the table, 1 with one line per fault.
"""
import json
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
HEADER_EXT = (".h", ".hpp")


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def closure(lib, links):
    seen, todo = set(), [lib]
    while todo:
        t = todo.pop()
        if t in seen:
            continue
        seen.add(t)
        todo.extend(links.get(t, []))
    return seen


def header_owners(libs, roots):
    """Maps each project header (absolute path) to the library it belongs to."""
    owner_of_source = {}
    folder_votes = {}
    for name, lib in libs.items():
        for src in lib["sources"]:
            owner_of_source[os.path.splitext(src)[0]] = name
            folder = os.path.dirname(src)
            folder_votes.setdefault(folder, {}).setdefault(name, 0)
            folder_votes[folder][name] += 1
    allowed = {name: lib["allowed"] for name, lib in libs.items()}

    # A header with no source beside it (constants, interfaces) serves the
    # whole folder: it belongs to the folder's lowest library, the one that
    # every other library there reaches.
    def folder_owner_of(votes):
        names = sorted(votes)
        for low in names:
            if all(low in closure(other, allowed) for other in names):
                return low
        return max(votes.items(), key=lambda kv: (kv[1], kv[0]))[0]

    folder_owner = {f: folder_owner_of(v) for f, v in folder_votes.items()}
    owners = {}
    for root in roots:
        for dirpath, _dirs, files in os.walk(root):
            for f in files:
                if not f.endswith(HEADER_EXT):
                    continue
                path = os.path.join(dirpath, f)
                owner = owner_of_source.get(os.path.splitext(path)[0]) or folder_owner.get(dirpath)
                if owner:
                    owners[os.path.normpath(path)] = owner
    return owners


def resolve(include, including_file, owners, by_name, qualified_roots):
    local = os.path.normpath(os.path.join(os.path.dirname(including_file), include))
    if local in owners:
        return local
    for root in qualified_roots:
        candidate = os.path.normpath(os.path.join(root, include))
        if candidate in owners:
            return candidate
    if "/" not in include:
        found = by_name.get(include, [])
        if len(found) == 1:
            return found[0]
    return None


def check(manifest):
    libs = manifest["libraries"]
    # A layer reaches what its row names, and what those rows name: the
    # table, not the links a target happens to have, draws the graph (a
    # resource header is used without linking the resource objects).
    allowed = {name: lib["allowed"] for name, lib in libs.items()}
    faults = []
    for name, lib in sorted(libs.items()):
        for dep in lib["links"]:
            if dep not in lib["allowed"]:
                faults.append(f"{name} links {dep}, which the layer table does not allow it")
    owners = header_owners(libs, manifest["roots"])
    by_name = {}
    for path in owners:
        by_name.setdefault(os.path.basename(path), []).append(path)
    qualified_roots = manifest.get("qualified_roots", [])
    for name, lib in sorted(libs.items()):
        reach = closure(name, allowed)
        files = list(lib["sources"])
        # The library's own headers are its code too.
        files += [h for h, o in owners.items() if o == name]
        for path in sorted(set(files)):
            try:
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read()
            except OSError:
                continue
            for include in INCLUDE.findall(text):
                header = resolve(include, path, owners, by_name, qualified_roots)
                if header is None:
                    continue
                owner = owners[header]
                if owner not in reach:
                    rel = os.path.relpath(path, manifest["source_dir"])
                    faults.append(f'{rel} ({name}) includes "{include}" of {owner}, above its layer')
    return faults


def main():
    if len(sys.argv) != 2:
        print("usage: layercheck.py MANIFEST.json", file=sys.stderr)
        return 2
    faults = check(load(sys.argv[1]))
    for fault in faults:
        print("layer check: " + fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
