#!/usr/bin/env python3
"""Writes the nine level scenes and the Level/ templates.

    python3 tools/levels/build.py              # write everything
    python3 tools/levels/build.py --check      # only check routes and spawn points
    python3 tools/levels/build.py --out DIR    # write DIR/Scenes and DIR/Resources instead

The output is committed; the game and the tests read the JSON, never this script.
"""
import argparse
import importlib
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "maps"))

import jsonfmt  # noqa: E402
import templates  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
CONTENT = os.path.join(ROOT, "content")
MAPS = ["ab", "sence_01", "sence_02", "sence_03", "sence_04", "sence_05", "sence_06", "sence_07",
        "hospital"]


def write(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(jsonfmt.dumps(doc))


def count_renderers(doc):
    n = 0
    stack = list(doc["objects"])
    while stack:
        e = stack.pop()
        n += sum(1 for c in e.get("components", []) if c["type"] == "MeshRenderer")
        stack += e.get("children", [])
    return n


def load_template(resources, path):
    f = os.path.join(resources, path + ".json")
    if not os.path.exists(f):
        return None
    with open(f) as fh:
        return json.load(fh)


def object_paths(doc, resources):
    """Every object path of a scene, templates expanded where their files exist."""
    paths = set()

    def walk(e, prefix):
        if "template" in e:
            t = load_template(resources, e["template"])
            if t is not None:
                t = dict(t, **{k: v for k, v in e.items() if k != "template"})
                e = t
        path = prefix + "/" + e.get("name", "GameObject")
        paths.add(path)
        for c in e.get("children", []):
            walk(c, path)
    for e in doc["objects"]:
        walk(e, "")
    return paths


def dangling_refs(name, doc, resources):
    """Scene paths named in component fields that no object has."""
    paths = object_paths(doc, resources)
    out = []

    def look(v, where):
        if isinstance(v, str) and v.startswith("/") and v not in paths:
            out.append(f"{name}: {where} names {v}, which is not in the scene")
        elif isinstance(v, list):
            for x in v:
                look(x, where)

    def walk(e):
        for c in e.get("components", []):
            for k, v in c.items():
                look(v, c["type"] + "." + k)
        for ch in e.get("children", []):
            walk(ch)
    for e in doc["objects"]:
        walk(e)
    return out


def main(argv):
    ap = argparse.ArgumentParser(description="Writes the level scenes and the Level/ templates.")
    ap.add_argument("maps", nargs="*", help="maps to build (default: all nine)")
    ap.add_argument("--check", action="store_true", help="only check routes and spawn points")
    ap.add_argument("--no-check", action="store_true", help="write without checking")
    ap.add_argument("--out", default=CONTENT, help="content folder to write into")
    args = ap.parse_args(argv)
    scenes = os.path.join(args.out, "Scenes")
    resources = os.path.join(args.out, "Resources")
    problems = []
    if not args.check:
        # Templates first: the scene checks expand them.
        for path, entry in templates.all_templates().items():
            write(os.path.join(resources, path + ".json"), entry)
    for name in args.maps or MAPS:
        level = importlib.import_module(name).build()
        if not args.no_check:
            problems += level.problems()
        if not args.check:
            doc = level.scene()
            if not args.no_check:
                problems += dangling_refs(name, doc, resources)
            write(os.path.join(scenes, name + ".json"), doc)
            print(f"{name}: {count_renderers(doc)} renderers, {len(level.L.blockers)} blocks")
    for p in problems:
        print("problem:", p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
