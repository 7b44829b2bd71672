"""The content JSON layout: json.dumps with an indent of one, except that a short array of
numbers (a position, a rotation, a scale, a colour) stays on one line, so a scene's diff shows
which vector changed."""
import json

FLAT_MAX = 16  # numbers an array may hold and still be written on one line


def _flat(v):
    return (isinstance(v, list) and 0 < len(v) <= FLAT_MAX and
            all(isinstance(x, (int, float)) and not isinstance(x, bool) for x in v))


def _scalar(v):
    return json.dumps(v, ensure_ascii=False)


def _write(v, depth, out):
    pad = " " * (depth + 1)
    if isinstance(v, dict) and v:
        out.append("{\n")
        for i, (k, x) in enumerate(v.items()):
            out.append(pad + _scalar(k) + ": ")
            _write(x, depth + 1, out)
            out.append(",\n" if i + 1 < len(v) else "\n")
        out.append(" " * depth + "}")
    elif isinstance(v, list) and v and not _flat(v):
        out.append("[\n")
        for i, x in enumerate(v):
            out.append(pad)
            _write(x, depth + 1, out)
            out.append(",\n" if i + 1 < len(v) else "\n")
        out.append(" " * depth + "]")
    elif isinstance(v, list):
        out.append("[" + ", ".join(_scalar(x) for x in v) + "]")
    else:
        out.append(_scalar(v))


def dumps(doc):
    out = []
    _write(doc, 0, out)
    return "".join(out) + "\n"
