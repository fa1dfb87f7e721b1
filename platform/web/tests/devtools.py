"""Headless Chromium driven through its DevTools protocol, for the tests of the web pages."""

import base64
import json
import os
import re
import shutil
import subprocess
import tempfile
import time
import urllib.request

try:
    import websocket
except ImportError:  # web_pages_test.py reports it as missing
    websocket = None

# Modifier bits of Input.dispatchKeyEvent.
ALT, CTRL, SHIFT = 1, 2, 8

# Key script names (as the headless host reads them) -> (key, code, Windows key code, text).
NAMED_KEYS = {
    "Up": ("ArrowUp", "ArrowUp", 38, ""),
    "Down": ("ArrowDown", "ArrowDown", 40, ""),
    "Left": ("ArrowLeft", "ArrowLeft", 37, ""),
    "Right": ("ArrowRight", "ArrowRight", 39, ""),
    "Home": ("Home", "Home", 36, ""),
    "End": ("End", "End", 35, ""),
    "PgUp": ("PageUp", "PageUp", 33, ""),
    "PgDn": ("PageDown", "PageDown", 34, ""),
    "Ins": ("Insert", "Insert", 45, ""),
    "Del": ("Delete", "Delete", 46, ""),
    "Esc": ("Escape", "Escape", 27, ""),
    "Space": (" ", "Space", 32, " "),
    "Enter": ("Enter", "Enter", 13, "\r"),
    "Tab": ("Tab", "Tab", 9, ""),
    "Backspace": ("Backspace", "Backspace", 8, ""),
}


def character_key(c):
    """(key, code, Windows key code, text) of a printable ASCII character on a US layout."""
    if c.isalpha():
        return (c, "Key" + c.upper(), ord(c.upper()), c)
    if c.isdigit():
        return (c, "Digit" + c, ord(c), c)
    return (c, "", 0, c)


def key_event(token):
    """The keydown of one key script token, as Input.dispatchKeyEvent parameters."""
    modifiers = 0
    name = token
    for prefix, bit in (("Shift+", SHIFT), ("Ctrl+", CTRL), ("Alt+", ALT)):
        if name.startswith(prefix) and len(name) > len(prefix):
            modifiers |= bit
            name = name[len(prefix):]
    if re.fullmatch(r"F([1-9]|1[0-2])", name):
        key, code, vk, text = name, name, 111 + int(name[1:]), ""
    elif name in NAMED_KEYS:
        key, code, vk, text = NAMED_KEYS[name]
    elif len(name) == 1:
        key, code, vk, text = character_key(name.lower() if modifiers else name)
    else:
        raise ValueError("no key for script token " + token)
    if modifiers & (ALT | CTRL):
        text = ""
    event = {"type": "keyDown" if text else "rawKeyDown", "modifiers": modifiers, "key": key,
             "code": code, "windowsVirtualKeyCode": vk, "nativeVirtualKeyCode": vk}
    if text:
        event["text"] = text
        event["unmodifiedText"] = text
    return event


def find_chromium():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    return None


