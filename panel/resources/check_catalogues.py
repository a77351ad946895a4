#!/usr/bin/env python3
"""Fails when a catalogue of the panel misses a text or leaves one untranslated.

Runs lupdate over the panel's sources into a scratch catalogue to learn every text the code
passes through tr(), then checks each norpanel_<language>.ts: every (context, source) pair
must be there with a finished, non-empty translation, and the catalogue may hold no text the
code no longer uses.
"""

import argparse
import glob
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def messages(path, finished_only=False):
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            text = "".join(translation.itertext()) if translation is not None else ""
            found[(name, source)] = (kind, text)
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--sources", nargs="+", required=True)
    parser.add_argument("--catalogues", required=True)
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as scratch:
        reference = os.path.join(scratch, "reference.ts")
        result = subprocess.run([args.lupdate, "-silent", "-no-obsolete", *args.sources, "-ts", reference],
                                capture_output=True, text=True)
        if result.returncode != 0 or not os.path.exists(reference):
            print("lupdate failed:\n" + result.stdout + result.stderr, file=sys.stderr)
            return 1
        wanted = set(messages(reference))

    problems = []
    catalogues = sorted(glob.glob(os.path.join(args.catalogues, "norpanel_*.ts")))
    if len(catalogues) != 6:
        problems.append("expected six catalogues, found %d" % len(catalogues))
    for path in catalogues:
        name = os.path.basename(path)
        have = messages(path)
        for key in sorted(wanted):
            kind, text = have.get(key, ("missing", ""))
            if kind in ("missing", "unfinished", "obsolete", "vanished") or not text.strip():
                problems.append("%s: %s / %r is %s" % (name, key[0], key[1], kind if kind else "empty"))
        for key in sorted(set(have) - wanted):
            problems.append("%s: %s / %r is no longer used" % (name, key[0], key[1]))
    if problems:
        print("Unfinished catalogues:\n  " + "\n  ".join(problems), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
