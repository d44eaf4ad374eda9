#!/usr/bin/env python3
"""The program's figures, each beside its anchor.

Usage: bench/program/figures.py [path/to/zorvanta]   (default build/app/zorvanta)

Under a virtual X server (Debian's xvfb, kept from resetting between clients), side by side in
one run with the floor of this stack (bench/program/floor.c: a bare SDL2 program that opens a
window with the software renderer, draws, writes its frame as a PNG and quits; built here with
gcc) and, when installed, a small GTK puzzle that starts fast (sgt-fifteen from sgt-puzzles):
  start_*       process start -> first frame written -> exit: wall time and peak memory as
                ratios to the floor (medians of pairwise ratios), and to the GTK puzzle
  first_frame_colours   distinct colours of the program's first frame (1: a flat, empty frame)
  idle_*        share of one core taken by the game and by the X server over ten seconds on the
                home screen (the Play icon pulses), on the first stage (the hand moves), on the
                still level select and on the fourth stage (past the tutorial: the free hint
                icon pulses); and of the floor (floor.c --animate) moving a box as small as the
                tutorial hand at 30 frames a second, the least a small animation costs here
  walk_peak_mb  peak memory of home -> stage -> level complete -> next stage
  stages_growth_mb   peak memory of 50 stages played in a row less that of 10
  quit_ms       SIGTERM on the home screen -> the process has ended (median)
and, from bench_core beside the program, restarting full grids of 8, 32 and 64 cells a side.
Ratios rather than times where the machine's load moves them. Without xvfb the windowed figures
are skipped (apt-get install xvfb); without sgt-puzzles, the GTK ratios."""
import json, os, shutil, signal, statistics, struct, subprocess, sys, tempfile, time, zlib

PEER = "/usr/games/sgt-fifteen"
RUNS = 9
IDLE_SECONDS = 10
QUIT_RUNS = 7


def timed(cmd, env):
    """Wall seconds, peak MB and CPU seconds of one run."""
    start = time.perf_counter()
    p = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(p.pid, 0)
    if status != 0:
        raise SystemExit(f"failed ({status}): {' '.join(cmd)}")
    return time.perf_counter() - start, usage.ru_maxrss / 1024.0, usage.ru_utime + usage.ru_stime


def png_pixels(path):
    """The RGB(A) rows of an 8-bit PNG, unfiltered."""
    data = open(path, "rb").read()
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, _, colour = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    bpp = 4 if colour == 6 else 3
    raw, stride, rows, prev = zlib.decompress(idat), width * bpp, [], bytearray(width * bpp)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b, c = prev[x], (prev[x - bpp] if x >= bpp else 0)
            if kind == 1: line[x] = (line[x] + a) & 255
            elif kind == 2: line[x] = (line[x] + b) & 255
            elif kind == 3: line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, bpp, rows


def distinct_colours(path):
    width, bpp, rows = png_pixels(path)
    return len({row[x * bpp:x * bpp + 3] for row in rows for x in range(width)})


def start_xvfb():
    for n in range(160, 200):
        if os.path.exists(f"/tmp/.X11-unix/X{n}") or os.path.exists(f"/tmp/.X{n}-lock"):
            continue
        server = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(50):
            if os.path.exists(f"/tmp/.X11-unix/X{n}"):
                return server, f":{n}"
            time.sleep(0.1)
        server.kill()
        server.wait()
    raise SystemExit("no virtual X display could be started")


def script(work, name, text):
    path = os.path.join(work, name)
    with open(path, "w") as f:
        f.write(text)
    return path


def build_floor(work):
    source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "floor.c")
    exe = os.path.join(work, "floor")
    try:
        flags = subprocess.run(["sh", "-c", "sdl2-config --cflags --libs; pkg-config --cflags --libs libpng"],
                               capture_output=True, text=True, check=True).stdout.split()
        subprocess.run(["gcc", "-O2", source, "-o", exe] + flags, check=True, capture_output=True)
        return exe
    except (OSError, subprocess.CalledProcessError):
        return None


