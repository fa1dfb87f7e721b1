"""How long a program page takes to be ready to start in headless Chromium over a throttled
network (DevTools' throttling, no latency, the cache off): from the navigation to the moment the
program's module runs (its runtime initialised), the fastest of three loads. Also the bytes the
page fetched. Usage: load_time.py [--mbits N] DIR [DIR...], each DIR a folder of pages (the
site, the zip's folder, or an older build's site). Prints one line per page and folder."""

import argparse
import functools
import http.server
import os
import threading

import devtools

# Notes the moment the program's runtime is initialised, whichever page script sets Module.
NOTE_READY = """(() => {
  let module;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => module,
    set: value => {
      const initialised = value.onRuntimeInitialized;
      value.onRuntimeInitialized = () => {
        window.tarvoReadyMillis = performance.now();
        if (initialised) initialised();
      };
      module = value;
    },
  });
})();"""

PAGES = ["vgatest.html", "svga.html?4+5+6+7", "huepix.html?1+2+3+4+5+6+6"]


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def load(browser, url, bytes_per_second):
    browser.events.clear()
    browser.call("Network.setCacheDisabled", cacheDisabled=True)
    browser.call("Network.emulateNetworkConditions", offline=False, latency=0,
                 downloadThroughput=bytes_per_second, uploadThroughput=bytes_per_second)
    browser.open(url)
    if not browser.wait_for("window.tarvoReadyMillis !== undefined", 120):
        raise RuntimeError("the page did not get ready: " + url)
    ready = browser.evaluate("window.tarvoReadyMillis")
    fetched = browser.evaluate(
        "performance.getEntriesByType('resource').reduce((s, e) => s + e.encodedBodySize, 0)"
        " + performance.getEntriesByType('navigation')[0].encodedBodySize")
    browser.open("about:blank")
    browser.wait_for("location.href === 'about:blank'")
    return ready, fetched


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--mbits", type=float, default=10)
    parser.add_argument("folders", nargs="+")
    args = parser.parse_args()
    bytes_per_second = args.mbits * 1e6 / 8
    for folder in args.folders:
        handler = functools.partial(QuietHandler, directory=folder)
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        origin = "http://127.0.0.1:%d/" % server.server_address[1]
        try:
            with devtools.Browser() as browser:
                browser.run_before_each_page(NOTE_READY)
                for page in PAGES:
                    runs = [load(browser, origin + page, bytes_per_second) for _ in range(3)]
                    ready = min(run[0] for run in runs)
                    print("%-40s %-26s ready after %5.0f ms at %g Mbit/s, %4.0f KB fetched"
                          % (os.path.join(*os.path.normpath(folder).split(os.sep)[-2:]), page,
                             ready, args.mbits, runs[0][1] / 1000))
        finally:
            server.shutdown()


if __name__ == "__main__":
    main()
