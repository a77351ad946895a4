#!/usr/bin/env python3
"""Throughput and peak memory of norfilter beside CUPS's pstops and cat, in one run.

Two documents, each prepared by pstops for the colour test printer as CUPS would:
  - "long lines": a generated DSC document, thousands of pages of text and a rectangle;
  - "short lines": a long text made into PDF by CUPS's texttopdf and into PostScript by
    poppler's pdftops, which writes lines of a few bytes each (the common case for PDF jobs).
On each, it times:
  cat        prepared document -> /dev/null   (the floor: reading and writing the bytes)
  pstops     raw document -> prepared document (CUPS's own PostScript filter)
  norfilter  prepared document -> printer job  (this project's filter)
and norfilter again with a watermark switched on, and with ten inserted sheets (which sends
the pages through the page stream). All of them run in turn, round after round, so that a
change in the machine's load weighs on each alike; the best wall time of each counts. Peak
memory (maximum resident set) is reported by GNU time for each child. norfilter is also run on a document a fifth of the size,
to show whether its memory grows with the document.

Last, a one-page job: pstops on the raw page and norfilter on its prepared form, in turn, round
after round (medians), where start-up decides.

Usage: ps_filter_bench.py BUILD_DIR [--pages N] [--text-pages N] [--runs N] [--small-runs N]
"""
import argparse
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from timing import best_of, run_once, side_by_side  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PPD = os.path.join(ROOT, "tests", "fixtures", "ppd", "norvik-c400-ps.ppd")
PSTOPS = "/usr/lib/cups/filter/pstops"
TEXTTOPDF = "/usr/lib/cups/filter/texttopdf"
PDFTOPS = "/usr/bin/pdftops"


def make_document(path, pages):
    """A DSC document whose pages carry text and a filled rectangle, about 7 KB each."""
    body_lines = "".join(
        f"72 {700 - 12 * i} moveto (Line {i} of the page: the quick brown fox jumps over the lazy dog 0123456789) show\n"
        for i in range(50))
    with open(path, "w") as f:
        f.write("%!PS-Adobe-3.0\n%%Title: bench\n%%Creator: bench\n%%Pages: (atend)\n%%EndComments\n")
        f.write("%%BeginProlog\n/F { /Helvetica findfont exch scalefont setfont } bind def\n%%EndProlog\n")
        f.write("%%BeginSetup\n10 F\n%%EndSetup\n")
        for p in range(1, pages + 1):
            f.write(f"%%Page: {p} {p}\n0.2 0.4 0.8 setrgbcolor 72 720 200 50 rectfill 0 setgray\n")
            f.write(body_lines)
            f.write("showpage\n")
        f.write(f"%%Trailer\n%%Pages: {pages}\n%%EOF\n")


