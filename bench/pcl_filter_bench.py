#!/usr/bin/env python3
"""Throughput and peak memory of norfilter_pcl beside CUPS's rastertohp and HPLIP's hpcups, in one run.

Makes a multi-page text document, lets CUPS's own filters (cupsfilter: pstops and gstoraster)
turn it into 600 dpi raster for the raster test PPD, then times, on that same raster:
  cat            raster -> /dev/null        (the floor: reading and writing the bytes)
  rastertohp     1-bit raster -> PCL        (CUPS's HP LaserJet driver)
  hpcups         1-bit raster -> PCL        (HPLIP's driver, for a LaserJet 1015 PPD made by ppdc)
  norfilter_pcl  1-bit raster -> PCL        (this project's filter)
  norfilter_pcl  8-bit grey raster -> PCL   (dithered by the filter: text pages, and dense pages
                                            of full-page grey gradients, as photos and shaded slides)
  rastertohp and norfilter_pcl on a one-page 1-bit job, in turn, where start-up decides
Each is run several times; the best wall time counts. Peak memory (maximum resident set) comes
from GNU time. norfilter_pcl is also run on a quarter of the pages, to show whether its memory
grows with the page count.

Usage: pcl_filter_bench.py BUILD_DIR [--pages N] [--grey-pages N] [--dense-pages N] [--runs N] [--small-runs N]
"""
import argparse
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from timing import best_of, run_once  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PPD = os.path.join(ROOT, "tests", "fixtures", "ppd", "norvik-c400-ras.ppd")
RASTERTOHP = "/usr/lib/cups/filter/rastertohp"
HPCUPS = "/usr/lib/cups/filter/hpcups"
HPCUPS_DRV = "/usr/share/cups/drv/hpcups.drv"
HPCUPS_MODEL = "hp-laserjet_1015.ppd"


def make_document(path, pages):
    """A DSC document of A4 pages full of text, with a grey box on each page."""
    lines = "".join(
        f"60 {780 - 13 * i} moveto (Line {i}: the quick brown fox jumps over the lazy dog 0123456789 ABCDEFGHIJ) show\n"
        for i in range(55))
    with open(path, "w") as f:
        f.write("%!PS-Adobe-3.0\n%%Title: bench\n%%Pages: (atend)\n%%EndComments\n")
        f.write("%%BeginSetup\n/Helvetica findfont 10 scalefont setfont\n%%EndSetup\n")
        for p in range(1, pages + 1):
            f.write(f"%%Page: {p} {p}\n0.7 setgray 60 40 200 30 rectfill 0 setgray\n{lines}showpage\n")
        f.write(f"%%Trailer\n%%Pages: {pages}\n%%EOF\n")


def make_dense_document(path, pages):
    """A DSC document of A4 pages covered edge to edge with grey gradients: every pixel of the
    raster carries ink and error, nothing is white."""
    with open(path, "w") as f:
        f.write("%!PS-Adobe-3.0\n%%Title: dense\n%%Pages: (atend)\n%%EndComments\n")
        for p in range(1, pages + 1):
            if p % 2:
                page = "0 1 842 { dup 842 div 0.9 mul 0.05 add setgray 0 exch 595 1.2 rectfill } for\n"
            else:
                page = "0 1 595 { dup 595 div 0.9 mul 0.05 add setgray 0 1.2 842 rectfill } for\n"
            f.write(f"%%Page: {p} {p}\n{page}showpage\n")
        f.write(f"%%Trailer\n%%Pages: {pages}\n%%EOF\n")


