#!/usr/bin/env python3
"""Writes the PPD compiler source (norvik.drv) of the Norvik printer models.

The option definitions are the ones of the test PPDs (tests/fixtures/ppd/make_ppds.py), so the
installed models and the models the tests use carry the same options, attributes and filter
lines. CUPS's ppdc compiles the result into one PPD per model at build time.

    python3 make_drv.py OUTPUT.drv
"""

import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURES = os.path.join(HERE, "..", "..", "tests", "fixtures", "ppd", "make_ppds.py")

spec = importlib.util.spec_from_file_location("make_ppds", FIXTURES)
ppds = importlib.util.module_from_spec(spec)
spec.loader.exec_module(ppds)
translations = ppds.translations

# The installed family: a colour and a monochrome device, each on the three print paths.
FAMILY = [
    dict(model="C400 MFP", color=True, pc="NVC4"),
    dict(model="M300 MFP", color=False, pc="NVM3"),
]
PATHS = [("ps", "PS"), ("raster", "Raster"), ("pdf", "PDF")]


def quote(text):
    """A .drv string: backslashes and double quotes are escaped; line breaks stay."""
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def code_text(code):
    return "\n".join(code) if isinstance(code, list) else code


def emit_option(out, o, path, installable=False):
    jcl = o.get("jcl", False)
    section = "JCLSetup" if jcl else o.get("section", "AnySetup")
    order = o.get("order", 10)
    out.append("    Option %s %s %s %d" % (quote("%s/%s" % (o["key"], o["text"])), o["ui"], section, order))
    for name, text, code in o["choices"]:
        code = "" if installable else code_text(ppds.code_for_path(path, code, jcl))
        mark = "*" if name == o["default"] else ""
        out.append("      %sChoice %s %s" % (mark, quote("%s/%s" % (name, text)), quote(code)))
    custom = o.get("custom")
    if custom:
        code = code_text(custom["code"])
        if path == "raster":
            code = " ".join(["pop"] * len(custom["params"]))
        out.append("    Attribute %s %s %s" % (quote("Custom" + o["key"]), quote("True/" + custom["text"]), quote(code)))
        for pname, ptext, porder, ptype, pmin, pmax in custom["params"]:
            out.append("    Attribute %s %s %s" % (quote("ParamCustom" + o["key"]), quote("%s/%s" % (pname, ptext)),
                                                 quote("%d %s %s %s" % (porder, ptype, pmin, pmax))))


def emit_model(out, family, path, label):
    m = dict(model=family["model"], color=family["color"], path=path)
    nick = "Norvik %s %s" % (family["model"], label)
    out.append("  {")
    out.append("    ModelName %s" % quote("%s %s" % (family["model"], label)))
    out.append("    PCFileName %s" % quote(("%s%s.ppd" % (family["pc"], label[:3].upper())).lower()))
    out.append("    Attribute NickName \"\" %s" % quote(nick))
    out.append("    Attribute ShortNickName \"\" %s" % quote(nick))
    out.append("    Attribute Product \"\" %s" % quote("(Norvik %s)" % family["model"]))
    out.append("    Attribute 1284DeviceID \"\" %s" % quote(
        "MFG:Norvik;CMD:PJL,POSTSCRIPT,PCLXL;MDL:%s;CLS:PRINTER;" % family["model"]))
    out.append("    ColorDevice %s" % ("Yes" if family["color"] else "No"))
    out.append("    Throughput %d" % (40 if family["color"] else 35))
    out.append("    Filter %s" % quote(ppds.FILTER_LINES[path].split('"')[1]))
    for name, value in (("SupportsColor", "True" if family["color"] else "False"), ("SupportsDuplex", "True"),
                        ("SupportsStaple", "True"), ("SupportsPunch", "True"), ("SupportsFold", "True"),
                        ("SupportsBooklet", "True"), ("SupportsWatermark", "True"),
                        ("SupportsJobStorage", "True"), ("SupportsJobAccounting", "True")):
        out.append("    Attribute %s \"\" %s" % (name, value))
    for name, value in ppds.job_attributes(m):
        out.append("    Attribute %s \"\" %s" % (name, value))
    out.append("    Attribute DefaultColorSpace \"\" %s" % ("CMYK" if family["color"] else "Gray"))
    out.append("    Attribute JCLBegin \"\" \"<1B>%-12345X@PJL<0A>\"")
    out.append("    Attribute JCLToPSInterpreter \"\" \"@PJL ENTER LANGUAGE=POSTSCRIPT<0A>\"")
    out.append("    Attribute JCLEnd \"\" \"<1B>%-12345X@PJL EOJ<0A><1B>%-12345X\"")
    out.append("    Attribute cupsUIConstraints booklet \"*KCBooklet *Duplex None\"")
    out.append("    Attribute cupsUIResolver booklet \"*Duplex DuplexTumble\"")

    # Media: the sizes with their margins; any size within the limits.
    out.append("    HWMargins %d %d %d %d" % ((ppds.MARGIN,) * 4))
    out.append("    VariablePaperSize Yes")
    out.append("    MinSize 210 297")
    out.append("    MaxSize %d %d" % (ppds.MAX_WIDTH, ppds.MAX_HEIGHT))
    for name, text, w, h in ppds.SIZES:
        code = ppds.spd(["/PageSize [%d %d]" % (w, h), "/ImagingBBox null"])
        mark = "*" if name == "A4" else ""
        out.append("    %sCustomMedia %s %d %d %d %d %d %d %s %s" % (
            mark, quote("%s/%s" % (name, text)), w, h, ppds.MARGIN, ppds.MARGIN, ppds.MARGIN, ppds.MARGIN,
            quote(code), quote(code)))

    out.append("    Group \"InstallableOptions/Installed Options\"")
    for o in ppds.installable_options(m):
        emit_option(out, o, path, installable=True)
    for group, text, options in ppds.option_groups(m):
        if not options:
            continue
        out.append("    Group %s" % quote("%s/%s" % (group, text)))
        for o in options:
            if o["key"] in ("PageSize", "PageRegion"):
                continue  # made from the media above
            emit_option(out, o, path)
    # ppdc writes each constraint in both directions itself.
    seen = set()
    for a, b in ppds.constraints(m):
        if (b, a) in seen:
            continue
        seen.add((a, b))
        out.append("    UIConstraints %s" % quote("%s %s" % (a, b)))
    out.append("  }")


