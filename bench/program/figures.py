#!/usr/bin/env python3
"""The program's start-up, memory and idle figures.

Usage: bench/program/figures.py [path/to/zorvanta]   (default build/app/zorvanta)

Under a virtual X server (Debian's xvfb), side by side with a small GTK puzzle that starts fast
(sgt-fifteen from Debian's sgt-puzzles, drawing its first frame to a file), run in turn:
  wall_ratio    process start -> first frame written -> exit, median of the pairwise ratios
  mem_ratio     peak memory of that run, ratio of the medians
  first_frame_colours   distinct colours of the program's first frame (1: a flat, empty frame)
  home_cpu_share        CPU of five seconds on the home screen, as a share of one core
Off-screen (--video dummy):
  walk_peak_mb  peak memory of home -> play -> the first stage shown
Ratios rather than times: the machine may be busy. Without xvfb or sgt-puzzles the first four
are skipped (apt-get install xvfb sgt-puzzles)."""
import json, os, resource, shutil, statistics, struct, subprocess, sys, tempfile, time, zlib

PEER = "/usr/games/sgt-fifteen"
RUNS = 9
HOME_SECONDS = 5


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
        server = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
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


def windowed_figures(program, work):
    server, display = start_xvfb()
    try:
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
        shot = os.path.join(work, "first.png")
        ours = [program, "--data-dir", os.path.join(work, "x"), "--script",
                script(work, "first.txt", f"screenshot {shot}\nquit\n")]
        peer = [PEER, "--screenshot", os.path.join(work, "peer.png")]
        timed(ours, env), timed(peer, env)  # warm the caches
        pairs = [(timed(ours, env), timed(peer, env)) for _ in range(RUNS)]
        home = [program, "--data-dir", os.path.join(work, "x"), "--script"]
        _, _, cpu_long = timed(home + [script(work, "home.txt", f"wait 2\nwait {HOME_SECONDS}\nquit\n")], env)
        _, _, cpu_short = timed(home + [script(work, "short.txt", "wait 2\nquit\n")], env)
        return {
            "wall_ratio": statistics.median(a[0] / b[0] for a, b in pairs),
            "mem_ratio": statistics.median(a[1] for a, _ in pairs) / statistics.median(b[1] for _, b in pairs),
            "wall_ms": statistics.median(a[0] for a, _ in pairs) * 1000,
            "peer_wall_ms": statistics.median(b[0] for _, b in pairs) * 1000,
            "peak_mb": statistics.median(a[1] for a, _ in pairs),
            "peer_peak_mb": statistics.median(b[1] for _, b in pairs),
            "first_frame_colours": distinct_colours(shot),
            "home_cpu_share": max(0.0, cpu_long - cpu_short) / HOME_SECONDS,
        }
    finally:
        server.terminate()
        server.wait()


def walk_peak_mb(program, work):
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    base = [program, "--video", "dummy", "--fixed-step", "--seed", "1", "--script"]
    state = os.path.join(work, "home.json")
    timed(base + [script(work, "look.txt", f"frames 90\nstate {state}\nquit\n"), "--data-dir",
                  os.path.join(work, "look")], env)
    play = next(b["rect"] for b in json.load(open(state))["buttons"] if b["name"] == "PlayBt")
    tap = f"tap {play[0] + play[2] / 2} {play[1] + play[3] / 2}"
    walk = script(work, "walk.txt", f"frames 90\n{tap}\nframes 90\nquit\n")
    return statistics.median(timed(base + [walk, "--data-dir", os.path.join(work, f"w{i}")], env)[1]
                             for i in range(3))


def main():
    program = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/app/zorvanta")
    work = tempfile.mkdtemp(prefix="zorvanta-figures-")
    try:
        if shutil.which("Xvfb") and os.path.exists(PEER):
            for key, value in windowed_figures(program, work).items():
                print(f"{key:20} {value:.2f}" if isinstance(value, float) else f"{key:20} {value}")
        else:
            print("windowed figures skipped: needs Xvfb and sgt-puzzles (apt-get install xvfb sgt-puzzles)")
        print(f"{'walk_peak_mb':20} {walk_peak_mb(program, work):.1f}")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