def make_short_line_document(tmp, pages, env):
    """A long text through texttopdf and pdftops: the raw PostScript of a PDF job."""
    words = "the quick brown fox jumps over lazy dog printer office report quarterly budget meeting".split()
    text = os.path.join(tmp, "long.txt")
    with open(text, "w") as f:
        for i in range(60 * pages):
            f.write(" ".join(words[(i * 7 + k * 3) % len(words)] for k in range(11)) + f" {i}\n")
    pdf = os.path.join(tmp, "long.pdf")
    with open(pdf, "wb") as out:
        subprocess.run([TEXTTOPDF, "1", "bench", "Benchmark", "1", "", text], stdout=out,
                       stderr=subprocess.DEVNULL, env=dict(env, CONTENT_TYPE="text/plain"), check=True)
    raw = os.path.join(tmp, "short-raw.ps")
    subprocess.run([PDFTOPS, "-level2", pdf, raw], check=True)
    os.unlink(pdf)
    return raw


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir")
    parser.add_argument("--pages", type=int, default=10000)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--text-pages", type=int, default=2000)
    parser.add_argument("--small-runs", type=int, default=41)
    opts = parser.parse_args()
    norfilter = os.path.join(os.path.abspath(opts.build_dir), "filters", "ps", "norfilter")

    with tempfile.TemporaryDirectory(prefix="norvik-bench-") as tmp:
        env = dict(os.environ)
        env.update({"PPD": PPD, "CUPS_SERVER": os.path.join(tmp, "no-scheduler.sock"), "TMPDIR": tmp})
        job = ["1", "bench", "Benchmark", "1", "Duplex=DuplexNoTumble"]
        # The same job with a watermark, and with inserted sheets before ten pages spread over
        # the document up to near its end (so the whole document passes through the page stream).
        def variants(pages):
            listed = ",".join(str(max(2, pages * k // 10)) for k in range(1, 10)) + f",{pages - 1}"
            return [
                ("+watermark", ["1", "bench", "Benchmark", "1", "Duplex=DuplexNoTumble Wren=True"]),
                ("+inserts", ["1", "bench", "Benchmark", "1",
                              f"Duplex=DuplexNoTumble Pins=On KmPageinsertValue=0 KmPageinsertNums={listed}"]),
            ]
        out = os.path.join(tmp, "out")

        def prepare(raw, name):
            prepared = os.path.join(tmp, f"prepared-{name}.ps")
            run_once([PSTOPS] + job, raw, prepared, env)
            return prepared

        def measure(name, raw, prepared, pages):
            mb = os.path.getsize(prepared) / 1e6
            # All programs run in turn, round after round, so that a change in the machine's load
            # weighs on each alike.
            ours = [(("",), job)] + [((label,), args) for label, args in variants(pages)]
            (cat_t, cat_m), (pstops_t, pstops_m), *mine = side_by_side(
                opts.runs, ((["/bin/cat"], prepared, out, env), {}), (([PSTOPS] + job, raw, out, env), {}),
                *[(([norfilter] + args, prepared, out, env), {"argv0": "BenchPrinter"}) for _, args in ours])
            (nf_t, nf_m), extra = mine[0], [label + result for (label, _), result in zip(ours[1:], mine[1:])]
            print(f"\n{name}: {mb:.1f} MB prepared, {os.path.getsize(prepared) / sum(1 for _ in open(prepared, 'rb')):.1f} "
                  f"bytes per line; best of {opts.runs} runs")
            print(f"{'program':<22}{'seconds':>10}{'MB/s':>10}{'peak KB':>10}")
            rows = [("cat", cat_t, cat_m), ("pstops", pstops_t, pstops_m), ("norfilter", nf_t, nf_m)]
            rows += [("norfilter" + label, t, m) for label, t, m in extra]
            for prog, t, m in rows:
                print(f"{prog:<22}{t:>10.3f}{mb / t:>10.1f}{m:>10}")
            for prog, t, _ in rows[2:]:
                print(f"{prog + ' / pstops time:':<36}{t / pstops_t:.3f}  (target: at most 0.25)")
                print(f"{prog + ' / cat time:':<36}{t / cat_t:.3f}  (target: at most 4)")
            return {prog: m for prog, _, m in rows[2:]}

        # Long lines, at two sizes to show whether memory grows with the document.
        small_raw = os.path.join(tmp, "raw-small.ps")
        make_document(small_raw, opts.pages // 5)
        small_prepared = prepare(small_raw, "small")
        raw = os.path.join(tmp, "raw.ps")
        make_document(raw, opts.pages)
        peaks = measure(f"long lines, {opts.pages} pages", raw, prepare(raw, "long"), opts.pages)
        for label, args in [("", job)] + variants(opts.pages // 5):
            _, small_m = best_of(opts.runs, [norfilter] + args, small_prepared, out, env, argv0="BenchPrinter")
            nf_m = peaks["norfilter" + label]
            print(f"norfilter{label} peak memory, {opts.pages} vs {opts.pages // 5} pages: {nf_m} KB vs {small_m} KB "
                  f"(ratio {nf_m / small_m:.3f}; target: no growth with the document)")
        for path in (small_raw, small_prepared, raw):
            os.unlink(path)

        short_raw = make_short_line_document(tmp, opts.text_pages, env)
        measure(f"short lines, {opts.text_pages} pages of text", short_raw, prepare(short_raw, "short"), opts.text_pages)

        one_raw = os.path.join(tmp, "raw-one.ps")
        make_document(one_raw, 1)
        one_prepared = prepare(one_raw, "one")
        times = ([], [])
        for _ in range(opts.small_runs):
            times[0].append(run_once([PSTOPS] + job, one_raw, out, env)[0])
            times[1].append(run_once([norfilter] + job, one_prepared, out, env, argv0="BenchPrinter")[0])
        pstops_one, ours_one = (sorted(t)[len(t) // 2] for t in times)
        print(f"\none-page job, median of {opts.small_runs} in turn: pstops {pstops_one * 1000:.1f} ms, "
              f"norfilter {ours_one * 1000:.1f} ms, ratio {ours_one / pstops_one:.2f} (target: at most 1)")


if __name__ == "__main__":
    main()
