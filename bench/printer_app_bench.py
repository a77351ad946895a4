#!/usr/bin/env python3
"""Pages per second of a 600 dpi job through the printer application beside the PPD queue, in one run.

Makes a 40-page A4 PDF of text (a DSC document turned into PDF by Ghostscript), starts a private
CUPS scheduler (scripts/cups-start.sh, with the build's filters) and the printer application
(the build's norvik-printer-app, on a free localhost port, with a C400 raster printer whose
file: device is a directory), and times the same PDF, monochrome at 600 dpi:
  PPD queue         lp -> pdftopdf -> gstoraster (600 dpi) -> norfilter_pcl -> file
  driverless queue  lp -> CUPS's driverless chain (PDF -> PWG raster at 600 dpi) -> ipp backend
                    -> the application (raster callbacks -> the raster core) -> file
  application, IPP  the PDF made into PWG raster (600 dpi, sgray_8) by Ghostscript beforehand,
                    sent with ipptool Print-Job straight to the application (its share alone)
Each timing runs from the submission until the device file is written whole and the job has
left the scheduler and the application. The three run in turn, several rounds, so a change in
the machine's load weighs on all of them alike; the medians count.

The target compares the application, as an IPP client prints to it, with the PPD queue. The
driverless queue's row is for information: its chain has CUPS's own gstoraster and rastertopwg
in front of the application, and rastertopwg alone (libcups's raster reader, one memcpy call a
pixel of every run) takes longer over the 40 pages than the PPD queue's whole chain.

Usage: printer_app_bench.py BUILD_DIR [--pages N] [--runs N]
"""
import argparse
import os
import socket
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pcl_filter_bench import make_document  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
APP_TESTS = os.path.join(ROOT, "tests", "printer-app")


def make_pdf(tmp, pages):
    """A PDF of A4 pages full of text, with a grey box on each page (Ghostscript's pdfwrite)."""
    ps = os.path.join(tmp, "doc.ps")
    make_document(ps, pages)  # the raster filter's benchmark document
    pdf = os.path.join(tmp, "doc.pdf")
    subprocess.run(["gs", "-q", "-dBATCH", "-dNOPAUSE", "-dSAFER", "-sDEVICE=pdfwrite", "-sPAPERSIZE=a4",
                    "-dFIXEDMEDIA", f"-sOutputFile={pdf}", ps], check=True)
    return pdf


