"""Running one program of a benchmark the way every other is run, for side-by-side figures."""
import os
import subprocess
import sys
import time


def run_once(argv, stdin_path, stdout_path, env, argv0=None, into_pipe=False):
    """Runs one child under GNU time; returns (seconds, peak resident KB).

    GNU time forks a small process of its own to exec the program, so the peak it reports is
    the program's, not that of this Python interpreter. With `into_pipe` the program writes into
    a pipe that `cat` drains into /dev/null, as a filter writes to the next stage of a CUPS
    job, and the time runs until both have ended; `stdout_path` then only names the report."""
    report = stdout_path + ".time"
    # Every program is started the same way; exec -a gives a filter the queue name as argv[0],
    # as the scheduler does.
    cmd = ["/usr/bin/time", "-f", "%e %M", "-o", report,
           "/bin/bash", "-c", 'exec -a "$0" "$@"', argv0 or argv[0]] + argv
    with open(stdin_path, "rb") as inp, open(os.devnull if into_pipe else stdout_path, "wb") as out:
        start = time.perf_counter()
        if into_pipe:
            child = subprocess.Popen(cmd, stdin=inp, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
            drain = subprocess.run(["cat"], stdin=child.stdout, stdout=out)
            child.stdout.close()
            result = subprocess.CompletedProcess(cmd, child.wait())
            if drain.returncode != 0:
                sys.exit("the drain of the pipe failed")
        else:
            result = subprocess.run(cmd, stdin=inp, stdout=out, stderr=subprocess.DEVNULL, env=env)
        elapsed = time.perf_counter() - start
    if result.returncode != 0:
        sys.exit(f"{argv[0]} failed with status {result.returncode}")
    with open(report) as f:
        peak_kb = int(f.read().split()[-1])
    return elapsed, peak_kb


def best_of(runs, *args, **kwargs):
    """The best time and the highest peak memory of `runs` runs."""
    return side_by_side(runs, (args, kwargs))[0]


def side_by_side(runs, *programs):
    """Best time and highest peak memory of each program over `runs` rounds, in the order given.

    Each program is a pair (args, kwargs) for run_once. Every round runs each program once, in
    turn, so that a change in the machine's load during the benchmark weighs on all of them
    alike instead of on whichever ran its block of runs at the time."""
    results = [[] for _ in programs]
    for _ in range(runs):
        for done, (args, kwargs) in zip(results, programs):
            done.append(run_once(*args, **kwargs))
    return [(min(r[0] for r in done), max(r[1] for r in done)) for done in results]
