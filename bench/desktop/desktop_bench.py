#!/usr/bin/env python3
"""What a user feels, side by side with a hello-world QWidget, in one run.

Measures, for each program and the baseline:
  - exec to first painted window (offscreen and Xvfb), min / median / max
  - idle RSS, CPU and wakeups while connected to the simulated mouse (Xvfb),
    both programs running at the same time, in slices of the idle window
  - a language switch and a settings click (Xvfb, in-process probe):
    click to handler return and click to the last repaint flushed

Prints every figure against the baseline (difference and ratio) and the
machine's load. A benchmark: it reports, it never fails on a figure.
Run it through bench/desktop/run.sh, which builds what it needs.
"""

import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

# Programs with a window: the executable, its arguments for a simulated
# mouse and its click script.
PROGRAMS = {
    "orvandesk": {
        "exe": "orvandesk/app/orvandesk",
        "simulate": ["--simulate"],
        # Russian and back, then a current DPI level on the advanced page.
        "language": ("Btn_Lang2_1", "Btn_Lang1_1"),
        "settings_page": "Btn_Adv_1",
        "settings": ("Img_DPI2", "Img_DPI1"),
    },
    "pellisdesk": {
        "exe": "pellisdesk/app/pellisdesk",
        "simulate": ["--simulate"],
        # Russian and back, then a current DPI level on the performance page.
        "language": ("Btn_Lang2", "Btn_Lang1"),
        "settings_page": "Btn_Adv",
        "settings": ("Img_DPI5", "Img_DPI3"),
    },
}
HELLO = "bench/desktop/bench_hello_desktop"

# Targets against the baseline, from the issue that asked for this bench.
TARGETS = {
    "first paint": "hello + 40 ms",
    "idle RSS": "hello + 12 MB",
    "idle CPU": "< 20 ms/min",
    "idle wakeups": "< 2 /s",
    "language switch": "< 8 ms",
    "settings click": "< 2 ms",
}


def load():
    with open("/proc/loadavg") as f:
        parts = f.read().split()
    return f"load {parts[0]} {parts[1]} {parts[2]} on {os.cpu_count()} cores, {parts[3]} running"


def stats(values):
    if not values:
        return None
    return (min(values), statistics.median(values), max(values))


def fmt(s, unit, digits=1):
    if s is None:
        return "-"
    lo, med, hi = s
    return f"{lo:.{digits}f} / {med:.{digits}f} / {hi:.{digits}f} {unit}"


