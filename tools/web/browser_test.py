#!/usr/bin/python3
"""The browser test: the web build played in headless Chromium as a phone with a touch screen.

It serves build/web on 127.0.0.1 only, opens the page in Debian's chromium through the Chrome
DevTools protocol (python3-websocket), and checks, each step on its own:
  - the menu draws its first frame (timed) and its picture is not empty;
  - held upright, the phone shows the hint to turn it, and sideways not;
  - a tap of the touch screen on the menu's Play button opens the level selection, and a tap on
    the first level starts Level 1, whose picture is taken too;
  - hiding the page (visibilitychange) and leaving it (pagehide) pause the game, once each;
  - the Level 1 script played in the page prints one SILKLINE-REPORT line whose outcome (exit
    status, game status, gold, the hero's end position within a small tolerance) is that of the
    desktop program playing the same script;
  - the save that run leaves in the browser is found again after a reload;
  - the budgets of docs/performance.md (the first menu frame, a level frame's cost): reported, and
    flagged when over, but never failing the run, since a busy machine slows any timing.
Pictures and reports go to --out. Non-zero when a check fails.
"""
import argparse
import base64
import json
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import urllib.request
import zlib

try:
    import websocket  # python3-websocket
except ImportError:
    sys.exit("browser test: python3-websocket is missing (apt-get install python3-websocket)")

# A phone held sideways: 844 x 390 CSS pixels at 3 device pixels each.
PHONE = {"width": 844, "height": 390, "deviceScaleFactor": 3, "mobile": True,
         "screenOrientation": {"type": "landscapePrimary", "angle": 90}}
REFERENCE = (1280, 720)
# How far the hero may end from the desktop's end position, in world units (metres): the same
# physics in another compiler and libm may drift by a hair over a level, never by a step.
POSITION_TOLERANCE = 0.25


class Failure(Exception):
    pass


class Page:
    """One page of the browser over the DevTools protocol."""

    def __init__(self, url):
        self.ws = websocket.create_connection(url, timeout=30, suppress_origin=True)
        self.next_id = 0
        self.console = []

    def close(self):
        try:
            self.ws.close()
        except Exception:
            pass

    def _event(self, msg):
        method = msg.get("method")
        params = msg.get("params", {})
        if method == "Runtime.consoleAPICalled":
            parts = []
            for a in params.get("args", []):
                parts.append(str(a["value"]) if "value" in a else a.get("description", ""))
            self.console.append(" ".join(parts))
        elif method == "Runtime.exceptionThrown":
            d = params.get("exceptionDetails", {})
            self.console.append("exception: " + d.get("exception", {}).get("description", d.get("text", "")))

    def call(self, method, timeout=60, **params):
        self.next_id += 1
        wanted = self.next_id
        self.ws.send(json.dumps({"id": wanted, "method": method, "params": params}))
        deadline = time.monotonic() + timeout
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                raise Failure(f"{method}: no answer in {timeout} s")
            self.ws.settimeout(left)
            try:
                msg = json.loads(self.ws.recv())
            except websocket.WebSocketTimeoutException:
                raise Failure(f"{method}: no answer in {timeout} s")
            if msg.get("id") == wanted:
                if "error" in msg:
                    raise Failure(f"{method}: {msg['error'].get('message')}")
                return msg.get("result", {})
            self._event(msg)

    def evaluate(self, expression, timeout=60):
        r = self.call("Runtime.evaluate", timeout=timeout, expression=expression, returnByValue=True,
                      awaitPromise=True)
        if "exceptionDetails" in r:
            raise Failure(f"{expression}: {r['exceptionDetails'].get('text')}")
        return r.get("result", {}).get("value")

    def wait_for(self, expression, timeout, what):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            failed = self.evaluate("window.silklineFailed || null")
            if failed:
                raise Failure(f"{what}: the page says: {failed}")
            value = self.evaluate(expression)
            if value:
                return value
            time.sleep(0.2)
        raise Failure(f"{what}: not within {timeout} s")

    def wait_console(self, prefix, timeout, what):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for line in self.console:
                if line.startswith(prefix):
                    return line
            self.evaluate("1")
            time.sleep(0.2)
        raise Failure(f"{what}: no console line starting {prefix!r} within {timeout} s")

    def open(self, url):
        self.console = []
        self.call("Page.navigate", url=url)

    def screenshot(self, path):
        data = base64.b64decode(self.call("Page.captureScreenshot", format="png")["data"])
        with open(path, "wb") as f:
            f.write(data)
        return data

    def tap(self, x, y, finger=0):
        point = {"x": x, "y": y, "id": finger, "radiusX": 8, "radiusY": 8, "force": 1}
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[point])
        time.sleep(0.12)
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])


