#!/usr/bin/env python3
"""Writes the nine level scenes and the Level/ templates.

    python3 tools/levels/build.py            # write everything
    python3 tools/levels/build.py --check    # only check routes and spawn points

The output is committed; the game and the tests read the JSON, never this script.
"""
import importlib
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "maps"))

import templates  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SCENES = os.path.join(ROOT, "content", "Scenes")
RESOURCES = os.path.join(ROOT, "content", "Resources")
MAPS = ["ab", "sence_01", "sence_02", "sence_03", "sence_04", "sence_05", "sence_06", "sence_07",
        "hospital"]


def write(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = json.dumps(doc, indent=1, ensure_ascii=False) + "\n"
    with open(path, "w") as f:
        f.write(text)


def count_renderers(doc):
    n = 0
    stack = list(doc["objects"])
    while stack:
        e = stack.pop()
        n += sum(1 for c in e.get("components", []) if c["type"] == "MeshRenderer")
        stack += e.get("children", [])
    return n


def load_template(path):
    f = os.path.join(RESOURCES, path + ".json")
    if not os.path.exists(f):
        return None
    with open(f) as fh:
        return json.load(fh)


def object_paths(doc):
    """Every object path of a scene, templates expanded where their files exist."""
    paths = set()

    def walk(e, prefix):
        if "template" in e:
            t = load_template(e["template"])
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


def dangling_refs(name, doc):
    """Scene paths named in component fields that no object has."""
    paths = object_paths(doc)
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
    only_check = "--check" in argv
    wanted = [a for a in argv if not a.startswith("--")] or MAPS
    problems = []
    for name in wanted:
        level = importlib.import_module(name).build()
        problems += level.problems()
        if not only_check:
            doc = level.scene()
            problems += dangling_refs(name, doc)
            write(os.path.join(SCENES, name + ".json"), doc)
            print(f"{name}: {count_renderers(doc)} renderers, {len(level.L.blockers)} blocks")
    if not only_check:
        for path, entry in templates.all_templates().items():
            write(os.path.join(RESOURCES, path + ".json"), entry)
    for p in problems:
        print("problem:", p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
