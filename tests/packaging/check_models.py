#!/usr/bin/env python3
"""Checks the compiled printer models: each passes cupstestppd, and each carries the same options,
choices, constraints, filter line and identification as the test PPD of its kind, so that what
the tests prove of the filters and the panel holds for the models users install.

    check_models.py MODELS_DIR FIXTURES_PPD_DIR
"""
import os
import re
import subprocess
import sys

# Installed model -> the test PPD with the same options.
PAIRS = {
    "nvc4ps.ppd": "norvik-c400-ps.ppd",
    "nvc4ras.ppd": "norvik-c400-ras.ppd",
    "nvc4pdf.ppd": "norvik-c400-pdf.ppd",
    "nvm3ps.ppd": "norvik-m300-ps.ppd",
}
KINDS = {"ps": "norfilter_F", "ras": "norfilter_ras_F", "pdf": "norfilter_pdf_F"}


def read_ppd(path):
    """Options with their choices and defaults, constraints, and selected attributes."""
    options, defaults, constraints, attrs = {}, {}, set(), {}
    with open(path, encoding="latin-1") as f:
        for line in f:
            m = re.match(r"\*(?:JCL)?OpenUI \*(\w+)", line)
            if m:
                options.setdefault(m.group(1), set())
                continue
            m = re.match(r"\*Default(\w+): (\S+)", line)
            if m:
                defaults[m.group(1)] = m.group(2)
                continue
            m = re.match(r"\*UIConstraints: (.*)", line)
            if m:
                constraints.add(" ".join(m.group(1).split()))
                continue
            m = re.match(r"\*(cupsFilter|Manufacturer|1284DeviceID|ColorDevice|CustomKmManagment)\b[^:]*: (.*)", line)
            if m:
                attrs.setdefault(m.group(1), set()).add(m.group(2).strip())
                continue
            m = re.match(r"\*(\w+) ([^/:\s]+)[/:]", line)
            if m and m.group(1) in options:
                options[m.group(1)].add(m.group(2))
    defaults = {k: v for k, v in defaults.items() if k in options}
    return options, defaults, constraints, attrs


def flat(value):
    """A set of comparable items: (key, choice) pairs for a dict of sets, (key, value) for a dict."""
    if isinstance(value, dict):
        return {(k, c) for k, v in value.items() for c in (v if isinstance(v, set) else {v})}
    return set(value)


def main(models_dir, fixtures_dir):
    failures = []
    names = sorted(os.listdir(models_dir))
    if len(names) != 6:
        failures.append("expected 6 models, found %s" % names)
    for name in names:
        path = os.path.join(models_dir, name)
        result = subprocess.run(["cupstestppd", "-I", "filters", path], capture_output=True, text=True)
        if result.returncode != 0:
            failures.append("%s: cupstestppd failed:\n%s" % (name, result.stdout))
        options, _, _, attrs = read_ppd(path)
        kind = re.match(r"nv[cm]\d(ps|ras|pdf)\.ppd", name).group(1)
        if not any(KINDS[kind] in f for f in attrs.get("cupsFilter", ())):
            failures.append("%s: no filter line for %s" % (name, KINDS[kind]))
        if attrs.get("Manufacturer") != {'"Norvik"'} or not any("MFG:Norvik;" in v for v in attrs.get("1284DeviceID", ())):
            failures.append("%s: not identified as a Norvik model: %s" % (name, attrs))
    for model, fixture in PAIRS.items():
        got = read_ppd(os.path.join(models_dir, model))
        want = read_ppd(os.path.join(fixtures_dir, fixture))
        for label, a, b in (("options", got[0], want[0]), ("defaults", got[1], want[1]),
                            ("constraints", got[2], want[2]), ("attributes", got[3], want[3])):
            a, b = flat(a), flat(b)
            if a != b:
                failures.append("%s differs from %s in its %s:\n  model only:   %s\n  fixture only: %s"
                                % (model, fixture, label, sorted(a - b)[:10], sorted(b - a)[:10]))
    for f in failures:
        print(f)
    print("%d passed, %d failed" % (len(names) + len(PAIRS) - len(failures), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
