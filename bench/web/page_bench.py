#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's benchmark: page_bench.py BUILD [RUNS].

Opens the program's page (BUILD/page) and a minimal Qt Widgets page built with the same Qt
(BUILD/bench-page, bench/web/minimal_page.cpp) alternately in one headless Chromium, with its
cache off, each page served compressed by tools/web-serve.py, and prints for each the bytes
that crossed the network (compressed) and the medians of the time from navigation to the
first painted main window: for the program, its board drawn. Never part of the tests."""
import os
import statistics
import sys
import time

from PIL import Image

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "support", "web"))
from chromium import Chromium, PageServer  # noqa: E402
from page_screen import BORDER, Layout, drawn_box  # noqa: E402

WIDTH, HEIGHT = 1400, 900


def screenshot_while_loading(browser):
    """The page's screenshot, or a blank one while the new page is not yet there to take."""
    try:
        return browser.screenshot()
    except RuntimeError as error:
        if "Not attached" not in str(error):
            raise
        return Image.new("RGB", (WIDTH, HEIGHT))


def first_paint(browser, url, painted):
    """Seconds from navigation until `painted(picture)`, and the bytes that crossed the
    network for it."""
    browser.send("Network.enable")
    browser.send("Network.setCacheDisabled", cacheDisabled=True)
    browser.navigate("about:blank")
    browser.wait_until("location.href === 'about:blank'", 30, "an empty page")
    browser.pump(0.3)
    browser.events.clear()
    start = time.monotonic()
    browser.navigate(url)
    while not painted(screenshot_while_loading(browser)):
        if time.monotonic() - start > 300:
            raise RuntimeError(f"{url}: nothing painted in 300 s")
    seconds = time.monotonic() - start
    browser.pump(1.0)
    transferred = sum(event["params"]["encodedDataLength"] for event in browser.events
                      if event.get("method") == "Network.loadingFinished")
    return seconds, transferred


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    build = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) == 3 else 5
    layout = Layout()
    main_window = layout.boxes["MainWindow"]
    window_width = main_window[2] + 2 * BORDER

    # The minimal page's window, which Qt puts in the page's top left corner, its left border
    # outside the page (not the empty white page before it).
    def window_drawn(picture):
        box = drawn_box(picture)
        return box and main_window[2] <= box[2] - box[0] <= window_width

    # The program's board: its window drawn whole in the middle, the board picture in its place.
    def board_drawn(picture):
        box = drawn_box(picture)
        if not box or box[2] - box[0] != window_width:
            return False
        left, bottom = box[0] + BORDER, box[3] - BORDER - main_window[3]
        corner = picture.getpixel((left + layout.field_left[0] + 30,
                                   bottom + layout.field_top[0] + 30))
        return corner != picture.getpixel((left + 5, bottom + 5))

    pages = {"program": (os.path.join(build, "page"), "index.html?lang=en", board_drawn),
             "minimal Qt page": (os.path.join(build, "bench-page"), "web_minimal_page.html",
                                 window_drawn)}
    servers = {name: PageServer(folder) for name, (folder, _, _) in pages.items()}
    browser = Chromium(WIDTH, HEIGHT)
    times = {name: [] for name in pages}
    sizes = {}
    try:
        for run in range(runs):
            for name, (_, path, painted) in pages.items():
                seconds, transferred = first_paint(browser, servers[name].address + path,
                                                   painted)
                times[name].append(seconds)
                sizes[name] = transferred
                print(f"run {run + 1}: {name}: {seconds:.2f} s, {transferred / 1e6:.2f} MB",
                      flush=True)
    finally:
        browser.close()
        for server in servers.values():
            server.close()
    print()
    for name in pages:
        print(f"{name:16} transferred {sizes[name] / 1e6:6.2f} MB (compressed), first paint "
              f"median {statistics.median(times[name]):.2f} s of {runs}")
    ratio = statistics.median(times["program"]) / statistics.median(times["minimal Qt page"])
    print(f"program / minimal page: {ratio:.2f}x the time (goal at most 1.3x); "
          f"{sizes['program'] / 1e6:.2f} MB (goal at most 6 MB)")


if __name__ == "__main__":
    main()
