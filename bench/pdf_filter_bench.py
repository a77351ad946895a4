#!/usr/bin/env python3
"""Time and peak memory of norfilter_pdf beside cat on a large PDF, in one run.

Builds a valid PDF of about 100 MB (many pages, each with a large uncompressed content
stream, and a correct cross-reference table), then times, on that same input:
  cat            PDF -> output   (the floor: reading and writing the bytes)
  norfilter_pdf  PDF -> output   (PJL header, the PDF unchanged, end of job)
both reading the PDF on standard input, in two set-ups:
  into a pipe    standard output is a pipe that `cat` drains, as CUPS runs a filter for a
                 printer (its output goes to the next filter or the backend through a pipe);
  into a file    standard output is a file on disk, as CUPS runs the last filter for a file:
                 device (allowed only with FileDevice on); the output is checked to hold the
                 PDF unchanged. Behind the header the PDF's bytes no longer sit at the same
                 place in their pages as in the input; the filter sizes its reads so that
                 its writes after the first cover whole blocks of the output file.
cat and the filter run in turn, round after round, so that a change in the machine's load
weighs on both alike; the best wall time of each counts. Peak memory (maximum resident set)
is reported by GNU time for each child. Both are also run on a PDF a fifth of the size: the
filter's memory must not grow with the document, and the difference between the two sizes
gives the time per byte apart from the fixed start-up.

Usage: pdf_filter_bench.py BUILD_DIR [--megabytes N] [--runs N]
"""
import argparse
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from timing import side_by_side  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PPD = os.path.join(ROOT, "tests", "fixtures", "ppd", "norvik-c400-pdf.ppd")
PAGE_STREAM = 50_000  # bytes of drawing operators per page