class Env:
    """A private home for each run: the programs' single-instance socket and the
    simulated mouse's memory stay out of the user's own."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="desktop-bench-")
        self.display = None
        self.xvfb = None

    def vars(self, platform, probe=None):
        env = dict(os.environ)
        runtime = os.path.join(self.root, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env.update(
            HOME=self.root,
            XDG_RUNTIME_DIR=runtime,
            XDG_DATA_HOME=os.path.join(self.root, "data"),
            XDG_CONFIG_HOME=os.path.join(self.root, "config"),
            XDG_CACHE_HOME=os.path.join(self.root, "cache"),
            QT_QPA_PLATFORM=platform,
        )
        env.pop("ORVANDESK_TIME_SCALE", None)
        env.pop("ORVANDESK_HID_TRACE", None)
        env.pop("PELLISDESK_TIME_SCALE", None)
        env.pop("PELLISDESK_HID_TRACE", None)
        env.pop("GM_DESKTOP_PROBE", None)
        if platform == "xcb":
            env["DISPLAY"] = self.display
        if probe:
            env["GM_DESKTOP_PROBE"] = probe
        return env

    def start_xvfb(self):
        for n in range(90, 140):
            if os.path.exists(f"/tmp/.X11-unix/X{n}") or os.path.exists(f"/tmp/.X{n}-lock"):
                continue
            proc = subprocess.Popen(
                ["Xvfb", f":{n}", "-screen", "0", "1600x1000x24", "-nolisten", "tcp"],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            for _ in range(100):
                if os.path.exists(f"/tmp/.X11-unix/X{n}"):
                    self.display, self.xvfb = f":{n}", proc
                    return
                if proc.poll() is not None:
                    break
                time.sleep(0.05)
            proc.kill()
        sys.exit("desktop bench: no Xvfb display could be started")

    def close(self):
        if self.xvfb:
            self.xvfb.terminate()
            self.xvfb.wait()
        shutil.rmtree(self.root, ignore_errors=True)


def run_probe(cmd, env, timeout):
    """Starts cmd, returns (exec time ns, probe lines)."""
    start = time.monotonic_ns()
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                            text=True)
    try:
        _, err = proc.communicate(timeout=timeout)
    except subprocess.TimeoutExpired:
        proc.kill()
        _, err = proc.communicate()
    return start, [line.split() for line in err.splitlines() if line.startswith("probe ")]


def first_paint(env, cmd, platform, runs):
    values = []
    for _ in range(runs):
        start, lines = run_probe(cmd, env.vars(platform, "paint,quit"), 30)
        for words in lines:
            if words[1] == "paint":
                values.append((int(words[2]) - start) / 1e6)
    return values


def tasks(pid):
    try:
        return os.listdir(f"/proc/{pid}/task")
    except OSError:
        return []


def sample(pid):
    """Per thread: CPU time (ns) and context switches; and the RSS (kB)."""
    threads = {}
    for tid in tasks(pid):
        try:
            with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                cpu = int(f.read().split()[0])
            switches = 0
            with open(f"/proc/{pid}/task/{tid}/status") as f:
                for line in f:
                    if "ctxt_switches" in line:
                        switches += int(line.split()[1])
            threads[tid] = (cpu, switches)
        except OSError:
            pass
    rss = 0
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                rss = int(line.split()[1])
    return threads, rss


def since(now, before):
    """CPU ns and switches between two samples; a thread that started in
    between counts from zero, one that ended loses its last part."""
    cpu = switches = 0
    for tid, (c, s) in now.items():
        c0, s0 = before.get(tid, (0, 0))
        cpu += c - c0
        switches += s - s0
    return cpu, switches


def idle(env, commands, seconds, settle):
    """Runs all commands at once under Xvfb; per program lists of CPU ms/min,
    wakeups/s and RSS MB over slices of the idle window."""
    procs = {name: subprocess.Popen(cmd, env=env.vars("xcb"), stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL)
             for name, cmd in commands.items()}
    try:
        time.sleep(settle)
        slices = max(3, min(6, int(seconds // 5)))
        length = seconds / slices
        result = {name: {"cpu": [], "wake": [], "rss": []} for name in procs}
        before = {name: sample(p.pid)[0] for name, p in procs.items()}
        for _ in range(slices):
            time.sleep(length)
            for name, p in procs.items():
                threads, rss = sample(p.pid)
                cpu, sw = since(threads, before[name])
                result[name]["cpu"].append(cpu / 1e6 * 60.0 / length)
                result[name]["wake"].append(sw / length)
                result[name]["rss"].append(rss / 1024.0)
                before[name] = threads
        return result
    finally:
        for p in procs.values():
            p.send_signal(signal.SIGTERM)
        for p in procs.values():
            try:
                p.wait(timeout=10)
            except subprocess.TimeoutExpired:
                p.kill()


def clicks(env, cmd, program, repeats, settle_ms):
    steps = [f"wait:{settle_ms}"]
    there, back = program["language"]
    for _ in range(repeats):
        steps += [f"click:{there}", "wait:100", f"click:{back}", "wait:100"]
    steps += [f"click:{program['settings_page']}", "wait:300"]
    a, b = program["settings"]
    for _ in range(repeats):
        steps += [f"click:{a}", "wait:50", f"click:{b}", "wait:50"]
    steps.append("quit")
    _, lines = run_probe(cmd, env.vars("xcb", ",".join(steps)), settle_ms / 1000 + 120)
    out = {"to other": ([], [], []), "back": ([], [], []), "settings": ([], [], [])}
    for words in lines:
        if words[1] == "missing":
            print(f"  probe: no control named {words[2]}")
        if words[1] != "click":
            continue
        name = words[2]
        key = {there: "to other", back: "back"}.get(name, "settings" if name in (a, b) else None)
        if key:
            handler, repaint = int(words[3]), int(words[4])
            out[key][0].append(handler / 1000)
            # Done when the handler has returned and its last repaint is
            # flushed (a handler that pumps events repaints inside).
            out[key][1].append(max(handler, repaint) / 1000)
            if len(words) > 5 and int(words[5]) >= 0:
                out[key][2].append(int(words[5]) / 1000)
    return out


def row(what, base, prog, unit, target="", digits=1):
    line = f"| {what} | {fmt(base, unit, digits)} | {fmt(prog, unit, digits)} |"
    if base and prog:
        diff = prog[1] - base[1]
        ratio = f"{prog[1] / base[1]:.2f}x" if base[1] > 0 else "-"
        line += f" {diff:+.{digits}f} {unit} ({ratio}) |"
    else:
        line += " |"
    return line + f" {target} |"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--runs", type=int, default=9, help="first-paint runs per platform")
    parser.add_argument("--idle", type=float, default=60, help="idle window in seconds")
    parser.add_argument("--clicks", type=int, default=15, help="repeats of each click")
    parser.add_argument("--settle", type=float, default=10,
                        help="seconds for the simulated mouse to be found and read")
    args = parser.parse_args()

    hello = [os.path.join(args.build_dir, HELLO)]
    programs = {}
    for name, p in PROGRAMS.items():
        exe = os.path.join(args.build_dir, p["exe"])
        if os.access(exe, os.X_OK):
            programs[name] = (exe, p)
        else:
            print(f"(skipping {name}: {exe} not built)")
    if not os.access(hello[0], os.X_OK):
        sys.exit(f"desktop bench: {hello[0]} not built")

    env = Env()
    try:
        env.start_xvfb()
        print(f"desktop bench, {time.strftime('%Y-%m-%d %H:%M:%S')}; at start: {load()}")
        results = {}
        for name, (exe, p) in programs.items():
            res = results[name] = {}
            for platform in ("offscreen", "xcb"):
                base, prog = [], []
                # Interleaved, so both see the same moments of a noisy machine.
                for _ in range(args.runs):
                    base += first_paint(env, hello, platform, 1)
                    prog += first_paint(env, [exe], platform, 1)
                res[f"paint {platform}"] = (stats(base), stats(prog))
            print(f"  first paint measured; {load()}")
            sim = [exe] + p["simulate"]
            idl = idle(env, {"hello": hello, name: sim}, args.idle, args.settle)
            for key in ("rss", "cpu", "wake"):
                res[f"idle {key}"] = (stats(idl["hello"][key]), stats(idl[name][key]))
            print(f"  idle measured; {load()}")
            res["clicks"] = clicks(env, sim, p, args.clicks, int(args.settle * 1000))
            print(f"  clicks measured; {load()}")

        print(f"\nat end: {load()}\n")
        for name, res in results.items():
            print(f"{name} against hello (min / median / max; difference and ratio of medians)\n")
            print(f"| what | hello | {name} | {name} - hello | target |")
            print("|---|---|---|---|---|")
            print(row("exec to first paint, offscreen", *res["paint offscreen"], "ms",
                      TARGETS["first paint"]))
            print(row("exec to first paint, Xvfb", *res["paint xcb"], "ms",
                      TARGETS["first paint"]))
            print(row("idle RSS, connected", *res["idle rss"], "MB", TARGETS["idle RSS"]))
            print(row("idle CPU, connected", *res["idle cpu"], "ms/min", TARGETS["idle CPU"]))
            print(row("idle wakeups, connected", *res["idle wake"], "/s",
                      TARGETS["idle wakeups"], 2))
            c = res["clicks"]
            frame = "one 60 Hz frame is 16.7 ms"
            print(f"\n{name}, clicks under Xvfb (min / median / max; {frame})\n")
            print("| click | to first report | to handler return | to repaint done | target |")
            print("|---|---|---|---|---|")
            for key, what, target in (
                    ("to other", "language switch to language 2", TARGETS["language switch"]),
                    ("back", "language switch back to 1", TARGETS["language switch"]),
                    ("settings", "settings click (current DPI level)", TARGETS["settings click"])):
                handler, repaint, report = (fmt(stats(v), "ms", 2) for v in c[key])
                print(f"| {what} | {report} | {handler} | {repaint} | {target} |")
            print()
    finally:
        env.close()


if __name__ == "__main__":
    main()
