"""The pages of the web build in headless Chromium: keys typed into a page give the canvas
pixels of the headless shot of the same keys, the page's own keys (touch bar, swipes, remote
mode) type only the programs' keys, the start panel, the pages of the zip from a folder, the
scaling rule, a still picture at rest, and the closing page.

Usage: web_pages_test.py --site DIR --program NAME=PATH... [GROUP...]  Exits 77 (skipped) when
Chromium or the web build is missing, unless CI=true, where that fails."""

import argparse
import functools
import glob
import http.server
import os
import subprocess
import sys
import tarfile
import tempfile
import threading
import time
import unittest
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import devtools  # noqa: E402
from png_image import read_indexed_png  # noqa: E402

SKIPPED = 77
SOURCE_TREE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
options = None


def four_by_three_area(width, height):
    """(x, y, width, height) of the largest centred 4:3 area, as the page computes it."""
    if width * 3 <= height * 4:
        area_width, area_height = width, width * 3 // 4
    else:
        area_width, area_height = height * 4 // 3, height
    area_width, area_height = max(area_width, 1), max(area_height, 1)
    return (width - area_width) // 2, (height - area_height) // 2, area_width, area_height


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Site:
    """The web build served on the loopback address for one test class."""

    def __init__(self, directory):
        handler = functools.partial(QuietHandler, directory=directory)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()
        self.origin = "http://127.0.0.1:%d/" % self.server.server_address[1]
        self.files = set(os.listdir(directory))

    def close(self):
        self.server.shutdown()
        self.server.server_close()


def headless_run(program, words, keys, shots, size=None):
    """The native program run headless on `keys` (the free-format modes at `size`): its stdout
    lines. Its shots and its speaker log (`speaker.log`) go into `shots`."""
    return headless_result(program, words, keys, shots, size).stdout.splitlines()


def headless_result(program, words, keys, shots, size=None):
    command = [options.programs[program], "--headless", "--keys=" + keys, "--shots=" + shots,
               "--speaker-log=" + os.path.join(shots, "speaker.log")]
    if size is not None:
        command.append("--size=%dx%d" % size)
    return subprocess.run(command + words, capture_output=True, text=True, timeout=120)


def speaker_frequencies(shots):
    """The frequencies of the headless speaker log in their order, 0 for off. A run of equal
    steps, "<ms> <first>..<last> step <hz> every <us>us", gives each of its frequencies."""
    frequencies = []
    with open(os.path.join(shots, "speaker.log")) as log:
        for line in log:
            words = line.split()
            if words[1] == "off":
                frequencies.append(0)
            elif ".." in words[1]:
                first, last = (int(hz) for hz in words[1].split(".."))
                step = int(words[3])
                frequencies.extend(range(first, last + (1 if step > 0 else -1), step))
            else:
                frequencies.append(int(words[1]))
    return frequencies


def the_zip():
    """The web build's zip archive, beside its site."""
    found = glob.glob(os.path.join(os.path.dirname(options.site), "tarvo-testpictures-web-*.zip"))
    return found[0] if len(found) == 1 else None