def png_pixels(data):
    """(width, height, rows of RGB tuples) of an 8-bit RGB or RGBA PNG, as Chromium writes them."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise Failure("the screenshot is not a PNG")
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, color, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or color not in (2, 6) or interlace:
                raise Failure("the screenshot is a PNG of a kind this test does not read")
            channels = 3 if color == 2 else 4
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, rows, channels


def picture_summary(data, step=6):
    """The share of the picture that is not black, and a coarse fingerprint to tell pictures apart."""
    width, height, rows, channels = png_pixels(data)
    lit, total, cells = 0, 0, []
    for y in range(0, height, step):
        row = rows[y]
        for x in range(0, width, step):
            r, g, b = row[x * channels], row[x * channels + 1], row[x * channels + 2]
            total += 1
            if r + g + b > 60:
                lit += 1
            cells.append((r + g + b) // 48)
    return lit / max(total, 1), cells


def difference(a, b):
    return sum(1 for x, y in zip(a, b) if abs(x - y) > 1) / max(len(a), 1)


def canvas_to_page(x, y):
    """A point of the 1280 x 720 canvas (y up) on the phone's screen, through the letterbox."""
    scale = min(PHONE["width"] / REFERENCE[0], PHONE["height"] / REFERENCE[1])
    left = (PHONE["width"] - REFERENCE[0] * scale) / 2
    top = (PHONE["height"] - REFERENCE[1] * scale) / 2
    return left + x * scale, top + (REFERENCE[1] - y) * scale


def first_level_button(repo):
    """Where the level selection puts Level 1's button on the canvas: the rows of
    DisplaySelectionLevel::numberLevelInRow, kButtonStepX apart and kButtonStepY between rows,
    centred kButtonRowY above the middle."""
    with open(os.path.join(repo, "assets", "project.json")) as f:
        levels = len(json.load(f)["scenes"]) - 1
    with open(os.path.join(repo, "src", "ui", "DisplaySelectionLevel.hpp")) as f:
        found = re.search(r"numberLevelInRow\s*=\s*(\d+)", f.read())
    with open(os.path.join(repo, "src", "ui", "DisplaySelectionLevel.cpp")) as f:
        source = f.read()
    steps = {name: re.search(name + r"\s*=\s*(-?[\d.]+)", source) for name in ("kButtonStepX", "kButtonStepY", "kButtonRowY")}
    if levels < 1 or found is None or None in steps.values():
        raise Failure("cannot tell where the level selection puts Level 1")
    step_x, step_y, row_y = (float(steps[n].group(1)) for n in ("kButtonStepX", "kButtonStepY", "kButtonRowY"))
    per_row = int(found.group(1))
    in_row = min(levels, per_row)
    rows = (levels + per_row - 1) // per_row
    return REFERENCE[0] / 2 - (in_row - 1) / 2 * step_x, REFERENCE[1] / 2 + row_y + (rows - 1) / 2 * step_y


class Chromium:
    def __init__(self, profile):
        exe = shutil.which("chromium") or shutil.which("chromium-browser")
        if exe is None:
            raise Failure("chromium is not installed (apt-get install chromium)")
        args = [exe, "--headless=new", "--remote-debugging-address=127.0.0.1", "--remote-debugging-port=0",
                f"--user-data-dir={profile}", "--no-first-run", "--no-default-browser-check",
                "--disable-extensions", "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--mute-audio", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
                "--window-size=844,390", "about:blank"]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")  # Chromium's sandbox refuses to run as root
        self.log = open(os.path.join(profile, "..", "chromium.log"), "w")
        self.proc = subprocess.Popen(args, stdout=self.log, stderr=subprocess.STDOUT, start_new_session=True)
        port_file = os.path.join(profile, "DevToolsActivePort")
        deadline = time.monotonic() + 60
        while not os.path.exists(port_file):
            if self.proc.poll() is not None or time.monotonic() > deadline:
                raise Failure("chromium did not start its DevTools server (see chromium.log)")
            time.sleep(0.1)
        time.sleep(0.2)
        with open(port_file) as f:
            self.port = int(f.readline())

    def new_page(self):
        req = urllib.request.Request(f"http://127.0.0.1:{self.port}/json/new?about:blank", method="PUT")
        with urllib.request.urlopen(req, timeout=30) as r:
            target = json.load(r)
        return Page(target["webSocketDebuggerUrl"])

    def close(self):
        # The browser and its helper processes, which share the session it was started in.
        for sig in (signal.SIGTERM, signal.SIGKILL):
            try:
                os.killpg(self.proc.pid, sig)
            except ProcessLookupError:
                break
            try:
                self.proc.wait(10)
                break
            except subprocess.TimeoutExpired:
                continue
        self.log.close()


