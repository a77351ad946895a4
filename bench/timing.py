"""Running one program of a benchmark the way every other is run, for side-by-side figures."""
import subprocess
import sys
import time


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
    """The best time and the highest peak memory of `runs` runs."""
    results = [run_once(*args, **kwargs) for _ in range(runs)]
    return min(r[0] for r in results), max(r[1] for r in results)