class Browser:
    """One headless Chromium with one page, spoken to over the DevTools websocket."""

    def __init__(self, width=1024, height=768, scale=1, autoplay=True):
        """A page of `width` x `height` CSS pixels, `scale` device pixels to each. With
        `autoplay` the browser lets pages sound before a user's action (as the tests of
        pictures need no such action); without it the browser's own rule holds."""
        self.profile = tempfile.mkdtemp(prefix="tarvo-chromium-")
        flags = ["--autoplay-policy=no-user-gesture-required"] if autoplay else []
        self.process = subprocess.Popen(
            [find_chromium(), "--headless=new", "--no-sandbox", "--disable-gpu",
             "--no-first-run", "--disable-dev-shm-usage", "--no-default-browser-check", "--disable-extensions",
             "--disable-background-networking", "--disable-component-update", "--mute-audio",
             "--user-data-dir=" + self.profile,
             "--remote-debugging-address=127.0.0.1", "--remote-debugging-port=0",
             "--window-size=%d,%d" % (width, height), "about:blank"] + flags,
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port = self._devtools_port()
        pages = []
        for _ in range(100):
            with urllib.request.urlopen("http://127.0.0.1:%d/json/list" % port) as answer:
                pages = [t for t in json.load(answer) if t.get("type") == "page"]
            if pages:
                break
            time.sleep(0.05)
        self.socket = websocket.create_connection(pages[0]["webSocketDebuggerUrl"], timeout=60)
        self.next_id = 0
        self.events = []
        self.call("Network.enable")
        self.call("Page.enable")
        self.call("Runtime.enable")
        self.call("Log.enable")
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=scale, mobile=False)

    def _devtools_port(self):
        """The port Chromium chose, from the file it writes into its profile."""
        path = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline and self.process.poll() is None:
            try:
                with open(path) as f:
                    first = f.readline().strip()
                if first.isdigit():
                    return int(first)
            except FileNotFoundError:
                pass
            time.sleep(0.05)
        raise RuntimeError("chromium did not start its DevTools server")

    def close(self):
        try:
            self.socket.close()
        finally:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
            shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def call(self, method, **params):
        self.next_id += 1
        ident = self.next_id
        self.socket.send(json.dumps({"id": ident, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == ident:
                if "error" in message:
                    raise RuntimeError("%s: %s" % (method, message["error"]))
                return message.get("result", {})
            if "method" in message:
                self.events.append(message)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError("script failed: %s" % result["exceptionDetails"])
        return result["result"].get("value")

    def wait_for(self, expression, timeout=30):
        """Polls `expression` until it is true (a page still loading counts as false); returns
        False on timeout."""
        guarded = "(() => { try { return !!(%s); } catch (e) { return false; } })()" % expression
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.evaluate(guarded):
                return True
            time.sleep(0.02)
        return False

    def open(self, url):
        self.call("Page.navigate", url=url)

    def run_before_each_page(self, source):
        """Runs the script `source` in every page this browser opens, before the page's own."""
        self.call("Page.addScriptToEvaluateOnNewDocument", source=source)

    def type_key(self, token):
        event = key_event(token)
        self.call("Input.dispatchKeyEvent", **event)
        up = dict(event, type="keyUp")
        up.pop("text", None)
        up.pop("unmodifiedText", None)
        self.call("Input.dispatchKeyEvent", **up)

    def tap(self, x, y):
        """A finger's tap at (x, y) CSS pixels."""
        self.swipe(x, y, x, y)

    def swipe(self, x0, y0, x1, y1, steps=6):
        """A finger put down at (x0, y0), moved to (x1, y1) and lifted."""
        self.call("Input.dispatchTouchEvent", type="touchStart",
                  touchPoints=[{"x": x0, "y": y0}])
        for i in range(1, steps + 1):
            if (x0, y0) == (x1, y1):
                break
            self.call("Input.dispatchTouchEvent", type="touchMove",
                      touchPoints=[{"x": x0 + (x1 - x0) * i / steps,
                                    "y": y0 + (y1 - y0) * i / steps}])
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def click(self, x, y):
        """A mouse click at (x, y) CSS pixels."""
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                      clickCount=1)

    def console_lines(self):
        """The page's console messages and the browser's own log lines so far."""
        self.evaluate("0")  # takes in the events that came meanwhile
        lines = []
        for e in self.events:
            if e.get("method") == "Runtime.consoleAPICalled":
                lines.append(" ".join(str(a.get("value", a.get("description", "")))
                                      for a in e["params"]["args"]))
            elif e.get("method") == "Log.entryAdded":
                lines.append(e["params"]["entry"].get("text", ""))
        return lines

    def requested_urls(self):
        """Every URL the page asked for since the browser started."""
        self.evaluate("0")  # takes in the events that came meanwhile
        return [e["params"]["request"]["url"] for e in self.events
                if e.get("method") == "Network.requestWillBeSent"]

    def canvas_rgb(self):
        """(width, height, RGB bytes) of the page's canvas."""
        value = self.evaluate("""(() => {
          const c = document.getElementById('screen');
          const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
          const rgb = new Uint8Array(c.width * c.height * 3);
          for (let i = 0, j = 0; i < d.length; i += 4) {
            rgb[j++] = d[i]; rgb[j++] = d[i + 1]; rgb[j++] = d[i + 2];
          }
          let s = '';
          for (let i = 0; i < rgb.length; i += 32768) {
            s += String.fromCharCode.apply(null, rgb.subarray(i, i + 32768));
          }
          return [c.width, c.height, btoa(s)];
        })()""")
        return value[0], value[1], base64.b64decode(value[2])

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))
