#!/usr/bin/env python3
"""Throughput and peak memory of norfilter beside CUPS's pstops and cat, in one run.

Builds a large DSC PostScript document (thousands of pages, tens of MB), lets pstops prepare
it for the colour test printer as CUPS would, then times, on that same input:
  cat        prepared document -> /dev/null   (the floor: reading and writing the bytes)
  pstops     raw document -> prepared document (CUPS's own PostScript filter)
  norfilter  prepared document -> printer job  (this project's filter)
Each is run several times; the best wall time counts. Peak memory (maximum resident set) is
reported by GNU time for each child. norfilter is also run on a document a fifth of the size,
to show whether its memory grows with the document.

Usage: ps_filter_bench.py BUILD_DIR [--pages N] [--runs N]
"""
import argparse
import os
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PPD = os.path.join(ROOT, "tests", "fixtures", "ppd", "norvik-c400-ps.ppd")
PSTOPS = "/usr/lib/cups/filter/pstops"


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


def run_once(argv, stdin_path, stdout_path, env, argv0=None):
    """Runs one child under GNU time; returns (seconds, peak resident KB).

    GNU time forks a small process of its own to exec the program, so the peak it reports is
    the program's, not that of this Python interpreter."""
    report = stdout_path + ".time"
    # Every program is started the same way; exec -a gives a filter the queue name as argv[0],
    # as the scheduler does.
    cmd = ["/usr/bin/time", "-f", "%e %M", "-o", report,
           "/bin/bash", "-c", 'exec -a "$0" "$@"', argv0 or argv[0]] + argv
    with open(stdin_path, "rb") as inp, open(stdout_path, "wb") as out:
        start = time.perf_counter()
        result = subprocess.run(cmd, stdin=inp, stdout=out, stderr=subprocess.DEVNULL, env=env)
        elapsed = time.perf_counter() - start
    if result.returncode != 0:
        sys.exit(f"{argv[0]} failed with status {result.returncode}")
    with open(report) as f:
        peak_kb = int(f.read().split()[-1])
    return elapsed, peak_kb


def best_of(runs, *args, **kwargs):
    results = [run_once(*args, **kwargs) for _ in range(runs)]
    return min(r[0] for r in results), max(r[1] for r in results)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir")
    parser.add_argument("--pages", type=int, default=10000)
    parser.add_argument("--runs", type=int, default=3)
    opts = parser.parse_args()
    norfilter = os.path.join(os.path.abspath(opts.build_dir), "filters", "ps", "norfilter")

    with tempfile.TemporaryDirectory(prefix="norvik-bench-") as tmp:
        env = dict(os.environ)
        env.update({"PPD": PPD, "CUPS_SERVER": os.path.join(tmp, "no-scheduler.sock"), "TMPDIR": tmp})
        job = ["1", "bench", "Benchmark", "1", "Duplex=DuplexNoTumble"]

        sizes = {}
        for pages in (opts.pages // 5, opts.pages):
            raw = os.path.join(tmp, f"raw-{pages}.ps")
            prepared = os.path.join(tmp, f"prepared-{pages}.ps")
            make_document(raw, pages)
            run_once([PSTOPS] + job, raw, prepared, env)
            sizes[pages] = (raw, prepared)

        raw, prepared = sizes[opts.pages]
        out = os.path.join(tmp, "out")
        cat_t, cat_m = best_of(opts.runs, ["/bin/cat"], prepared, out, env)
        pstops_t, pstops_m = best_of(opts.runs, [PSTOPS] + job, raw, out, env)
        nf_t, nf_m = best_of(opts.runs, [norfilter] + job, prepared, out, env, argv0="BenchPrinter")
        small_t, small_m = best_of(opts.runs, [norfilter] + job, sizes[opts.pages // 5][1], out, env, argv0="BenchPrinter")

        mb = os.path.getsize(prepared) / 1e6
        print(f"document: {opts.pages} pages, {mb:.1f} MB prepared; best of {opts.runs} runs")
        print(f"{'program':<12}{'seconds':>10}{'MB/s':>10}{'peak KB':>10}")
        for name, t, m in (("cat", cat_t, cat_m), ("pstops", pstops_t, pstops_m), ("norfilter", nf_t, nf_m)):
            print(f"{name:<12}{t:>10.3f}{mb / t:>10.1f}{m:>10}")
        print(f"norfilter / pstops time:  {nf_t / pstops_t:.3f}  (target: at most 0.5)")
        print(f"norfilter / cat time:     {nf_t / cat_t:.3f}")
        print(f"norfilter peak memory, {opts.pages} vs {opts.pages // 5} pages: {nf_m} KB vs {small_m} KB "
              f"(ratio {nf_m / small_m:.3f}; target: no growth with the document)")


if __name__ == "__main__":
    main()