def make_pwg(pdf, path):
    """The PDF as 600 dpi 8-bit grey PWG raster, as an IPP client sends it (Ghostscript's pwgraster)."""
    subprocess.run(["gs", "-q", "-dBATCH", "-dNOPAUSE", "-dSAFER", "-sDEVICE=pwgraster", "-r600",
                    "-sColorConversionStrategy=Gray", "-dcupsColorSpace=18", "-dcupsBitsPerColor=8",
                    f"-sOutputFile={path}", pdf], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def wait_for(predicate, timeout, what):
    deadline = time.monotonic() + timeout
    while not predicate():
        if time.monotonic() > deadline:
            sys.exit(f"timed out waiting for {what}")
        time.sleep(0.02)


def queue_empty(env):
    out = subprocess.run(["lpstat", "-o"], env=env, capture_output=True, text=True).stdout
    return out.strip() == ""


class App:
    """The printer application on a free port with its own state, spool and output directories."""

    def __init__(self, build, tmp):
        self.port = free_port()
        self.dir = os.path.join(tmp, "app")
        for sub in ("spool", "state", "out"):
            os.makedirs(os.path.join(self.dir, sub))
        program = os.path.join(self.dir, f"norvik-printer-app-bench-{self.port}")
        os.symlink(os.path.join(build, "printer-app", "norvik-printer-app"), program)
        self.proc = subprocess.Popen(
            [program, "server", "-o", f"server-port={self.port}", "-o", "listen-hostname=localhost", "-o", "tls=off",
             "-o", f"spool-directory={self.dir}/spool", "-o", f"state-directory={self.dir}/state",
             "-o", f"log-file={self.dir}/app.log", "-o", "log-level=warn"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        def answers():
            try:
                socket.create_connection(("127.0.0.1", self.port), timeout=0.2).close()
                return True
            except OSError:
                return False
        wait_for(answers, 20, "the printer application")
        self.out = os.path.join(self.dir, "out")
        self.ipptool(["-d", "name=bench", "-d", f"device=file://{self.out}", "-d", "driver=norvik_c400_raster"],
                     f"ipp://localhost:{self.port}/ipp/system", "create-printer.test")
        time.sleep(1.1)  # printer-up-time above zero
        self.uri = f"ipp://localhost:{self.port}/ipp/print/bench"

    def ipptool(self, args, uri, test, timeout=600):
        r = subprocess.run(["ipptool", "-T", "600"] + args + [uri, test if os.path.isabs(test) else
                                                             os.path.join(APP_TESTS, test)],
                           capture_output=True, text=True, timeout=timeout)
        if r.returncode != 0:
            sys.exit(f"ipptool {test} failed:\n{r.stdout}{r.stderr}")
        return r.stdout

    def wait_idle(self):
        self.ipptool(["-t"], self.uri, "printer-idle.test")

    def stop(self):
        self.proc.terminate()
        try:
            self.proc.wait(10)
        except subprocess.TimeoutExpired:
            self.proc.kill()


def timed(run):
    start = time.perf_counter()
    run()
    return time.perf_counter() - start


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir")
    parser.add_argument("--pages", type=int, default=40)
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    build = os.path.abspath(args.build_dir)
    filters = {"norfilter_F": "filters/ps/norfilter", "norfilter_ras_F": "filters/pcl/norfilter_pcl",
               "norfilter_pdf_F": "filters/pdf/norfilter_pdf"}
    for path in list(filters.values()) + ["printer-app/norvik-printer-app", "packaging/ppd/models/nvc4ras.ppd"]:
        if not os.path.exists(os.path.join(build, path)):
            sys.exit(f"missing {path} in {build} (build first)")

    with tempfile.TemporaryDirectory(prefix="app-bench-") as tmp:
        os.chmod(tmp, 0o755)  # the scheduler's filters run as lp
        pdf = make_pdf(tmp, args.pages)
        pwg = os.path.join(tmp, "doc.pwg")
        make_pwg(pdf, pwg)
        state = os.path.join(tmp, "cups")
        start = subprocess.run(["bash", os.path.join(ROOT, "scripts", "cups-start.sh"), state] +
                               [f"{name}={os.path.join(build, path)}" for name, path in filters.items()],
                               capture_output=True, text=True)
        if start.returncode != 0:
            sys.exit(f"the private scheduler did not start:\n{start.stderr}")
        env = dict(os.environ, CUPS_SERVER=start.stdout.strip().split("=", 1)[1])
        app = None
        try:
            ppd_out = os.path.join(tmp, "ppd-queue.prn")
            subprocess.run(["bash", os.path.join(ROOT, "scripts", "cups-add-queue.sh"), state, "Bench_ppd",
                            os.path.join(build, "packaging/ppd/models/nvc4ras.ppd"), ppd_out], check=True)
            app = App(build, tmp)
            subprocess.run(["lpadmin", "-p", "Bench_app", "-v", app.uri, "-m", "everywhere", "-E"], env=env,
                           check=True, timeout=120)
            print_job = os.path.join(tmp, "print-job.test")
            with open(print_job, "w") as f:
                f.write("{\n\tOPERATION Print-Job\n\tGROUP operation-attributes-tag\n"
                        "\tATTR charset attributes-charset utf-8\n\tATTR naturalLanguage attributes-natural-language en\n"
                        "\tATTR uri printer-uri $uri\n\tATTR name requesting-user-name bench\n"
                        "\tATTR name job-name $title\n\tATTR mimeMediaType document-format image/pwg-raster\n"
                        "\tGROUP job-attributes-tag\n\tATTR keyword print-color-mode monochrome\n"
                        "\tFILE $filename\n\tSTATUS successful-ok\n}\n")

            def ppd_queue(n):
                subprocess.run(["lp", "-d", "Bench_ppd", "-t", f"ppd{n}", "-o", "PageSize=A4", "-o", "Resolution=600dpi",
                                "-o", "ColorModel=Gray", pdf], env=env, check=True, capture_output=True)
                wait_for(lambda: queue_empty(env), 900, "the PPD queue's job")

            def driverless_queue(n):
                subprocess.run(["lp", "-d", "Bench_app", "-t", f"dl{n}", "-o", "media=iso_a4_210x297mm",
                                "-o", "print-color-mode=monochrome", "-o", "printer-resolution=600dpi", pdf],
                               env=env, check=True, capture_output=True)
                wait_for(lambda: queue_empty(env), 900, "the driverless queue's job")
                app.wait_idle()

            def direct(n):
                app.ipptool(["-f", pwg, "-d", f"title=ipp{n}"], app.uri, print_job)
                app.wait_idle()

            paths = [("PPD queue (scheduler, norfilter_pcl)", ppd_queue),
                     ("driverless queue (scheduler, application)", driverless_queue),
                     ("application alone (IPP, PWG raster)", direct)]
            times = [[] for _ in paths]
            sizes = {}
            for n in range(args.runs):
                for (name, run), done in zip(paths, times):
                    done.append(timed(lambda: run(n)))
            for name in ("ppd", "dl", "ipp"):
                produced = [os.path.join(app.out, f) for f in os.listdir(app.out) if f.startswith(name)]
                sizes[name] = os.path.getsize(produced[0]) if produced else 0
            sizes["ppd"] = os.path.getsize(ppd_out)
            if min(sizes.values()) == 0:
                sys.exit(f"a path wrote no job: {sizes}")

            print(f"{args.pages}-page A4 PDF of text, monochrome, 600 dpi; {args.runs} runs each, in turn")
            print(f"{'path':44} {'median s':>9} {'pages/s':>8} {'min s':>7} {'max s':>7} {'job MB':>7}")
            medians = []
            for (name, _), done, key in zip(paths, times, ("ppd", "dl", "ipp")):
                median = statistics.median(done)
                medians.append(median)
                print(f"{name:44} {median:9.2f} {args.pages / median:8.2f} {min(done):7.2f} {max(done):7.2f} "
                      f"{sizes[key] / 1e6:7.2f}")
            print()
            print(f"pages per second, application alone / PPD queue: {medians[0] / medians[2]:.2f} (target >= 1)")
            print(f"pages per second, driverless queue / PPD queue: {medians[0] / medians[1]:.2f} "
                  "(CUPS's gstoraster and rastertopwg in front of the application)")
        finally:
            if app:
                app.stop()
            subprocess.run(["bash", os.path.join(ROOT, "scripts", "cups-stop.sh"), state], capture_output=True)


if __name__ == "__main__":
    main()