def make_pdf(path, megabytes):
    """Writes a PDF of about `megabytes` MB: text and rectangles on many A4 pages."""
    pages = max(1, megabytes * 1_000_000 // PAGE_STREAM)
    ops = []
    i = 0
    while sum(len(o) for o in ops) < PAGE_STREAM:
        y = 800 - (i % 60) * 13
        ops.append(f"BT /F1 9 Tf 40 {y} Td (Line {i}: the quick brown fox jumps over the lazy dog) Tj ET\n"
                   f"0.{i % 10} 0.4 0.8 rg {400 + i % 100} {y} 20 8 re f\n")
        i += 1
    content = "".join(ops).encode()

    offsets = []
    with open(path, "wb") as f:
        def obj(number, body):
            offsets.append((number, f.tell()))
            f.write(b"%d 0 obj\n" % number + body + b"\nendobj\n")

        f.write(b"%PDF-1.4\n%\xe2\xe3\xcf\xd3\n")
        # 1 catalog, 2 page tree, 3 font, then a page and its content per page.
        kids = b" ".join(b"%d 0 R" % (4 + 2 * p) for p in range(pages))
        obj(1, b"<< /Type /Catalog /Pages 2 0 R >>")
        obj(2, b"<< /Type /Pages /Count %d /Kids [%s] >>" % (pages, kids))
        obj(3, b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>")
        for p in range(pages):
            page, stream = 4 + 2 * p, 5 + 2 * p
            obj(page, b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] "
                      b"/Resources << /Font << /F1 3 0 R >> >> /Contents %d 0 R >>" % stream)
            obj(stream, b"<< /Length %d >>\nstream\n" % len(content) + content + b"\nendstream")
        xref = f.tell()
        count = 4 + 2 * pages - 1
        f.write(b"xref\n0 %d\n0000000000 65535 f \n" % (count + 1))
        for _, offset in sorted(offsets):
            f.write(b"%010d 00000 n \n" % offset)
        f.write(b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (count + 1, xref))
    return pages


def holds_pdf_unchanged(job_path, pdf_path):
    """True when the printer job holds the PDF byte for byte right after the header."""
    marker = b"@PJL ENTER LANGUAGE=PDF\n"
    size = os.path.getsize(pdf_path)
    with open(job_path, "rb") as job, open(pdf_path, "rb") as pdf:
        head = job.read(16384)
        at = head.find(marker)
        if at < 0:
            return False
        job.seek(at + len(marker))
        while size > 0:
            want = min(size, 1 << 20)
            if job.read(want) != pdf.read(want):
                return False
            size -= want
        return job.read(64) == b"\x1b%-12345X@PJL\n@PJL EOJ\n\x1b%-12345X"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir")
    parser.add_argument("--megabytes", type=int, default=100)
    parser.add_argument("--runs", type=int, default=5)
    opts = parser.parse_args()
    filt = os.path.join(os.path.abspath(opts.build_dir), "filters", "pdf", "norfilter_pdf")
    if not os.access(filt, os.X_OK):
        sys.exit(f"no filter at {filt}: build first (scripts/test.sh)")

    with tempfile.TemporaryDirectory(prefix="norvik-pdfbench-") as tmp:
        env = dict(os.environ)
        env.update({"PPD": PPD, "CUPS_SERVER": os.path.join(tmp, "no-scheduler.sock"), "TMPDIR": tmp})
        job = ["1", "bench", "Benchmark", "1", "Duplex=DuplexNoTumble Stpl=Front"]

        big, small = os.path.join(tmp, "big.pdf"), os.path.join(tmp, "small.pdf")
        pages = make_pdf(big, opts.megabytes)
        make_pdf(small, max(1, opts.megabytes // 5))

        out = os.path.join(tmp, "out")
        def cat(pdf, **kwargs):
            return (["/bin/cat"], pdf, out, env), kwargs

        def ours(pdf, **kwargs):
            return ([filt] + job, pdf, out, env), dict(kwargs, argv0="BenchPrinter")

        # Each pair runs side by side, cat and the filter in turn; the filter writes last.
        (pipe_cat_t, pipe_cat_m), (pipe_pdf_t, pipe_pdf_m) = side_by_side(
            opts.runs, cat(big, into_pipe=True), ours(big, into_pipe=True))
        (cat_t, cat_m), (pdf_t, pdf_m) = side_by_side(opts.runs, cat(big), ours(big))
        if not holds_pdf_unchanged(out, big):
            sys.exit("norfilter_pdf's output does not hold the PDF unchanged")
        (small_cat_t, _), (small_t, small_m) = side_by_side(opts.runs, cat(small), ours(small))

        mb = os.path.getsize(big) / 1e6
        print(f"document: {pages} pages, {mb:.1f} MB PDF; best of {opts.runs} runs")
        for title, rows, ratio in (
                ("output into a pipe drained by the next stage, as CUPS runs a filter",
                 (("cat", pipe_cat_t, pipe_cat_m), ("norfilter_pdf", pipe_pdf_t, pipe_pdf_m)), pipe_pdf_t / pipe_cat_t),
                ("output into a file",
                 (("cat", cat_t, cat_m), ("norfilter_pdf", pdf_t, pdf_m)), pdf_t / cat_t)):
            print(title)
            print(f"  {'program':<15}{'seconds':>10}{'MB/s':>10}{'peak KB':>10}")
            for name, t, m in rows:
                print(f"  {name:<15}{t:>10.3f}{mb / t:>10.1f}{m:>10}")
            print(f"  norfilter_pdf / cat time:   {ratio:.3f}  (target: at most 1.5)")
        # The time each program adds for the extra four fifths of the document: the cost of
        # the bytes themselves, without the start-up (libcups loads some thirty libraries).
        extra = (pdf_t - small_t) / max(cat_t - small_cat_t, 1e-6)
        print(f"per byte into a file, {mb:.0f} MB less {os.path.getsize(small) / 1e6:.0f} MB: norfilter_pdf / cat time "
              f"{extra:.3f}; start-up and header, from the small PDF: {small_t - small_cat_t:+.3f} s beside cat")
        print(f"norfilter_pdf peak memory, {mb:.0f} MB vs {os.path.getsize(small) / 1e6:.0f} MB PDF: "
              f"{pdf_m} KB vs {small_m} KB (ratio {pdf_m / small_m:.3f}; target: no growth with the input)")

if __name__ == "__main__":
    main()
