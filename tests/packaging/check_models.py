#!/usr/bin/env python3
"""Checks the compiled printer models: each passes cupstestppd, carries exactly the options, choices,
defaults and attributes that the option table (docs/options.md) gives its kind, with its texts in
the Print Panel's five other languages, and carries the
same options, choices, constraints, filter line and identification as the test PPD of its kind, so
that what the tests prove of the filters and the panel holds for the models users install.

    check_models.py MODELS_DIR FIXTURES_PPD_DIR OPTIONS_TABLE
    check_models.py --mutations MODELS_DIR OPTIONS_TABLE

The second form proves the table check can fail: it damages copies of a model in the ways a
careless edit would (an option, a choice or an attribute removed, an off choice renamed, an option
the table does not know added) and fails unless the check reports every one.
"""
import os
import re
import subprocess
import sys
import tempfile

# Installed model -> the test PPD with the same options.
PAIRS = {
    "nvc4ps.ppd": "norvik-c400-ps.ppd",
    "nvc4ras.ppd": "norvik-c400-ras.ppd",
    "nvc4pdf.ppd": "norvik-c400-pdf.ppd",
    "nvm3ps.ppd": "norvik-m300-ps.ppd",
}
KINDS = {"ps": "norfilter_F", "ras": "norfilter_ras_F", "pdf": "norfilter_pdf_F"}
# The Print Panel's languages besides English: every option of a model has its text in each.
LANGUAGES = ("de", "fr", "it", "pt", "es")
# Column of the option table for each kind of model.
COLUMNS = {"ps": "PostScript model", "ras": "Raster model", "pdf": "PDF model"}


def read_table(path):
    """Rows of the option table: keyword -> {column: cell}."""
    rows, header = {}, None
    with open(path, encoding="utf-8") as f:
        for line in f:
            if not line.startswith("|"):
                header = None if not line.strip() else header
                continue
            cells = [c.strip() for c in line.strip().strip("|").split("|")]
            if header is None:
                header = cells
                continue
            if set(cells[0]) <= set("-: "):
                continue
            if "PostScript model" not in header:
                continue
            for keyword in re.findall(r"`([^`]+)`", cells[0]):
                rows[keyword] = dict(zip(header, cells))
    if not rows:
        raise SystemExit("no option table in %s" % path)
    return rows


def expected(cell, color):
    """What a table cell asks of a model: None (absent), or (choices, default, open, custom, attribute)."""
    cell = cell.strip()
    if cell in ("—", "-", ""):
        return None
    if cell.startswith("colour:"):
        parts = dict(p.strip().split(":", 1) for p in cell.split(";"))
        cell = parts.get("colour" if color else "mono", "—").strip()
        return expected(cell, color)
    m = re.match(r"(.*) \((colour|mono)\)$", cell)
    if m:
        if (m.group(2) == "colour") != color:
            return None
        cell = m.group(1)
    if cell.startswith("attr:"):
        return ((), None, False, False, cell[5:].strip())
    custom = " + Custom." in cell
    cell = cell.split(" + ")[0]
    open_list = cell.endswith("…")
    cell = cell.rstrip("… ").strip()
    choices, default = [], None
    for item in cell.split(","):
        item = item.strip()
        if item.startswith("**") and item.endswith("**"):
            item = item[2:-2]
            default = item
        choices.append(item)
    return (tuple(choices), default, open_list, custom, None)


