#!/usr/bin/env python3
"""Start-up, printer-switch and click times of the Print Panel with 20 Norvik queues, and the
scheduler requests each makes, in one run beside `lpstat -p` of all queues as the yardstick.

Starts a private CUPS scheduler (scripts/cups-start.sh, needs root) with 20 queues made from
the panel's test PPD, then, as the user nobody on the offscreen platform:
  lpstat -p         the scheduler's answer for every queue (the yardstick)
  window shown      from starting the program until its window is on screen with the first
                    printer loaded (the printer list, a PPD fetch and lpstat per queue included)
  printer switch    selecting another printer: its option model built from its PPD (fetched
                    once per queue), every page reloaded, the constraint check run
  click             a list entry or button of the Basic page, until the model shows it
  Apply             the scheduler requests of one Apply (lpoptions' own included)
The scheduler requests are counted in the private scheduler's access log. Each start is
repeated; the best counts. Targets: window within 1 s, switch within 200 ms, no scheduler
request on a click that does not change the printer.

Usage: panel_bench.py BUILD_DIR [--queues N] [--runs N]
"""
import argparse
import os
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PPD = os.path.join(ROOT, "tests", "panel", "fixtures", "panel-c500-ps.ppd")
SCRIPTS = os.path.join(ROOT, "scripts")


def as_nobody(argv, env):
    return ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "env", "-i"] + \
        [f"{k}={v}" for k, v in env.items()] + argv


def best_time(argv, env, runs):
    best = None
    for _ in range(runs):
        start = time.perf_counter()
        result = subprocess.run(as_nobody(argv, env), stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        elapsed = time.perf_counter() - start
        if result.returncode != 0:
            sys.exit(f"{argv[0]} failed: {result.stderr.decode()}")
        best = elapsed if best is None else min(best, elapsed)
    return best


def fields_of(line):
    return dict(item.split("=") for item in line.split()[1:])


def panel_run(program, env):
    """Seconds from spawn until 'shown' (window up, first printer loaded), and the fields of
    the switch and click lines."""
    start = time.perf_counter()
    proc = subprocess.Popen(as_nobody([program], env), stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    shown_line = proc.stdout.readline()
    shown = time.perf_counter() - start
    rest, err = proc.communicate(timeout=600)
    lines = rest.splitlines()
    if proc.returncode != 0 or not shown_line.startswith("shown") or len(lines) < 2:
        sys.exit(f"panel bench failed ({proc.returncode}): {shown_line}{rest}{err}")
    return shown, shown_line.strip(), fields_of(lines[0]), fields_of(lines[1])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--queues", type=int, default=20)
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    program = os.path.join(os.path.abspath(args.build), "bench", "panel_window_bench")
    if not os.access(program, os.X_OK):
        sys.exit(f"{program} not built (cmake --build {args.build} --target panel_window_bench)")
    if os.geteuid() != 0:
        sys.exit("run as root: the private scheduler and the switch to an unprivileged user need it")

    state = tempfile.mkdtemp(prefix="norvik-panel-bench-")
    os.chmod(state, 0o755)
    home = os.path.join(state, "home")
    try:
        out = subprocess.run(["bash", os.path.join(SCRIPTS, "cups-start.sh"), state + "/cups"],
                             check=True, capture_output=True, text=True).stdout
        server = out.strip().split("=", 1)[1]
        for i in range(args.queues):
            subprocess.run(["bash", os.path.join(SCRIPTS, "cups-add-queue.sh"), state + "/cups", f"Bench{i:02d}", PPD,
                            f"{state}/out/q{i}.prn"], check=True, capture_output=True)
        os.makedirs(home)
        os.chmod(home, 0o700)
        os.chown(home, 65534, 65534)
        env = {"PATH": "/usr/bin:/bin", "HOME": home, "USER": "nobody", "CUPS_SERVER": server,
               "QT_QPA_PLATFORM": "offscreen", "XDG_RUNTIME_DIR": home,
               "PANEL_BENCH_ACCESS_LOG": state + "/cups/log/access_log"}

        lpstat = best_time(["lpstat", "-p"], env, args.runs)
        runs = [panel_run(program, env) for _ in range(args.runs)]
        shown = min(r[0] for r in runs)
        switch = min(float(r[2]["median_ms"]) for r in runs)
        switch_max = max(float(r[2]["max_ms"]) for r in runs)
        switch_requests = max(float(r[2]["requests_median"]) for r in runs)
        click = min(float(r[3]["median_ms"]) for r in runs)
        click_requests = max(float(r[3]["requests_max"]) for r in runs)
        apply_requests = max(int(r[3]["apply_requests"]) for r in runs)
        print(f"{args.queues} Norvik queues, best of {args.runs} runs ({runs[0][1]})")
        print(f"  lpstat -p (all queues)   {lpstat * 1000:8.1f} ms   1.0x")
        print(f"  window shown             {shown * 1000:8.1f} ms   {shown / lpstat:6.1f}x lpstat   target 1000 ms: "
              f"{'met' if shown < 1.0 else 'MISSED'}")
        print(f"  printer switch (median)  {switch:8.1f} ms   {switch / 1000 / lpstat:6.1f}x lpstat   target 200 ms: "
              f"{'met' if switch < 200 else 'MISSED'} (slowest {switch_max:.1f} ms, "
              f"{switch_requests:.0f} scheduler requests)")
        print(f"  click to checked (median){click:8.2f} ms   scheduler requests per click (most): "
              f"{click_requests:.0f}   target 0: {'met' if click_requests == 0 else 'MISSED'}")
        print(f"  one Apply                scheduler requests (lpoptions included): {apply_requests}")
    finally:
        subprocess.run(["bash", os.path.join(SCRIPTS, "cups-stop.sh"), state + "/cups"], capture_output=True)
        subprocess.run(["rm", "-rf", state])


if __name__ == "__main__":
    main()