def cpu_seconds(pid):
    """User and system CPU of a running process, from /proc."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def start_figures(program, work, env):
    shot = os.path.join(work, "first.png")
    runs = {"ours": [program, "--data-dir", os.path.join(work, "x"), "--script",
                     script(work, "first.txt", f"screenshot {shot}\nquit\n")]}
    floor = build_floor(work)
    if floor:
        runs["floor"] = [floor, os.path.join(work, "floor.png")]
    if os.path.exists(PEER):
        runs["peer"] = [PEER, "--screenshot", os.path.join(work, "peer.png")]
    for cmd in runs.values():
        timed(cmd, env)  # warm the caches
    rounds = [{name: timed(cmd, env) for name, cmd in runs.items()} for _ in range(RUNS)]
    figures = {"first_frame_colours": (distinct_colours(shot), "more than 1: the game shows")}
    ours = [r["ours"] for r in rounds]
    figures["start_ms"] = (statistics.median(a[0] for a in ours) * 1000, "")
    figures["start_peak_mb"] = (statistics.median(a[1] for a in ours), "")
    for name, aims in (("floor", (1.15, 1.35)), ("peer", (None, None))):
        if name not in runs:
            continue
        theirs = [r[name] for r in rounds]
        wall = statistics.median(r["ours"][0] / r[name][0] for r in rounds)
        mem = statistics.median(a[1] for a in ours) / statistics.median(b[1] for b in theirs)
        figures[f"start_wall_to_{name}"] = (wall, f"aim <= {aims[0]}" if aims[0] else "")
        figures[f"start_mem_to_{name}"] = (mem, f"aim <= {aims[1]}" if aims[1] else "")
        figures[f"{name}_start_ms"] = (statistics.median(b[0] for b in theirs) * 1000, "anchor")
        figures[f"{name}_peak_mb"] = (statistics.median(b[1] for b in theirs), "anchor")
    return figures


def idle_figures(program, work, env, server):
    """CPU at rest of the game and of the X server, in percent of one core."""
    figures = {}
    resources = os.path.join(os.path.dirname(program), "..", "share", "zorvanta")
    past_tutorial = stages_lines(resources, 3)
    # The screen, the script lines that reach it, the seconds they take and the settings (the
    # stages played on the way to the fourth one are played without adverts between them).
    screens = (("home", "", 0, []), ("stage", "tap PlayBt\nwait 4\n", 5, []),
               ("levels", "tap PlayBt\nwait 4\nkey Escape\nwait 1\ntap SelectLevelBt\nwait 3\n", 9, []),
               ("later", "\n".join(past_tutorial) + "\nwait 2\n", script_seconds(past_tutorial) + 3,
                ["--settings", no_ads_settings(work)]))
    for screen, steps, seconds, settings in screens:
        run = subprocess.Popen([program, "--data-dir", os.path.join(work, f"idle-{screen}")] + settings + ["--script",
                                script(work, f"idle-{screen}.txt", f"wait 2\n{steps}wait {IDLE_SECONDS + 4}\nquit\n")],
                               env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(3 + seconds)
        game, x = cpu_shares(run.pid, server.pid)
        run.wait()
        figures[f"idle_{screen}_game_pct"] = (game, "anchor 0 (the peers rest)")
        figures[f"idle_{screen}_x_pct"] = (x, "aim: 0, still" if screen == "levels" else "aim: with the game <= 0.2")
    floor = build_floor(work)
    if floor:
        run = subprocess.Popen([floor, "--animate"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(2)
        game, x = cpu_shares(run.pid, server.pid)
        run.terminate()
        run.wait()
        figures["idle_floor_anim_pct"] = (game, "anchor: the floor moving a 49 x 63 box at 30 fps")
        figures["idle_floor_anim_x_pct"] = (x, "anchor: the X server meanwhile")
    return figures


def cpu_shares(pid, server_pid):
    """Percent of one core taken by a process and by the X server over the next IDLE_SECONDS."""
    game, x = cpu_seconds(pid), cpu_seconds(server_pid)
    time.sleep(IDLE_SECONDS)
    game, x = cpu_seconds(pid) - game, cpu_seconds(server_pid) - x
    return game / IDLE_SECONDS * 100, x / IDLE_SECONDS * 100


def stage_cells(resources, stage):
    with open(os.path.join(resources, "Levels", f"Beginner_1_{stage}")) as f:
        return sum(1 for row in json.load(f) for value in row if value > 0)


def stages_lines(resources, stages):
    """Home, then the first stages played one after another through the level complete dialog."""
    lines = ["wait 2", "tap PlayBt", "wait 3"]
    for stage in range(1, stages + 1):
        cells = stage_cells(resources, stage)
        lines += ["down cell:1"] + [f"move cell:{k}" for k in range(2, cells + 1)] + [f"up cell:{cells}", "wait 2.5"]
        if stage == 10:
            lines += ["tap NoButton", "wait 1"]  # the rating question
        lines += ["tap ContinueBt", "wait 2.5"]
    return lines


def script_seconds(lines):
    return sum(float(line.split()[1]) for line in lines if line.startswith("wait "))


def no_ads_settings(work):
    """Settings with no adverts, which would come between stages."""
    return script(work, "no-ads.json", '{"AdmobFill": "never", "ApplovinFill": "never"}')


def stages_peak_mb(program, work, env, stages, fixed_step, run=0, lines_at_least=0):
    """Peak memory of a fresh game playing its first stages. The game holds its script's
    commands while it runs (about 140 bytes a line): padded with empty steps to
    `lines_at_least`, runs of other lengths hold scripts of one size."""
    resources = os.path.join(os.path.dirname(program), "..", "share", "zorvanta")
    lines = stages_lines(resources, stages)
    lines += ["frames 0"] * (lines_at_least - len(lines)) + ["quit"]
    cmd = [program, "--data-dir", os.path.join(work, f"stages{stages}-{run}"), "--settings", no_ads_settings(work),
           "--script", script(work, f"stages{stages}.txt", "\n".join(lines) + "\n")]
    return timed(cmd + (["--fixed-step"] if fixed_step else []), env)[1]


def memory_figures(program, work, env):
    walk = statistics.median(stages_peak_mb(program, work, env, 1, False, run) for run in range(3))
    # Ten first: both runs then pass the rating question after the tenth stage.
    resources = os.path.join(os.path.dirname(program), "..", "share", "zorvanta")
    longest = len(stages_lines(resources, 50))
    growth = stages_peak_mb(program, work, env, 50, True) - stages_peak_mb(program, work, env, 10, True, 0, longest)
    return {"walk_peak_mb": (walk, "aim <= 32 (64 before)"), "stages_growth_mb": (growth, "aim 0")}


def quit_figures(program, work, env):
    times = []
    for i in range(QUIT_RUNS):
        run = subprocess.Popen([program, "--data-dir", os.path.join(work, f"quit{i}")], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(2.5)
        start = time.perf_counter()
        run.send_signal(signal.SIGTERM)
        run.wait()
        times.append((time.perf_counter() - start) * 1000)
    return {"quit_ms": (statistics.median(times), "aim <= 10 (32 before)")}


def windowed_figures(program, work):
    server, display = start_xvfb()
    try:
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
        figures = start_figures(program, work, env)
        figures.update(idle_figures(program, work, env, server))
        figures.update(memory_figures(program, work, env))
        figures.update(quit_figures(program, work, env))
        return figures
    finally:
        server.terminate()
        server.wait()


def restart_figures(program):
    bench = os.path.join(os.path.dirname(program), "..", "bench", "bench_core")
    if not os.path.exists(bench):
        return {}
    out = subprocess.run([bench, "--benchmark_filter=RestartStage", "--benchmark_format=json"],
                         capture_output=True, text=True).stdout
    if not out.strip():
        return {}
    aims = {8: "", 32: "", 64: "aim <= 10 (700 before)"}
    return {f"restart_{b['name'].split('/')[1]}_ms": (b["real_time"], aims[int(b["name"].split("/")[1])])
            for b in json.loads(out)["benchmarks"]}


def main():
    program = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/app/zorvanta")
    work = tempfile.mkdtemp(prefix="zorvanta-figures-")
    try:
        figures = {}
        if shutil.which("Xvfb"):
            figures.update(windowed_figures(program, work))
        else:
            print("windowed figures skipped: needs Xvfb (apt-get install xvfb)")
        figures.update(restart_figures(program))
        for key, (value, anchor) in figures.items():
            shown = f"{value:.2f}" if isinstance(value, float) else str(value)
            print(f"{key:22} {shown:>9}  {anchor}")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