def catalogue_texts():
    """Every text of every model that a catalogue must translate."""
    texts = {"Installed Options"}
    for family in FAMILY:
        for path, _label in PATHS:
            m = dict(model=family["model"], color=family["color"], path=path)
            for group, text, options in [("InstallableOptions", "Installed Options", ppds.installable_options(m))] + \
                    ppds.option_groups(m):
                texts.add(text)
                for o in options:
                    texts.add(o["text"])
                    if o["key"] not in ("PageSize", "PageRegion"):
                        texts.update(c[1] for c in o["choices"])
                    if o.get("custom"):
                        texts.add(o["custom"]["text"])
                        texts.update(p[1] for p in o["custom"]["params"])
    return sorted(texts)


def size_texts():
    return sorted({t for _n, t, _w, _h in ppds.SIZES})


def po_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def write_catalogues(directory):
    """One message catalogue per language of the panel, next to the .drv file that names it."""
    for lang in translations.LANGUAGES:
        lines = ['msgid ""', 'msgstr ""', '"Content-Type: text/plain; charset=UTF-8\\n"', ""]
        pairs = [(t, translations.translate(t, lang)) for t in catalogue_texts()]
        pairs += [(t, translations.translate_size(t, lang)) for t in size_texts() if t not in catalogue_texts()]
        for text, translated in pairs:
            lines += ["msgid %s" % po_string(text), "msgstr %s" % po_string(translated), ""]
        with open(os.path.join(directory, "norvik-%s.po" % lang), "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(lines))


def build():
    out = [
        "// Norvik printer models, generated by packaging/ppd/make_drv.py; edit that script or",
        "// tests/fixtures/ppd/make_ppds.py, not this file.",
        "#include <font.defs>",
        "#include <media.defs>",
    ] + ['#po %s "norvik-%s.po"' % (lang, lang) for lang in translations.LANGUAGES] + [
        "Manufacturer \"Norvik\"",
        "Version 5.0",
        "DriverType ps",
        "ManualCopies No",
        "Font *",
        "Attribute LanguageLevel \"\" \"3\"",
        "Attribute PSVersion \"\" \"(3010.000) 0\"",
        "Attribute TTRasterizer \"\" Type42",
        "Attribute LandscapeOrientation \"\" Plus90",
        "Attribute FileSystem \"\" False",
        "{",
    ]
    for family in FAMILY:
        for path, label in PATHS:
            emit_model(out, family, path, label)
    out.append("}")
    return "\n".join(out) + "\n"


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    with open(argv[1], "w", encoding="ascii", newline="\n") as f:
        f.write(build())
    write_catalogues(os.path.dirname(os.path.abspath(argv[1])))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
