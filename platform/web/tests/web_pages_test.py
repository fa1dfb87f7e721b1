"""The pages of the web build in headless Chromium: keys typed into a page give the canvas
pixels of the headless shot of the same keys, Esc ends on the closing page, and a page asks
for nothing beyond its own files.

Usage: web_pages_test.py --site DIR --program NAME=PATH...  Exits 77 (skipped) when Chromium or
the web build is missing, unless CI=true, where that fails."""

import argparse
import functools
import http.server
import os
import subprocess
import sys
import tempfile
import threading
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import devtools  # noqa: E402
from png_image import read_indexed_png  # noqa: E402

SKIPPED = 77
options = None


def four_by_three_area(width, height):
    """(x, y, width, height) of the largest centred 4:3 area, as the page computes it."""
    if width * 3 <= height * 4:
        area_width, area_height = width, width * 3 // 4
    else:
        area_width, area_height = height * 4 // 3, height
    area_width, area_height = max(area_width, 1), max(area_height, 1)
    return (width - area_width) // 2, (height - area_height) // 2, area_width, area_height


def centre_of_source_pixel(source, source_size, area_start, area_size):
    """The output pixel that shows the centre of source pixel `source` (nearest neighbour)."""
    return area_start + (2 * source + 1) * area_size // (2 * source_size)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    requested = []

    def log_message(self, *args):
        pass

    def do_GET(self):
        QuietHandler.requested.append(self.path)
        super().do_GET()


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
    command = [options.programs[program], "--headless", "--keys=" + keys, "--shots=" + shots,
               "--speaker-log=" + os.path.join(shots, "speaker.log")]
    if size is not None:
        command.append("--size=%dx%d" % size)
    done = subprocess.run(command + words, capture_output=True, text=True, timeout=120)
    return done.stdout.splitlines()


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


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.site = Site(options.site)

    @classmethod
    def tearDownClass(cls):
        cls.site.close()

    def page_address(self, program, words):
        return self.site.origin + program + ".html" + ("?" + "+".join(words) if words else "")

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
                browser.open(self.page_address(program, words))
                self.type_keys(browser, keys)
                self.assertFalse(browser.evaluate("tarvoStatus.ended"))
                self.assert_canvas_shows(browser, os.path.join(shots, "end.png"))
                self.assert_only_own_files(browser)
                self.assert_one_build_loaded(browser, program, build)

    def assert_canvas_shows(self, browser, shot):
        width, height, rows, palette = read_indexed_png(shot)
        canvas_width, canvas_height, rgb = browser.canvas_rgb()
        ax, ay, aw, ah = four_by_three_area(canvas_width, canvas_height)
        columns = [centre_of_source_pixel(x, width, ax, aw) for x in range(width)]
        wrong = []
        for y in range(height):
            line = centre_of_source_pixel(y, height, ay, ah) * canvas_width
            row = rows[y]
            for x in range(width):
                at = (line + columns[x]) * 3
                if tuple(rgb[at:at + 3]) != palette[row[x]]:
                    wrong.append((x, y, tuple(rgb[at:at + 3]), palette[row[x]]))
        self.assertEqual(wrong[:5], [], "%d of %d pixels differ from %s (x, y, canvas, shot)"
                         % (len(wrong), width * height, shot))
        # Black around the 4:3 area.
        for x, y in ((0, 0), (canvas_width - 1, canvas_height - 1),
                     (max(ax - 1, 0), canvas_height // 2), (canvas_width // 2, max(ay - 1, 0))):
            if x < ax or y < ay:
                at = (y * canvas_width + x) * 3
                self.assertEqual(tuple(rgb[at:at + 3]), (0, 0, 0), "not black at %d,%d" % (x, y))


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
        width, height, rows, palette = read_indexed_png(shot)
        canvas_width, canvas_height, rgb = browser.canvas_rgb()
        left, top = (canvas_width - width) // 2, (canvas_height - height) // 2
        self.assertTrue(left >= 0 and top >= 0, "the canvas is smaller than the picture")
        wrong = []
        for y in range(canvas_height):
            for x in range(canvas_width):
                at = (y * canvas_width + x) * 3
                inside = left <= x < left + width and top <= y < top + height
                wanted = palette[rows[y - top][x - left]] if inside else (0, 0, 0)
                if tuple(rgb[at:at + 3]) != wanted:
                    wrong.append((x, y, tuple(rgb[at:at + 3]), wanted))
        self.assertEqual(wrong[:5], [], "%d of %d canvas pixels differ from %s at %d,%d"
                         % (len(wrong), canvas_width * canvas_height, shot, left, top))

    def test_the_free_format_modes_show_the_headless_shot_at_that_size_one_to_one(self):
        for program, words, keys, (width, height), scale, size in self.CASES:
            with self.subTest(program=program, keys=keys, page=(width, height), scale=scale,
                              size=size), \
                    tempfile.TemporaryDirectory() as shots, \
                    devtools.Browser(width, height, scale) as browser:
                headless_run(program, words, keys, shots,
                             size or (width * scale, height * scale))
                query = "&size=%dx%d" % size if size else ""
                browser.open(self.page_address(program, words) + query)
                self.type_keys(browser, keys)
                self.assertFalse(browser.evaluate("tarvoStatus.ended"))
                self.assert_canvas_one_to_one(browser, os.path.join(shots, "end.png"))

    def test_a_mode_opened_by_the_key_that_asks_for_full_screen_takes_its_size(self):
        # Headless Chromium goes full screen at its own screen's size when the page is not held
        # at a size of its own.
        with tempfile.TemporaryDirectory() as shots, devtools.Browser(1000, 700) as browser:
            browser.call("Emulation.clearDeviceMetricsOverride")
            browser.open(self.page_address("svga", ["20"] * 4))
            self.wait_for_key_wait(browser, 0)
            before = browser.evaluate("[innerWidth, innerHeight]")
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
                    address = self.page_address("huepix", ["26"]) + "&size=" + size
                    browser.open(address)
                    self.assertTrue(browser.wait_for(
                        "location.href === %r && tarvoStatus.ended" % address, 30))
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
            browser.open(self.page_address("huepix", ["--size=320x200"] + ["26"] * 7))
            self.type_keys(browser, "F3")
            self.assert_canvas_one_to_one(browser, os.path.join(shots, "end.png"))


class IndexPage(PageTest):
    def test_the_index_form_starts_a_program_on_its_words(self):
        with tempfile.TemporaryDirectory() as shots, devtools.Browser() as browser:
            headless_run("svga", ["4", "5", "6", "7"], "", shots)
            browser.open(self.site.origin + "index.html")
            self.assertTrue(browser.wait_for("document.readyState === 'complete'"))
            browser.evaluate("document.querySelector('form[action=\"svga.html\"]').submit()")
            self.type_keys(browser, "")
            self.assertIn("svga.html?words=4+5+6+7", browser.evaluate("location.href"))
            self.assert_canvas_shows(browser, os.path.join(shots, "end.png"))
            self.assert_only_own_files(browser)


class ClosingPage(PageTest):
    def test_esc_ends_on_the_closing_texts_and_start_again_runs_anew(self):
        with tempfile.TemporaryDirectory() as shots, devtools.Browser() as browser:
            closing_lines = headless_run("vgatest", [], "Esc", shots)
            browser.open(self.page_address("vgatest", []))
            self.type_keys(browser, "")
            browser.type_key("Esc")
            self.assertTrue(browser.wait_for("tarvoStatus.ended", timeout=30))
            self.assertEqual(browser.evaluate("tarvoStatus.exitCode"), 0)
            self.assertTrue(closing_lines)
            self.assertEqual(browser.evaluate(
                "document.getElementById('closing-text').textContent"), "\n".join(closing_lines))
            self.assertFalse(browser.evaluate("document.getElementById('closing').hidden"))
            self.assertEqual(browser.evaluate("getComputedStyle(document.getElementById('screen')).display"), "none")
            browser.evaluate("document.getElementById('again').click()")
            self.assertTrue(browser.wait_for(
                "window.tarvoStatus && !tarvoStatus.ended && tarvoStatus.waitingForKey"
                " && tarvoStatus.painted", timeout=30))
            self.assert_only_own_files(browser)

    def test_words_that_end_the_program_at_once_beep_and_show_its_usage_there(self):
        with tempfile.TemporaryDirectory() as shots, devtools.Browser() as browser:
            usage_lines = headless_run("svga", [], "", shots)
            browser.open(self.page_address("svga", []))
            self.assertTrue(browser.wait_for("window.tarvoStatus && tarvoStatus.ended", 30))
            self.assertEqual(browser.evaluate("tarvoStatus.exitCode"), 1)
            self.assertEqual(browser.evaluate("tarvoStatus.echo"), usage_lines)
            self.assertIn("Exit code 1",
                          browser.evaluate("document.getElementById('closing-code').textContent"))
            self.assertEqual(browser.evaluate("tarvoStatus.speaker"), speaker_frequencies(shots))
            self.assertTrue(browser.evaluate("tarvoStatus.speaker"))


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
