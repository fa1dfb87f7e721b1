"""Paints per second of a running picture in headless Chromium beside the page's animation
frames per second, measured over the same three seconds: vgatest's running bar (Alt+B) should
paint once per frame. Usage: running_bar_rate.py SITE_DIR. Prints one line."""

import functools
import http.server
import sys
import threading

import devtools

COUNT_FRAMES = """new Promise(resolve => {
  let frames = 0;
  const start = performance.now();
  const paints = tarvoStatus.paints;
  function frame() {
    frames += 1;
    if (performance.now() - start < 3000) {
      requestAnimationFrame(frame);
    } else {
      const seconds = (performance.now() - start) / 1000;
      resolve([(tarvoStatus.paints - paints) / seconds, frames / seconds]);
    }
  }
  requestAnimationFrame(frame);
})"""


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def main(site):
    handler = functools.partial(QuietHandler, directory=site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    try:
        with devtools.Browser() as browser:
            browser.open("http://127.0.0.1:%d/vgatest.html" % server.server_address[1])
            browser.wait_for("window.tarvoStatus && tarvoStatus.ready", 60)
            browser.type_key("Enter")  # the start panel's key
            browser.wait_for("tarvoStatus.waitingForKey && tarvoStatus.painted", 60)
            browser.type_key("Alt+B")
            browser.wait_for("tarvoStatus.paints > 3", 30)
            paints, frames = browser.evaluate(COUNT_FRAMES)
            print("running bar (vgatest Alt+B): %.1f paints/s at %.1f animation frames/s"
                  % (paints, frames))
    finally:
        server.shutdown()


if __name__ == "__main__":
    main(sys.argv[1])