def chromium_cpu_seconds(pid):
    """User and system CPU time of a process and all its descendants, in seconds."""
    total = 0
    pending = [pid]
    while pending:
        current = pending.pop()
        try:
            with open("/proc/%d/stat" % current) as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])
            for task in os.listdir("/proc/%d/task" % current):
                with open("/proc/%d/task/%s/children" % (current, task)) as children:
                    pending.extend(int(child) for child in children.read().split())
        except (FileNotFoundError, ProcessLookupError):
            pass
    return total / os.sysconf("SC_CLK_TCK")


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.site = Site(options.site)

    @classmethod
    def tearDownClass(cls):
        cls.site.close()

    def page_address(self, program, words, extra=""):
        query = "+".join(words) + extra
        return self.site.origin + program + ".html" + ("?" + query if query else "")

    def start(self, browser, address, key="Enter"):
        """Opens a program page and starts the program with the start panel's first key."""
        browser.open(address)
        self.assertTrue(browser.wait_for(
            "location.href === %r && window.tarvoStatus && (tarvoStatus.ready || tarvoStatus.ended)"
            % address, 60), "the page did not load its program")
        browser.type_key(key)
        self.assertTrue(browser.wait_for("tarvoStatus.started || tarvoStatus.ended", 30))

    def wait_for_key_wait(self, browser, previous_waits):
        self.assertTrue(browser.wait_for(
            "tarvoStatus.ended || (tarvoStatus.keyWaits > %d && tarvoStatus.waitingForKey"
            " && tarvoStatus.painted)" % previous_waits, timeout=60),
            "the page did not come to wait for a key")

    def type_keys(self, browser, keys):
        """Types each key once the program waits for one, and waits until it waits again."""
        self.wait_for_key_wait(browser, 0)
        for token in keys.split():
            waits = browser.evaluate("tarvoStatus.keyWaits")
            browser.type_key(token)
            self.wait_for_key_wait(browser, waits)

    def assert_only_own_files(self, browser):
        for url in browser.requested_urls():
            self.assertTrue(url.startswith(self.site.origin), "request beyond the site: " + url)
            path = url[len(self.site.origin):].split("?")[0]
            self.assertIn(path, self.site.files, "request for a file the site lacks: " + url)

    def assert_one_build_loaded(self, browser, program, build):
        """The page runs `build` ('simd' or 'plain') and fetched that program's .wasm only."""
        self.assertEqual(browser.evaluate("tarvoStatus.build"), build)
        wasm = [url[len(self.site.origin):] for url in browser.requested_urls()
                if url.endswith(".wasm")]
        self.assertEqual(wasm, [program + ("-plain" if build == "plain" else "") + ".wasm"])

    def check_keys_give_the_headless_shot(self, cases, build, before_page=None):
        """Each case's keys typed into its page give the canvas of the headless shot."""
        for program, words, keys, (width, height) in cases:
            with self.subTest(program=program, words=words, keys=keys, build=build), \
                    tempfile.TemporaryDirectory() as shots, \
                    devtools.Browser(width, height) as browser:
                headless_run(program, words, keys, shots)
                if before_page is not None:
                    browser.run_before_each_page(before_page)
                self.start(browser, self.page_address(program, words))
                self.type_keys(browser, keys)
                self.assertFalse(browser.evaluate("tarvoStatus.ended"))
                self.assert_canvas_shows(browser, os.path.join(shots, "end.png"))
                self.assert_only_own_files(browser)
                self.assert_one_build_loaded(browser, program, build)

    def assert_canvas_shows(self, browser, shot):
        """The canvas shows the shot in the page's largest 4:3 area, or one to one over the
        whole page when the page has the shot's size."""
        width, height = read_indexed_png(shot)[:2]
        canvas_width, canvas_height = browser.evaluate(
            "[document.getElementById('screen').width, document.getElementById('screen').height]")
        if (canvas_width, canvas_height) == (width, height):
            area = (0, 0, width, height)
        else:
            area = four_by_three_area(canvas_width, canvas_height)
        self.assert_canvas_spreads(browser, shot, area)

    def assert_canvas_spreads(self, browser, shot, area):
        """Every canvas pixel: inside `area` (x, y, width, height) the shot's pixel that output
        pixel d shows by the rule floor((d + 0.5) x source / area), black around it."""
        width, height, rows, palette = read_indexed_png(shot)
        canvas_width, canvas_height, rgb = browser.canvas_rgb()
        ax, ay, aw, ah = area
        colours = [bytes(colour) for colour in palette]
        columns = [(2 * d + 1) * width // (2 * aw) for d in range(aw)]
        black = bytes(3)
        expected_rows = {}
        wrong = []
        for y in range(canvas_height):
            if ay <= y < ay + ah:
                source = (2 * (y - ay) + 1) * height // (2 * ah)
                if source not in expected_rows:
                    row = rows[source]
                    expected_rows[source] = (black * ax + b"".join(colours[row[c]] for c in columns)
                                             + black * (canvas_width - ax - aw))
                expected = expected_rows[source]
            else:
                expected = black * canvas_width
            line = rgb[y * canvas_width * 3:(y + 1) * canvas_width * 3]
            if line != expected:
                x = next(x for x in range(canvas_width)
                         if line[3 * x:3 * x + 3] != expected[3 * x:3 * x + 3])
                wrong.append((x, y, tuple(line[3 * x:3 * x + 3]),
                              tuple(expected[3 * x:3 * x + 3])))
        self.assertEqual(wrong[:5], [], "%d of %d canvas rows differ from %s in %s (x, y, canvas, "
                         "shot: the first wrong pixel of each)"
                         % (len(wrong), canvas_height, shot, area))


class CanvasEqualsHeadlessShot(PageTest):
    # program, words, keys, page size: graphics in 16 and 256 colours, text screens, pages
    # wider and taller than 4:3.
    CASES = [
        ("vgatest", [], "F4 Alt+F3", (1024, 768)),
        ("vgatest-de", [], "F1", (1280, 720)),
        ("vgatest", [], "Alt+E", (1024, 768)),
        ("vgatest-de", [], "# Space", (1024, 768)),
        ("svga", ["4", "5", "6", "7"], "", (800, 900)),
        ("svga", ["4", "5", "6", "7"], "1", (1024, 768)),
        ("huepix", ["1", "2", "3"], "", (1024, 768)),
        ("huepix", ["1", "2", "3"], "2", (1024, 768)),
    ]

    def test_keys_typed_into_the_page_give_the_headless_shot(self):
        self.check_keys_give_the_headless_shot(self.CASES, "simd")

    def test_a_blink_shows_while_the_program_blinks(self):
        # svga's menu blinks its warning for 3.2 s (16 times 200 ms) before it reads a key, with
        # only waits between the blinks: each shows.
        with devtools.Browser() as browser:
            self.start(browser, self.page_address("svga", ["4", "5", "19", "7"]))
            self.assertTrue(browser.wait_for("tarvoStatus.paints >= 6", 2.5))
            self.assertEqual(browser.evaluate("tarvoStatus.keyWaits"), 0)


class PlainBuild(PageTest):
    # A browser without WebAssembly SIMD, as the page sees one: nothing validates. Fills, lines
    # and circles (where the SIMD build takes its vector paths) in 16 and 256 colours.
    WITHOUT_SIMD = "WebAssembly.validate = () => false;"
    CASES = [
        ("vgatest", [], "F4 Alt+F3", (1024, 768)),
        ("vgatest", [], "F10", (1024, 768)),
        ("huepix", ["1", "2", "3"], "2", (1024, 768)),
    ]

    def test_a_browser_without_simd_gets_the_plain_build_and_the_same_pixels(self):
        self.check_keys_give_the_headless_shot(self.CASES, "plain", self.WITHOUT_SIMD)


class FreeFormatAtPageSize(PageTest):
    # program, words, keys, page size in CSS pixels, device pixels to each, the address's size
    # (None: the page's own): the chart and svga's first colour picture one to one over the
    # whole page, on a page of two device pixels to each, at a size smaller than the page.
    CASES = [
        ("huepix", ["26"] * 7, "F3", (1280, 720), 1, None),
        ("svga", ["20"] * 4, "F9 Right", (640, 400), 2, None),
        ("huepix", ["26"] * 7, "F3", (1024, 768), 1, (1000, 600)),
    ]

    def assert_canvas_one_to_one(self, browser, shot):
        """The canvas holds the shot's pixels one to one, centred, and black around."""
        width, height = read_indexed_png(shot)[:2]
        canvas_width, canvas_height = browser.evaluate(
            "[document.getElementById('screen').width, document.getElementById('screen').height]")
        left, top = (canvas_width - width) // 2, (canvas_height - height) // 2
        self.assertTrue(left >= 0 and top >= 0, "the canvas is smaller than the picture")
        self.assert_canvas_spreads(browser, shot, (left, top, width, height))

    def test_the_free_format_modes_show_the_headless_shot_at_that_size_one_to_one(self):
        for program, words, keys, (width, height), scale, size in self.CASES:
            with self.subTest(program=program, keys=keys, page=(width, height), scale=scale,
                              size=size), \
                    tempfile.TemporaryDirectory() as shots, \
                    devtools.Browser(width, height, scale) as browser:
                headless_run(program, words, keys, shots,
                             size or (width * scale, height * scale))
                query = "&size=%dx%d" % size if size else ""
                self.start(browser, self.page_address(program, words, query))
                self.type_keys(browser, keys)
                self.assertFalse(browser.evaluate("tarvoStatus.ended"))
                self.assert_canvas_one_to_one(browser, os.path.join(shots, "end.png"))

    def test_a_mode_opened_at_the_start_takes_the_full_screen_size(self):
        # The start panel's key asks for full screen; headless Chromium goes full screen at its
        # own screen's size when the page is not held at a size of its own.
        with tempfile.TemporaryDirectory() as shots, devtools.Browser(1000, 700) as browser:
            browser.call("Emulation.clearDeviceMetricsOverride")
            address = self.page_address("svga", ["20"] * 4)
            browser.open(address)
            self.assertTrue(browser.wait_for("window.tarvoStatus && tarvoStatus.ready", 60))
            before = browser.evaluate("[innerWidth, innerHeight]")
            browser.type_key("Enter")
            self.wait_for_key_wait(browser, 0)
            browser.type_key("F9")
            self.wait_for_key_wait(browser, 1)
            self.assertTrue(browser.evaluate("!!document.fullscreenElement"))
            full_screen = tuple(browser.evaluate("[innerWidth, innerHeight]"))
            self.assertNotEqual(full_screen, tuple(before))
            headless_run("svga", ["20"] * 4, "F9", shots, full_screen)
            self.assert_canvas_one_to_one(browser, os.path.join(shots, "end.png"))

    def test_a_refused_size_ends_with_the_exit_code_of_the_native_refusal(self):
        with devtools.Browser() as browser:
            for size in ["319x200", "320x4321", "7681x4320", "1280", "x720", "12a0x720",
                         "-1280x720", "1280x720x1"]:
                with self.subTest(size=size):
                    native = subprocess.run(
                        [options.programs["huepix"], "--headless", "--size=" + size, "26"],
                        capture_output=True, text=True, timeout=60)
                    self.assertEqual(native.returncode, 2)
                    self.start(browser, self.page_address("huepix", ["26"], "&size=" + size))
                    self.assertTrue(browser.wait_for("tarvoStatus.ended", 30))
                    self.assertEqual(browser.evaluate("tarvoStatus.exitCode"), native.returncode)
                    self.assertEqual(browser.evaluate("tarvoStatus.echo"), [])
                    message = browser.evaluate(
                        "document.getElementById('closing-errors').textContent")
                    self.assertEqual(message, "huepix: the page address's size needs WxH from"
                                     " 320x200 to 7680x4320 such as 1920x1080, not '%s'" % size)
                    self.assertIn("Exit code 2", browser.evaluate(
                        "document.getElementById('closing-code').textContent"))

    def test_the_address_gives_no_other_host_option(self):
        # The size as a host option among the words is dropped, as any: the page's size holds.
        with tempfile.TemporaryDirectory() as shots, devtools.Browser(800, 600) as browser:
            headless_run("huepix", ["26"] * 7, "F3", shots, (800, 600))
            self.start(browser, self.page_address("huepix", ["--size=320x200"] + ["26"] * 7))
            self.type_keys(browser, "F3")
            self.assert_canvas_one_to_one(browser, os.path.join(shots, "end.png"))


class Scaling(PageTest):
    # program, words, keys, page size, the address's extra words, the picture's area on it:
    # svga's 1280 x 1024 card on a page of exactly that size (one to one, all 1024 rows), the
    # start picture on a page of 1000 x 750 (ties at every 25th output pixel, as at 1.5625 x),
    # and whole-number scaling (640 x 480 twice over, centred in 1300 x 975).
    CASES = [
        ("svga", ["4", "5", "6", "7"], "F9", (1280, 1024), "", (0, 0, 1280, 1024)),
        ("vgatest", [], "", (1000, 750), "", (0, 0, 1000, 750)),
        ("vgatest", [], "", (1300, 975), "&fit=integer", (10, 7, 1280, 960)),
    ]

    def test_each_canvas_pixel_shows_the_source_pixel_of_the_rule(self):
        for program, words, keys, (width, height), extra, area in self.CASES:
            with self.subTest(program=program, keys=keys, page=(width, height), extra=extra), \
                    tempfile.TemporaryDirectory() as shots, \
                    devtools.Browser(width, height) as browser:
                headless_run(program, words, keys, shots)
                self.start(browser, self.page_address(program, words, extra))
                self.type_keys(browser, keys)
                self.assert_canvas_spreads(browser, os.path.join(shots, "end.png"), area)


class StartPanel(PageTest):
    def test_the_first_key_starts_the_program_with_sound_and_is_not_typed(self):
        # Without the tests' autoplay flag: the browser's own rule for sound holds.
        with tempfile.TemporaryDirectory() as shots, \
                devtools.Browser(autoplay=False) as browser:
            headless_run("vgatest", [], "", shots)
            browser.open(self.page_address("vgatest", []))
            self.assertTrue(browser.wait_for("window.tarvoStatus && tarvoStatus.ready", 60))
            self.assertFalse(browser.evaluate("document.getElementById('start').hidden"))
            browser.type_key("Esc")  # a browser keeps Esc for itself: the panel stays
            time.sleep(0.3)
            self.assertFalse(browser.evaluate("tarvoStatus.started"))
            self.assertEqual(browser.evaluate("tarvoStatus.speaker"), [])
            browser.type_key("F4")
            self.wait_for_key_wait(browser, 0)
            self.assertTrue(browser.evaluate("document.getElementById('start').hidden"))
            # F4 started the program and was not typed into it: the start picture stands.
            self.assert_canvas_shows(browser, os.path.join(shots, "end.png"))
            self.assertEqual(browser.evaluate("tarvoStatus.speaker"), speaker_frequencies(shots))
            self.assertTrue(browser.evaluate("tarvoStatus.audioRan"))
            refused = [line for line in browser.console_lines() if "AudioContext" in line]
            self.assertEqual(refused, [])

    def test_a_click_starts_the_program_on_the_address_words(self):
        with tempfile.TemporaryDirectory() as shots, \
                devtools.Browser(autoplay=False) as browser:
            headless_run("svga", ["4", "51", "53", "54"], "", shots)
            browser.open(self.page_address("svga", ["4", "51", "53", "54"]))
            self.assertTrue(browser.wait_for("window.tarvoStatus && tarvoStatus.ready", 60))
            browser.click(20, 20)
            self.type_keys(browser, "")
            self.assert_canvas_shows(browser, os.path.join(shots, "end.png"))
            self.assertTrue(browser.evaluate("tarvoStatus.audioRan"))


class TouchAndRemote(PageTest):
    def bar_button(self, browser, step):
        """The centre of the touch bar's button `step`, in CSS pixels."""
        return browser.evaluate(
            "(() => { const r = document.querySelector('#bar [data-step=%s]')"
            ".getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; })()"
            % step)

    def act(self, browser, action):
        """One touch action ('tap', 'swipe-left', 'swipe-right', or a bar button after a tap)
        or a key, and the wait for the program to take what it typed."""
        waits = browser.evaluate("tarvoStatus.keyWaits")
        typed = browser.evaluate("tarvoStatus.pageKeys.length")
        if action == "swipe-left":
            browser.swipe(800, 400, 300, 400)
        elif action == "swipe-right":
            browser.swipe(300, 400, 800, 400)
        elif action.startswith("bar:"):
            browser.tap(500, 300)
            self.assertTrue(browser.wait_for("tarvoStatus.barShown", 10))
            browser.tap(*self.bar_button(browser, action[4:]))
        else:
            browser.type_key(action)
        if browser.wait_for("tarvoStatus.pageKeys.length > %d" % typed, 2):
            self.wait_for_key_wait(browser, waits)

    # program, words, address extra, actions, the keys the page types (by hand, from the key
    # tables of the programs), and the keys a keyboard would type for the same picture.
    CASES = [
        ("vgatest", [], "", ["bar:next", "swipe-left", "swipe-right", "bar:previous"],
         ["Alt+F10", "Alt+1", "Alt+F10", "Alt+F9"], None),
        ("vgatest", [], "", ["bar:menu", "bar:help"], ["Space", "F1"], None),
        ("huepix", ["1", "2", "3"], "", ["swipe-left", "swipe-left", "bar:menu"],
         ["F3", "Esc", "F4", "Esc"], None),
        # The previous of the first chart is the last of those the words give.
        ("huepix", ["1", "2", "3"], "", ["swipe-right", "bar:help"], ["F5", "Esc", "F1"],
         None),
        ("svga", ["4", "5", "6", "7"], "", ["swipe-left", "bar:up", "bar:down", "swipe-right"],
         ["Right", "Up", "Down", "Left"], None),
        ("vgatest", [], "&remote", ["Right", "Down", "Left", "Enter"],
         ["Alt+F10", "Alt+1", "Alt+F10", "Space"], None),
        ("huepix", ["1", "2", "3"], "&remote", ["Right", "Enter"], ["F3", "Esc"], None),
        # Without the remote mode an arrow is vgatest's own key: not one of its table, so
        # nothing changes.
        ("vgatest", [], "", ["Right"], [], "Right"),
    ]

    def test_the_page_types_the_programs_own_keys(self):
        for program, words, extra, actions, keys, keyboard in self.CASES:
            with self.subTest(program=program, extra=extra, actions=actions), \
                    tempfile.TemporaryDirectory() as shots, \
                    devtools.Browser() as browser:
                browser.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
                self.start(browser, self.page_address(program, words, extra))
                self.wait_for_key_wait(browser, 0)
                for action in actions:
                    self.act(browser, action)
                self.assertEqual(browser.evaluate("tarvoStatus.pageKeys"), keys)
                headless_run(program, words, keyboard or " ".join(keys), shots)
                self.assert_canvas_shows(browser, os.path.join(shots, "end.png"))


class FromAFolder(PageTest):
    """The zip's pages opened from the unpacked folder (file://), as after a double-click."""

    def setUp(self):
        self.zip = the_zip()
        self.assertIsNotNone(self.zip, "no zip archive beside " + options.site)

    def test_the_zip_holds_the_pages_the_readme_the_licence_and_the_notices(self):
        with zipfile.ZipFile(self.zip) as archive:
            names = archive.namelist()
            folder = os.path.basename(self.zip)[:-len(".zip")] + "/"
            programs = ["vgatest", "vgatest-de", "svga", "huepix"]
            expected = {"index.html", "page.js", "page.css", "keys.js", "README.txt", "LICENSE.txt",
                        "NOTICES.txt"}
            for program in programs:
                expected |= {program + ".html", program + ".js", program + "-plain.js"}
            self.assertEqual(sorted(names), sorted(folder + name for name in expected))
            with open(os.path.join(SOURCE_TREE, "LICENSE"), "rb") as licence:
                self.assertEqual(archive.read(folder + "LICENSE.txt"), licence.read())
            notices = archive.read(folder + "NOTICES.txt").decode()
            for acknowledgement in ["The Hershey Fonts were originally created by Dr.",
                                    "A. V. Hershey while working at the U. S.",
                                    "National Bureau of Standards.",
                                    "was originally created by", "James Hurt",
                                    "Cognition, Inc."]:
                self.assertIn(acknowledgement, notices)
            self.assertIn("console-data", notices)
            readme = archive.read(folder + "README.txt").decode()
            self.assertIn("index.html", readme)
            self.assertNotIn("@", readme)
            index = archive.read(folder + "index.html").decode()
        # The source of the same build beside the zip, linked from both indexes.
        sources = glob.glob(os.path.join(os.path.dirname(self.zip), "*-source.tar.gz"))
        self.assertEqual(len(sources), 1)
        source_name = os.path.basename(sources[0])
        self.assertIn('href="../%s"' % source_name, index)
        with open(os.path.join(options.site, "index.html")) as site_index:
            self.assertIn('href="%s"' % source_name, site_index.read())
        self.assertTrue(os.path.isfile(os.path.join(options.site, source_name)))
        with tarfile.open(sources[0]) as source:
            members = set(source.getnames())
        top = source_name[:-len(".tar.gz")] + "/"
        for path in ["CMakeLists.txt", "LICENSE", "platform/web/pages/page.js",
                     "vgatest/PictureTable.h"]:
            self.assertIn(top + path, members)

    def test_a_page_of_the_unpacked_zip_runs_from_the_folder(self):
        with tempfile.TemporaryDirectory() as folder, tempfile.TemporaryDirectory() as shots, \
                devtools.Browser() as browser:
            with zipfile.ZipFile(self.zip) as archive:
                archive.extractall(folder)
            pages = os.path.join(folder, os.path.basename(self.zip)[:-len(".zip")])
            headless_run("vgatest", [], "F4", shots)
            origin = "file://" + pages + "/"
            self.start(browser, origin + "vgatest.html")
            self.type_keys(browser, "F4")
            self.assert_canvas_shows(browser, os.path.join(shots, "end.png"))
            requested = [url[len(origin):] for url in browser.requested_urls()
                         if url.startswith("file:")]
            self.assertFalse([url for url in browser.requested_urls()
                              if not url.startswith(origin) and not url.startswith("data:")])
            # The module comes inside the one program script the page chose.
            self.assertEqual([name for name in requested if name.endswith(".wasm")], [])
            self.assertEqual([name for name in requested if name.startswith("vgatest")],
                             ["vgatest.html", "vgatest.js"])

    def test_a_page_of_the_site_opened_from_its_folder_says_what_to_do(self):
        with devtools.Browser() as browser:
            self.start(browser, "file://" + os.path.abspath(options.site) + "/vgatest.html")
            self.assertTrue(browser.wait_for("tarvoStatus.ended", 30))
            message = browser.evaluate("document.getElementById('closing-code').textContent")
            self.assertIn("opened from a folder", message)
            self.assertIn(".zip", message)


class AtRest(PageTest):
    # Counts the animation frames a page asks for.
    COUNT_FRAMES = """window.tarvoFrames = 0;
      const requestFrame = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = callback => {
        window.tarvoFrames += 1;
        return requestFrame(callback);
      };"""

    # A still picture that waits for its key (vgatest's start picture) and one that polls for
    # it (huepix's chart).
    CASES = [("vgatest", [], ""), ("huepix", ["1", "2", "3"], "F3")]

    def test_a_still_picture_asks_for_no_frames_and_rests_its_sound(self):
        for program, words, keys in self.CASES:
            with self.subTest(program=program, keys=keys), devtools.Browser() as browser:
                browser.run_before_each_page(self.COUNT_FRAMES)
                self.start(browser, self.page_address(program, words))
                self.type_keys(browser, keys)
                self.assertTrue(browser.wait_for("tarvoStatus.audio !== 'running'", 5),
                                "the audio device still runs after a second of silence")
                time.sleep(0.5)
                frames = browser.evaluate("tarvoFrames")
                time.sleep(1)
                self.assertEqual(browser.evaluate("tarvoFrames"), frames)
                # A reading, not a limit: the browser's CPU over 10 s of the still picture.
                before = chromium_cpu_seconds(browser.process.pid)
                started = time.monotonic()
                time.sleep(10)
                used = chromium_cpu_seconds(browser.process.pid) - before
                print("still picture %s %s: the browser used %.1f %% of a core over 10 s"
                      % (program, keys or "(start)", 100 * used / (time.monotonic() - started)))


class IndexPage(PageTest):
    def test_the_index_form_starts_a_program_on_its_words(self):
        with tempfile.TemporaryDirectory() as shots, devtools.Browser() as browser:
            headless_run("svga", ["4", "5", "6", "7"], "", shots)
            browser.open(self.site.origin + "index.html")
            self.assertTrue(browser.wait_for("document.readyState === 'complete'"))
            browser.evaluate("document.querySelector('form[action=\"svga.html\"]').submit()")
            self.assertTrue(browser.wait_for("location.href.includes('svga.html')", 30))
            self.start(browser, browser.evaluate("location.href"))
            self.type_keys(browser, "")
            self.assertIn("svga.html?words=4+5+6+7", browser.evaluate("location.href"))
            self.assert_canvas_shows(browser, os.path.join(shots, "end.png"))
            self.assert_only_own_files(browser)

    def test_the_index_links_the_panel_size_modes_licence_and_notices(self):
        with devtools.Browser() as browser:
            browser.open(self.site.origin + "index.html")
            self.assertTrue(browser.wait_for("document.readyState === 'complete'"))
            links = browser.evaluate(
                "[...document.querySelectorAll('a')].map(a => a.getAttribute('href'))")
            for link in ["svga.html?20+20+20+20", "huepix.html?26+26+26+26+26+26+26", "LICENSE.txt",
                         "NOTICES.txt"]:
                self.assertIn(link, links)
                self.assertIn(link.split("?")[0], self.site.files)


class ClosingPage(PageTest):
    def test_esc_ends_on_the_closing_texts_and_start_again_runs_anew(self):
        with tempfile.TemporaryDirectory() as shots, devtools.Browser() as browser:
            closing_lines = headless_run("vgatest", [], "Esc", shots)
            self.start(browser, self.page_address("vgatest", []))
            self.type_keys(browser, "")
            browser.type_key("Esc")
            self.assertTrue(browser.wait_for("tarvoStatus.ended", timeout=30))
            self.assertEqual(browser.evaluate("tarvoStatus.exitCode"), 0)
            self.assertTrue(closing_lines)
            self.assertEqual(browser.evaluate(
                "document.getElementById('closing-text').textContent"), "\n".join(closing_lines))
            self.assertFalse(browser.evaluate("document.getElementById('closing').hidden"))
            self.assertEqual(browser.evaluate(
                "getComputedStyle(document.getElementById('screen')).display"), "none")
            browser.evaluate("document.getElementById('again').click()")
            self.assertTrue(browser.wait_for(
                "window.tarvoStatus && !tarvoStatus.ended && tarvoStatus.ready", 30))
            browser.type_key("Enter")
            self.assertTrue(browser.wait_for(
                "!tarvoStatus.ended && tarvoStatus.waitingForKey && tarvoStatus.painted", 30))
            self.assert_only_own_files(browser)

    def test_words_that_end_the_program_at_once_beep_and_show_its_usage_there(self):
        with tempfile.TemporaryDirectory() as shots, devtools.Browser() as browser:
            usage_lines = headless_run("svga", [], "", shots)
            self.start(browser, self.page_address("svga", []))
            self.assertTrue(browser.wait_for("tarvoStatus.ended", 30))
            self.assertEqual(browser.evaluate("tarvoStatus.exitCode"), 1)
            self.assertEqual(browser.evaluate("tarvoStatus.echo"), usage_lines)
            self.assertIn("Exit code 1",
                          browser.evaluate("document.getElementById('closing-code').textContent"))
            self.assertEqual(browser.evaluate("tarvoStatus.speaker"), speaker_frequencies(shots))
            self.assertTrue(browser.evaluate("tarvoStatus.speaker"))

    def test_alt_x_leaves_the_picture_on_the_screen_with_a_note(self):
        with tempfile.TemporaryDirectory() as shots, devtools.Browser() as browser:
            native = headless_result("svga", ["4", "5", "6", "7"], "F3 Alt+X", shots)
            self.start(browser, self.page_address("svga", ["4", "5", "6", "7"]))
            self.type_keys(browser, "F3")
            browser.type_key("Alt+X")
            self.assertTrue(browser.wait_for("tarvoStatus.ended", 30))
            self.assertEqual(browser.evaluate("tarvoStatus.exitCode"), native.returncode)
            self.assertTrue(browser.evaluate("tarvoStatus.pictureLeft"))
            self.assertNotEqual(browser.evaluate(
                "getComputedStyle(document.getElementById('screen')).display"), "none")
            self.assert_canvas_shows(browser, os.path.join(shots, "end.png"))
            self.assertIn("left its picture on the screen", browser.evaluate(
                "document.getElementById('closing-code').textContent"))

    def test_an_unknown_key_with_another_waiting_ends_and_says_so(self):
        # Two keydowns in one go, as a fast typist's: "a" is read while F2 waits.
        with tempfile.TemporaryDirectory() as shots, devtools.Browser() as browser:
            native = headless_result("vgatest", [], "a&F2", shots)
            self.start(browser, self.page_address("vgatest", []))
            self.type_keys(browser, "")
            browser.evaluate("""for (const [key, code] of [['a', 'KeyA'], ['F2', 'F2']]) {
                window.dispatchEvent(new KeyboardEvent('keydown', { key, code }));
              }""")
            self.assertTrue(browser.wait_for("tarvoStatus.ended", 30))
            self.assertEqual(browser.evaluate("tarvoStatus.exitCode"), native.returncode)
            self.assertEqual(native.stdout, "")
            self.assertEqual(browser.evaluate("tarvoStatus.echo"), [])
            self.assertIn("none of its keys came while another key was already waiting",
                          browser.evaluate("document.getElementById('closing-code').textContent"))


def main():
    global options
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--program", action="append", default=[])
    options, rest = parser.parse_known_args()
    options.programs = dict(p.split("=", 1) for p in options.program)
    missing = []
    if devtools.find_chromium() is None:
        missing.append("chromium (Debian package chromium)")
    if devtools.websocket is None:
        missing.append("the websocket module (Debian package python3-websocket)")
    if not os.path.isfile(os.path.join(options.site, "vgatest.html")):
        missing.append("the web build in " + options.site + " (cmake --workflow --preset web)")
    if missing:
        print("web pages: missing " + " and ".join(missing))
        return 1 if os.environ.get("CI") == "true" else SKIPPED
    program = unittest.main(argv=[sys.argv[0]] + rest, exit=False, verbosity=2)
    return 0 if program.result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
