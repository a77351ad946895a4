#!/usr/bin/env python3
"""Copies a PPD without its translation strings (*ll.Keyword lines and *cupsLanguages).

    strip_translations.py IN.ppd OUT.ppd

The filters never read the translations, so the whole-filter fuzz targets parse this copy,
in a fraction of the time the full model takes.
"""
import re
import sys

TRANSLATION = re.compile(r"^\*[a-z]{2}(_[A-Z]{2})?\.")


def main(argv):
    src, dst = argv[1], argv[2]
    out = []
    with open(src, encoding="latin-1") as f:
        lines = f.read().split("\n")
    skipping_value = False
    for line in lines:
        if skipping_value:
            # A quoted value over several lines ends at the line with the closing quote.
            if line.count('"') % 2 == 1:
                skipping_value = False
            continue
        if TRANSLATION.match(line) or line.startswith("*cupsLanguages:"):
            skipping_value = line.count('"') % 2 == 1
            continue
        out.append(line)
    with open(dst, "w", encoding="latin-1", newline="\n") as f:
        f.write("\n".join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