def check_against_table(name, path, table):
    """Failures of one model against the option table."""
    failures = []
    options, defaults, _, _ = read_ppd(path)
    kind = re.match(r"nv([cm])\d(ps|ras|pdf)\.ppd", name)
    color, column = kind.group(1) == "c", COLUMNS[kind.group(2)]
    attributes = {}
    with open(path, encoding="latin-1") as f:
        for line in f:
            m = re.match(r"\*(\w+): (.*)", line)
            if m:
                attributes.setdefault(m.group(1), m.group(2).strip().strip('"'))
    for keyword, row in table.items():
        want = expected(row.get(column, "—"), color)
        if want is not None and want[4] is not None:
            if attributes.get(keyword) != want[4]:
                failures.append("%s: attribute %s should be %s, is %s" % (name, keyword, want[4], attributes.get(keyword)))
            continue
        if want is None:
            if keyword in options:
                failures.append("%s: carries %s, which the table gives no model of its kind" % (name, keyword))
            continue
        if keyword not in options:
            failures.append("%s: option %s missing" % (name, keyword))
            continue
        choices, default, open_list, custom, _ = want
        missing = [c for c in choices if c not in options[keyword]]
        extra = sorted(options[keyword] - set(choices))
        if missing:
            failures.append("%s: %s lacks the choices %s" % (name, keyword, missing))
        if extra and not open_list:
            failures.append("%s: %s has choices the table does not name: %s" % (name, keyword, extra))
        if default is not None and defaults.get(keyword) != default:
            failures.append("%s: %s defaults to %s, the table says %s" % (name, keyword, defaults.get(keyword), default))
        has_custom = any(a == "Custom" + keyword for a in attributes) or ("Custom" + keyword) in open(
            path, encoding="latin-1").read()
        if custom and not has_custom:
            failures.append("%s: %s has no custom value" % (name, keyword))
    for keyword in sorted(set(options) - set(table)):
        failures.append("%s: option %s is not in the option table" % (name, keyword))
    with open(path, encoding="latin-1") as f:
        text = f.read()
    # PageRegion is never shown (the panel writes it with PageSize); ppdc gives it no texts.
    for lang in LANGUAGES:
        for keyword in sorted(set(options) - {"PageRegion"}):
            if "\n*%s.Translation %s/" % (lang, keyword) not in text:
                failures.append("%s: option %s has no %s text" % (name, keyword, lang))
    return failures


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


def main(models_dir, fixtures_dir, table_path):
    failures = []
    table = read_table(table_path)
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
        failures += check_against_table(name, path, table)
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
    print("%d models checked, %d failures" % (len(names), len(failures)))
    return 1 if failures else 0


# Damage done to a copy of a model, and the report the table check must give for it.
MUTATIONS = [
    ("nvc4ps.ppd", "the watermark switch removed", r"(?ms)^\*OpenUI \*Wren/.*?^\*CloseUI: \*Wren\n", "",
     "option Wren missing"),
    ("nvc4ras.ppd", "a staple-count choice removed", r"(?m)^\*Scnt Each5/.*\n", "", "Scnt lacks the choices ['Each5']"),
    ("nvm3pdf.ppd", "the accounting off choice renamed", r"(?m)^(\*DefaultKmManagment: |\*KmManagment )Default\b",
     r"\1Off", "KmManagment lacks the choices ['Default']"),
    ("nvm3ps.ppd", "the user-login attribute removed", r"(?m)^\*SupportsUserLogin:.*\n", "",
     "attribute SupportsUserLogin"),
    ("nvc4pdf.ppd", "an option the table does not know", r"(?m)^\*OpenGroup: Finishing/Finishing\n",
     "*OpenGroup: Finishing/Finishing\n*OpenUI *Wmrk/Watermark: PickOne\n*DefaultWmrk: None\n"
     "*Wmrk None/Off: \"\"\n*CloseUI: *Wmrk\n", "option Wmrk is not in the option table"),
    ("nvm3ras.ppd", "a German option text removed", r"(?m)^\*de\.Translation Rotate/.*\n", "",
     "option Rotate has no de text"),
    ("nvc4ps.ppd", "the DorEzuva off choice named None", r"(?m)^(\*DefaultEcop: |\*Ecop )Off\b", r"\1None",
     "Ecop lacks the choices ['Off']"),
]


def mutations(models_dir, table_path):
    table = read_table(table_path)
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        for model, what, pattern, replacement, report in MUTATIONS:
            text = open(os.path.join(models_dir, model), encoding="latin-1").read()
            damaged, count = re.subn(pattern, replacement, text)
            if count == 0:
                failures.append("%s: %s: the pattern found nothing to damage" % (model, what))
                continue
            if not check_against_table(model, os.path.join(models_dir, model), table) == []:
                failures.append("%s fails the table check before any damage" % model)
            path = os.path.join(tmp, model)
            with open(path, "w", encoding="latin-1") as f:
                f.write(damaged)
            found = check_against_table(model, path, table)
            if not any(report in f for f in found):
                failures.append("%s: %s went unnoticed (reports: %s)" % (model, what, found))
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    if sys.argv[1] == "--mutations":
        sys.exit(mutations(sys.argv[2], sys.argv[3]))
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3]))