def median_pair(runs, first, second):
    """Median times of two programs run in turn, `runs` rounds: (first, second)."""
    times = ([], [])
    for _ in range(runs):
        for done, (args, kwargs) in zip(times, (first, second)):
            done.append(run_once(*args, **kwargs)[0])
    return tuple(sorted(t)[len(t) // 2] for t in times)


def make_raster(document, path, options):
    argv = ["/usr/sbin/cupsfilter", "-p", PPD, "-m", "application/vnd.cups-raster"]
    for o in options:
        argv += ["-o", o]
    with open(path, "wb") as out:
        subprocess.run(argv + [document], stdout=out, stderr=subprocess.DEVNULL, check=True)


def cut_raster(source, path, pages):
    """The first `pages` pages of an unencoded (version 3) raster file."""
    import struct
    with open(source, "rb") as f:
        data = f.read()
    at, count = 4, 0
    while at < len(data) and count < pages:
        bytes_per_line, height = struct.unpack_from("=I", data, at + 256 + 34 * 4)[0], struct.unpack_from("=I", data, at + 256 + 30 * 4)[0]
        at += 1796 + bytes_per_line * height
        count += 1
    with open(path, "wb") as f:
        f.write(data[:at])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir")
    parser.add_argument("--pages", type=int, default=40)
    parser.add_argument("--grey-pages", type=int, default=12)
    parser.add_argument("--dense-pages", type=int, default=6)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--small-runs", type=int, default=41)
    args = parser.parse_args()
    filt = os.path.join(os.path.abspath(args.build_dir), "filters", "pcl", "norfilter_pcl")
    for program in (filt, RASTERTOHP, HPCUPS, HPCUPS_DRV):
        if not os.path.exists(program):
            sys.exit(f"missing {program} (build first; peers come from cups-filters and printer-driver-hpcups)")

    with tempfile.TemporaryDirectory(prefix="pcl-bench-") as tmp:
        doc = os.path.join(tmp, "doc.ps")
        make_document(doc, args.pages)
        mono = os.path.join(tmp, "mono.ras")
        grey = os.path.join(tmp, "grey.ras")
        quarter = os.path.join(tmp, "quarter.ras")
        make_raster(doc, mono, ["ColorModel=Mono", "Resolution=600dpi", "Compression=PackBits", "PageSize=A4"])
        grey_doc = os.path.join(tmp, "grey.ps")
        make_document(grey_doc, args.grey_pages)
        make_raster(grey_doc, grey, ["ColorModel=Gray", "Resolution=600dpi", "Compression=PackBits", "PageSize=A4"])
        dense_doc = os.path.join(tmp, "dense.ps")
        dense = os.path.join(tmp, "dense.ras")
        make_dense_document(dense_doc, args.dense_pages)
        make_raster(dense_doc, dense, ["ColorModel=Gray", "Resolution=600dpi", "Compression=PackBits", "PageSize=A4"])
        one = os.path.join(tmp, "one.ras")
        cut_raster(mono, one, 1)
        cut_raster(mono, quarter, max(1, args.pages // 4))
        subprocess.run(["ppdc", "-d", os.path.join(tmp, "hp"), HPCUPS_DRV], stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=True)
        hp_ppd = os.path.join(tmp, "hp", HPCUPS_MODEL)

        out = os.path.join(tmp, "out")
        env = dict(os.environ, PPD=PPD, DEVICE_URI="file:/dev/null")
        hp_env = dict(env, PPD=hp_ppd)
        job = ["1", "bench", "bench", "1", ""]
        rows = []
        cat = best_of(args.runs, ["cat"], mono, out, env)
        rows.append(("cat (1-bit raster)", cat, args.pages))
        hp = best_of(args.runs, [RASTERTOHP] + job, mono, out, hp_env, "bench")
        rows.append(("rastertohp 1-bit", hp, args.pages))
        hpc = best_of(args.runs, [HPCUPS] + job, mono, out, hp_env, "bench")
        rows.append(("hpcups 1-bit", hpc, args.pages))
        ours = best_of(args.runs, [filt] + job, mono, out, env, "bench")
        rows.append(("norfilter_pcl 1-bit", ours, args.pages))
        ours_q = best_of(args.runs, [filt] + job, quarter, out, env, "bench")
        rows.append((f"norfilter_pcl 1-bit, {max(1, args.pages // 4)} pages", ours_q, max(1, args.pages // 4)))
        cat_g = best_of(args.runs, ["cat"], grey, out, env)
        rows.append(("cat (8-bit grey raster)", cat_g, args.grey_pages))
        grey_r = best_of(args.runs, [filt] + job, grey, out, env, "bench")
        rows.append(("norfilter_pcl 8-bit grey", grey_r, args.grey_pages))

        dense_r = best_of(args.runs, [filt] + job, dense, out, env, "bench")
        rows.append(("norfilter_pcl 8-bit dense grey", dense_r, args.dense_pages))
        small_hp, small_ours = median_pair(args.small_runs, (([RASTERTOHP] + job, one, out, hp_env, "bench"), {}),
                                           (([filt] + job, one, out, env, "bench"), {}))

        print(f"{'program':40} {'seconds':>8} {'pages/s':>9} {'peak MB':>8}")
        for name, (seconds, peak), pages in rows:
            print(f"{name:40} {seconds:8.3f} {pages / seconds:9.1f} {peak / 1024:8.1f}")
        print()
        print(f"1-bit pages per second, norfilter_pcl / rastertohp: {hp[0] / ours[0]:.2f} (target >= 2)")
        print(f"1-bit pages per second, norfilter_pcl / hpcups:     {hpc[0] / ours[0]:.2f} (target >= 2)")
        print(f"8-bit grey A4 600 dpi pages per second:            {args.grey_pages / grey_r[0]:.1f} (target >= 4)")
        print(f"8-bit dense grey A4 600 dpi pages per second:      {args.dense_pages / dense_r[0]:.1f} (target >= 6)")
        print(f"one-page 1-bit job, median of {args.small_runs} in turn: rastertohp {small_hp * 1000:.1f} ms, "
              f"norfilter_pcl {small_ours * 1000:.1f} ms, ratio {small_ours / small_hp:.2f} (target <= 1)")
        print(f"norfilter_pcl time over the cat floor (1-bit):      {ours[0] / cat[0]:.2f}")
        print(f"peak memory, {args.pages} pages / {max(1, args.pages // 4)} pages:               {ours[1] / ours_q[1]:.2f} (target: about 1)")


if __name__ == "__main__":
    main()
