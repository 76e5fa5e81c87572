# SPDX-License-Identifier: GPL-3.0-or-later
"""Debian's Chromium, headless, driven through its DevTools protocol (python3-websocket): the
page's test (tests/web) and its benchmark (bench/web) share it. Also the page's own server
(tools/web-serve.py), started on a free port."""
import base64
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.request

import websocket
from PIL import Image

PROJECT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__)))))


class PageServer:
    """tools/web-serve.py serving `folder` on a free port of 127.0.0.1."""

    def __init__(self, folder):
        self.process = subprocess.Popen(
            [sys.executable, os.path.join(PROJECT, "tools", "web-serve.py"), folder,
             "--port", "0", "--quiet"], stdout=subprocess.PIPE, text=True)
        line = self.process.stdout.readline()
        if "http://" not in line:
            raise RuntimeError(f"the page's server did not start: {line!r}")
        self.address = line.split()[4]

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=10)


class Chromium:
    """A headless Chromium with a profile of its own, its page `width` x `height` CSS pixels at
    one device pixel each. With `touch`, the page sees a touch screen (navigator's
    maxTouchPoints), as on a tablet. Every uncaught exception of the page is kept in
    `exceptions`, every message of its console in `console`."""

    def __init__(self, width, height, touch=False):
        self.profile = tempfile.mkdtemp(prefix="quorvane-chromium-")
        # Room beyond the page for the browser's own frame, which a headless window keeps too.
        self.process = subprocess.Popen(
            ["chromium", "--headless=new", "--no-sandbox", "--no-first-run",
             "--no-default-browser-check", "--disable-background-networking",
             "--disable-extensions", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
             "--hide-scrollbars", "--mute-audio", f"--window-size={width},{height + 200}",
             f"--user-data-dir={self.profile}", "--remote-debugging-port=0", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.next_id = 0
        self.events = []
        self.exceptions = []
        self.console = []
        port = self._devtools_port()
        with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list") as answer:
            pages = [target for target in json.load(answer) if target["type"] == "page"]
        self.socket = websocket.create_connection(pages[0]["webSocketDebuggerUrl"],
                                                  timeout=60, suppress_origin=True)
        for domain in ("Page", "Runtime"):
            self.send(f"{domain}.enable")
        self.send("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=1, mobile=False)
        if touch:
            self.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
        self.width, self.height = width, height

    def _devtools_port(self):
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if os.path.exists(port_file):
                with open(port_file) as lines:
                    first = lines.readline().strip()
                if first:
                    return int(first)
            if self.process.poll() is not None:
                raise RuntimeError("Chromium ended at its start")
            time.sleep(0.1)
        raise RuntimeError("Chromium opened no DevTools port")

    def _keep(self, message):
        method = message.get("method")
        if method == "Runtime.exceptionThrown":
            details = message["params"]["exceptionDetails"]
            text = details.get("exception", {}).get("description") or details.get("text")
            self.exceptions.append(text)
        elif method == "Runtime.consoleAPICalled":
            parts = [str(argument.get("value", argument.get("description", "")))
                     for argument in message["params"]["args"]]
            self.console.append(" ".join(parts))
        self.events.append(message)

    def send(self, method, **params):
        """Calls a DevTools method and returns its result."""
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})
            self._keep(message)

    def pump(self, seconds):
        """Takes in the page's events for `seconds`."""
        deadline = time.monotonic() + seconds
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                return
            self.socket.settimeout(left)
            try:
                self._keep(json.loads(self.socket.recv()))
            except websocket.WebSocketTimeoutException:
                return
            finally:
                self.socket.settimeout(60)

    def navigate(self, url):
        self.events.clear()
        self.send("Page.navigate", url=url)

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True)
        return result["result"].get("value")

    def wait_until(self, expression, timeout, what):
        """Waits until the page's `expression` is true."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.evaluate(expression):
                return
            self.pump(0.1)
        raise AssertionError(f"{what}: not within {timeout} s")

    def screenshot(self, clip=None):
        """The page as an RGB picture; `clip` (x, y, width, height) takes a part of it."""
        params = {"format": "png"}
        if clip:
            x, y, width, height = clip
            params["clip"] = {"x": x, "y": y, "width": width, "height": height, "scale": 1}
        data = self.send("Page.captureScreenshot", **params)["data"]
        return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")

    def click(self, x, y):
        """A click of the left mouse button at page point (x, y)."""
        for kind, buttons in (("mouseMoved", 0), ("mousePressed", 1), ("mouseReleased", 0)):
            self.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                      buttons=buttons, clickCount=0 if kind == "mouseMoved" else 1)

    def tap(self, x, y):
        """A finger's tap at page point (x, y) on the touch screen."""
        self.send("Input.dispatchTouchEvent", type="touchStart",
                  touchPoints=[{"x": x, "y": y}])
        self.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def close(self):
        try:
            self.send("Browser.close")
        except (RuntimeError, websocket.WebSocketException, OSError):
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)
