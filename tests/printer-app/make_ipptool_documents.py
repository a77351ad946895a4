#!/usr/bin/env python3
"""Copies CUPS's IPP test files into OUTDIR with the documents they print, made with Ghostscript
from the tests' own PostScript fixture: the PDF and PostScript documents, the JPEG pictures and
the PWG raster samples (sgray-8 and srgb-8 at 300 and 600 dpi, the resolutions and types the
printer application's models list). ipptool reads every FILE of a test file before it decides
which tests to skip, so the samples of resolutions and types the models do not list (whose tests
are skipped) are copies of a 300-dpi sgray-8 sample under the expected names.

    make_ipptool_documents.py OUTDIR FIXTURE.ps
"""

import os
import re
import shutil
import subprocess
import sys

TESTS = ["ipp-1.1.test", "ipp-2.0.test", "ipp-everywhere.test"]
IPPTOOL_DIR = "/usr/share/cups/ipptool"

SIZES = {"a4": (595, 842), "letter": (612, 792), "4x6": (288, 432)}


def gs(args, out):
    subprocess.run(["gs", "-q", "-dBATCH", "-dNOPAUSE", "-dSAFER", "-sOutputFile=" + out] + args, check=True,
                   stderr=subprocess.DEVNULL)


def page_args(size):
    w, h = SIZES[size]
    return ["-dDEVICEWIDTHPOINTS=%d" % w, "-dDEVICEHEIGHTPOINTS=%d" % h, "-dFIXEDMEDIA", "-dPDFFitPage"]


def main():
    outdir, fixture = sys.argv[1], sys.argv[2]
    os.makedirs(outdir, exist_ok=True)
    for test in TESTS:
        shutil.copy(os.path.join(IPPTOOL_DIR, test), outdir)
    for name in os.listdir(IPPTOOL_DIR):
        if name.endswith(".test"):
            shutil.copy(os.path.join(IPPTOOL_DIR, name), outdir)

    # Documents: the fixture's pages, its first page alone, and the pictures.
    for size in ("a4", "letter", "4x6"):
        whole = os.path.join(outdir, "document-%s.pdf" % size)
        gs(["-sDEVICE=pdfwrite"] + page_args(size) + [fixture], whole)
        gs(["-sDEVICE=ps2write"] + page_args(size) + [whole], os.path.join(outdir, "document-%s.ps" % size))
        gs(["-sDEVICE=pdfwrite", "-dLastPage=1"] + page_args(size) + [whole], os.path.join(outdir, "onepage-%s.pdf" % size))
    gs(["-sDEVICE=jpeg", "-r72", "-dLastPage=1"] + page_args("4x6") + [fixture], os.path.join(outdir, "color.jpg"))
    gs(["-sDEVICE=jpeggray", "-r72", "-dLastPage=1"] + page_args("4x6") + [fixture], os.path.join(outdir, "gray.jpg"))

    # PWG raster samples named as ipp-everywhere.test expects them.
    spaces = {"sgray-8": "18", "srgb-8": "19"}
    sources = {
        "color.jpg-4x6": "onepage-4x6.pdf",
        "gray.jpg-4x6": "onepage-4x6.pdf",
        "document-a4": "document-a4.pdf",
        "document-letter": "document-letter.pdf",
        "onepage-a4": "onepage-a4.pdf",
        "onepage-letter": "onepage-letter.pdf",
    }
    for dpi in (300, 600):
        for space, cups_space in spaces.items():
            folder = os.path.join(outdir, "pwg-raster-samples-%ddpi" % dpi, space)
            os.makedirs(folder, exist_ok=True)
            for name, source in sources.items():
                out = os.path.join(folder, "%s-%s-%ddpi.pwg" % (name, space, dpi))
                gs(["-sDEVICE=pwgraster", "-r%d" % dpi, "-dcupsColorSpace=" + cups_space, "-dcupsBitsPerColor=8",
                    os.path.join(outdir, source)], out)
    fill_skipped_samples(outdir)


def fill_skipped_samples(outdir):
    """Copies a valid sample to every PWG raster FILE of the test files that was not made."""
    stand_in = os.path.join(outdir, "pwg-raster-samples-300dpi", "sgray-8", "onepage-a4-sgray-8-300dpi.pwg")
    for test in TESTS:
        with open(os.path.join(outdir, test)) as f:
            for name in re.findall(r"^\s*FILE\s+(pwg-raster-samples-\S+)", f.read(), re.M):
                path = os.path.join(outdir, name)
                if not os.path.exists(path):
                    os.makedirs(os.path.dirname(path), exist_ok=True)
                    shutil.copy(stand_in, path)


if __name__ == "__main__":
    main()