class Server:
    def __init__(self, folder, scratch):
        port_file = os.path.join(scratch, "port")
        here = os.path.dirname(os.path.abspath(__file__))
        self.log = open(os.path.join(scratch, "server.log"), "w")
        self.proc = subprocess.Popen(["/usr/bin/python3", os.path.join(here, "serve.py"), "--dir", folder,
                                      "--port", "0", "--port-file", port_file, "--quiet"],
                                     stdout=self.log, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + 30
        while not os.path.exists(port_file):
            if self.proc.poll() is not None or time.monotonic() > deadline:
                raise Failure("the page server did not start (see server.log)")
            time.sleep(0.1)
        with open(port_file) as f:
            self.url = f"http://127.0.0.1:{int(f.read())}/"

    def close(self):
        self.proc.terminate()
        self.proc.wait(10)
        self.log.close()


def outcome(report, status):
    final = report["final"]
    save = (report.get("save") or {}).get("text", "")
    gold = re.search(r"<gold>(-?\d+)</gold>", save)
    hero = final["objects"].get("/Player/Character", {}).get("position")
    return {"status": status, "gameStatus": final.get("gameStatus"), "scene": final.get("scene"),
            "gold": int(gold.group(1)) if gold else None, "hero": hero}


def desktop_report(program, script, scratch):
    out = os.path.join(scratch, "desktop.report.json")
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", ASAN_OPTIONS="detect_leaks=0")
    r = subprocess.run([program, "--headless", "--script", script, "--report", out], env=env,
                       capture_output=True, text=True, timeout=600)
    if not os.path.exists(out):
        raise Failure(f"the desktop run of {script} wrote no report: {r.stderr.strip()}")
    with open(out) as f:
        return json.load(f), r.returncode


def main():
    repo = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--web", default=os.path.join(repo, "build", "web"), help="the built page (build/web)")
    parser.add_argument("--desktop", default=os.path.join(repo, "build", "test", "silkline"),
                        help="the desktop program whose report the browser's is compared with")
    parser.add_argument("--script", default="scripts/levels/level_1.json",
                        help="the script to play, relative to the page (the build copies tests/app/scripts)")
    parser.add_argument("--out", default=os.path.join(repo, "build", "web-test"), help="pictures and reports")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.web, "silkline.wasm")):
        sys.exit(f"browser test: {args.web} holds no build; run tools/web/build.sh first")
    os.makedirs(args.out, exist_ok=True)
    scratch = tempfile.mkdtemp(prefix="silkline-browser-")
    profile = os.path.join(scratch, "profile")
    os.makedirs(profile)
    failures, notes = [], []
    server = chrome = page = None

    def check(name, fn):
        try:
            fn()
            print(f"browser test: {name}: ok", flush=True)
        except Failure as e:
            failures.append(f"{name}: {e}")
            print(f"browser test: {name}: FAILED: {e}", flush=True)

    try:
        server = Server(args.web, scratch)
        chrome = Chromium(profile)
        page = chrome.new_page()
        for domain in ("Page", "Runtime"):
            page.call(f"{domain}.enable")
        page.call("Emulation.setDeviceMetricsOverride", **PHONE)
        page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        base = server.url + "index.html"
        state = {}

        def menu():
            page.open(base)
            first = page.wait_for("window.silklineFirstFrame", 60, "the menu's first frame")
            notes.append(f"first menu frame: {first:.0f} ms after the page was opened")
            if first > 3000:
                notes.append(f"OVER BUDGET: the first menu frame took {first:.0f} ms (budget 3000 ms)")
            time.sleep(1.5)
            lit, state["menu"] = picture_summary(page.screenshot(os.path.join(args.out, "menu.png")))
            if lit < 0.2:
                raise Failure(f"the menu's picture is nearly black ({lit:.0%} lit)")
            scene = page.evaluate("document.body.dataset.scene")
            if scene != "Main Menu":
                raise Failure(f"the page shows the scene {scene!r}, not the menu")

        def portrait():
            upright = dict(PHONE, width=PHONE["height"], height=PHONE["width"],
                           screenOrientation={"type": "portraitPrimary", "angle": 0})
            page.call("Emulation.setDeviceMetricsOverride", **upright)
            time.sleep(0.5)
            shown = page.evaluate("getComputedStyle(document.getElementById('turn')).display")
            page.screenshot(os.path.join(args.out, "portrait.png"))
            page.call("Emulation.setDeviceMetricsOverride", **PHONE)
            time.sleep(0.5)
            hidden = page.evaluate("getComputedStyle(document.getElementById('turn')).display")
            if shown != "flex" or hidden != "none":
                raise Failure(f"the hint to turn the phone shows {shown!r} upright and {hidden!r} sideways")

        def touch():
            if "menu" not in state:
                raise Failure("no menu to tap")
            state["soundBefore"] = page.evaluate("Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'")
            page.tap(*canvas_to_page(640, 290))  # the Play button, below the middle
            time.sleep(0.3)
            state["soundAfter"] = page.evaluate("Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'")
            notes.append(f"sound before the first touch: {state['soundBefore']}, after: {state['soundAfter']}")
            if state["soundAfter"] != "running":
                raise Failure(f"the sound is {state['soundAfter']!r} after the first touch, not running")
            time.sleep(1.0)
            _, selection = picture_summary(page.screenshot(os.path.join(args.out, "selection.png")))
            if difference(selection, state["menu"]) < 0.05:
                raise Failure("a tap on Play changed nothing on the screen")
            page.tap(*canvas_to_page(*first_level_button(repo)))
            page.wait_for("document.body.dataset.scene === 'Level 1'", 30, "Level 1 after a tap on its button")
            # Two fingers at once: the run drag held while another finger taps to jump. The game
            # must take both (no error in the page) and keep playing.
            run = {"x": canvas_to_page(300, 300)[0], "y": canvas_to_page(300, 300)[1], "id": 0}
            jump = {"x": canvas_to_page(900, 300)[0], "y": canvas_to_page(900, 300)[1], "id": 1}
            page.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[run])
            time.sleep(0.1)
            page.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[run, jump])
            time.sleep(0.1)
            page.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[run])
            time.sleep(0.1)
            page.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
            time.sleep(0.5)
            if page.evaluate("document.body.dataset.scene") != "Level 1":
                raise Failure("two fingers at once took the game out of Level 1")
            errors = [line for line in page.console if line.startswith("exception:")]
            if errors or page.evaluate("window.silklineFailed || null"):
                raise Failure("the page failed while playing by touch: " + " | ".join(errors))

        def level():
            page.open(base + "?scene=Level%201")
            page.wait_for("document.body.dataset.scene === 'Level 1'", 60, "Level 1")
            # Past the level's title card, into play.
            time.sleep(5.0)
            lit, _ = picture_summary(page.screenshot(os.path.join(args.out, "level_1.png")))
            if lit < 0.2:
                raise Failure(f"Level 1's picture is nearly black ({lit:.0%} lit)")
            # What the level's frames cost inside the game, and how the browser paced them.
            page.evaluate("Module.silklineFrameCosts.length = 0")
            paced = page.evaluate("""new Promise(done => { const t = []; let last = performance.now();
                function f(now) { t.push(now - last); last = now; if (t.length < 180) requestAnimationFrame(f);
                else done(t.slice(10).sort((a, b) => a - b)); } requestAnimationFrame(f); })""", timeout=120)
            cost = sorted(page.evaluate("Module.silklineFrameCosts.slice()"))
            if not cost:
                raise Failure("the page counted no frames of the level")
            median, p95 = cost[len(cost) // 2], cost[int(len(cost) * 0.95)]
            notes.append(f"Level 1 frame cost in the page: median {median:.1f} ms, 95th percentile {p95:.1f} ms "
                         f"over {len(cost)} frames; frames paced by the browser: median "
                         f"{paced[len(paced) // 2]:.1f} ms")
            if median > 16.7:
                notes.append(f"OVER BUDGET: a Level 1 frame costs {median:.1f} ms in the page (budget 16.7 ms)")

        def pause():
            # The page hidden (another app, a locked phone), then shown, then left: the game hears
            # a pause, a resume and a pause, and its manager logs each ("isPasue").
            def pauses():
                return sum(1 for line in page.console if line.strip() == "isPasue")

            before = pauses()
            page.evaluate("""(() => { Object.defineProperty(document, 'visibilityState',
                {value: 'hidden', configurable: true});
                document.dispatchEvent(new Event('visibilitychange')); })()""")
            page.wait_for("true", 1, "the hidden page")
            time.sleep(0.5)
            hidden = pauses()
            page.evaluate("""(() => { Object.defineProperty(document, 'visibilityState',
                {value: 'visible', configurable: true});
                document.dispatchEvent(new Event('visibilitychange'));
                window.dispatchEvent(new PageTransitionEvent('pagehide', {persisted: false})); })()""")
            time.sleep(0.5)
            left = pauses()
            # The manager logs the return too: hidden, back, left.
            if hidden != before + 1 or left != before + 3:
                raise Failure(f"the game heard {hidden - before} pause note(s) when the page was hidden and "
                              f"{left - hidden} when it came back and was left (1 and 2 wanted)")

        def script():
            if not os.path.isfile(args.desktop):
                raise Failure(f"{args.desktop} is missing: build the test preset first")
            # A first visit, as the desktop's run on a fresh folder: the lessons the earlier steps saw
            # must show again. What the run saves stays for the reload check.
            page.open(base + "?data=new&script=" + urllib.request.quote(args.script))
            line = page.wait_console("SILKLINE-REPORT ", 600, "the scripted run")
            report = json.loads(line[len("SILKLINE-REPORT "):])
            # The run is drawn as it plays: its last frame is the level's result screen.
            lit, _ = picture_summary(page.screenshot(os.path.join(args.out, "level_1_finish.png")))
            if lit < 0.2:
                raise Failure(f"the scripted run's last picture is nearly black ({lit:.0%} lit)")
            if report is None:
                raise Failure("the scripted run in the page made no report: " + " | ".join(page.console[-5:]))
            with open(os.path.join(args.out, "level_1.browser.report.json"), "w") as f:
                json.dump(report, f, indent=2)
            web = outcome(report, page.evaluate("window.silklineStatus"))
            local = os.path.join(repo, "tests", "app", args.script)
            desk_report, desk_status = desktop_report(args.desktop, local, scratch)
            desk = outcome(desk_report, desk_status)
            notes.append(f"scripted Level 1: browser {web}, desktop {desk}")
            for key in ("status", "gameStatus", "scene", "gold"):
                if web[key] != desk[key]:
                    raise Failure(f"{key}: the browser's run gives {web[key]!r}, the desktop's {desk[key]!r}")
            if web["hero"] is None or desk["hero"] is None:
                raise Failure("a report has no hero position")
            drift = max(abs(a - b) for a, b in zip(web["hero"], desk["hero"]))
            if drift > POSITION_TOLERANCE:
                raise Failure(f"the hero ends {drift:.3f} m from the desktop's end ({web['hero']} vs {desk['hero']})")
            state["save"] = report["save"]["text"] if report.get("save") else None
            if not state["save"]:
                raise Failure("the scripted run left no save")
            page.wait_for("window.silklineKept > 0 && !window.silklineKeeping()", 30, "the save kept in IndexedDB")

        def reload():
            if not state.get("save"):
                raise Failure("no save to look for")
            page.open(base)
            page.wait_for("window.silklineFirstFrame", 60, "the menu after the reload")
            found = page.evaluate("""(() => { try { return FS.readFile('/data/dataDataGame.txt',
                {encoding: 'utf8'}); } catch (e) { return null; } })()""")
            if found is None:
                raise Failure("the reloaded page finds no save")
            if found != state["save"]:
                raise Failure("the reloaded page finds a different save")

        check("menu", menu)
        check("portrait", portrait)
        check("touch", touch)
        check("level", level)
        check("pause", pause)
        check("script", script)
        check("reload", reload)
    except Failure as e:
        failures.append(str(e))
    finally:
        if page is not None:
            with open(os.path.join(args.out, "console.log"), "w") as f:
                f.write("\n".join(page.console) + "\n")
            page.close()
        if chrome is not None:
            chrome.close()
        if server is not None:
            server.close()
        for name in ("chromium.log", "server.log"):
            if os.path.exists(os.path.join(scratch, name)):
                shutil.copy(os.path.join(scratch, name), os.path.join(args.out, name))
        shutil.rmtree(scratch, ignore_errors=True)
    for n in notes:
        print("browser test: " + n)
    if failures:
        print("browser test: FAILED:\n  " + "\n  ".join(failures), file=sys.stderr)
        return 1
    print(f"browser test: passed (pictures and reports in {args.out})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
