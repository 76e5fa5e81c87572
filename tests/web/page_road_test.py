#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real page in headless Chromium, as a user meets it: page_road_test.py PAGE SCREENSHOT.

The page is served by tools/web-serve.py and driven through Chromium's DevTools protocol, with
the mouse and, on a touch screen, a finger. Along the road:
  - the main window at its own size in the middle of the page;
  - Chess > Game opening chosen by clicks in the menu;
  - e2 clicked (blue frame), e4 tapped with a finger (green frame, e2 stays blue): the
    screenshot of the main window is kept as SCREENSHOT;
  - e5 clicked (red frame);
  - in the set-up, the palette's king dropped on row 4 gives an error box, then OK;
  - Show sets the start position up;
  - Chess > Game position: the chooser, at its place beside the main window; a position picked;
  - Help > Quick start: the help window, at its place beside the main window;
  - the page in German (?lang=de): the menu bar in German.
Each step is checked on the screenshot's pixels. Any uncaught exception of the page fails."""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support",
                                "web"))
from chromium import Chromium, PageServer  # noqa: E402
from page_screen import (BORDER, TITLE, Layout, active_frame, active_title_colour,  # noqa: E402
                         changed_box, client_area, client_below_title, drawn_box,
                         text_columns, text_rows)

WIDTH, HEIGHT = 1400, 900  # the page, room around the main window
BLUE, GREEN, RED = (0, 0, 255), (0, 255, 0), (255, 0, 0)
BAR = 4  # a frame's bars are 4 pixels thick, inside the field picture


class Road:
    """The page in Chromium, and where the program's windows stand in it."""

    def __init__(self, browser, address, failure_picture):
        self.browser = browser
        self.address = address
        self.layout = Layout()
        self.failure_picture = failure_picture
        self.last = None

    def shot(self):
        """The page's screenshot; the last one is kept for a failure's report."""
        self.last = self.browser.screenshot()
        return self.last

    def fail(self, what):
        if self.last is not None:
            self.last.save(self.failure_picture)
        raise AssertionError(f"{what} (the page as last seen: {self.failure_picture})")

    def no_exceptions(self):
        if self.browser.exceptions:
            self.fail("uncaught exception in the page: " + "\n".join(self.browser.exceptions))

    def wait_for(self, what, check, timeout=20):
        """Takes screenshots until `check(picture)` gives a true value, and returns it."""
        deadline = time.monotonic() + timeout
        while True:
            self.no_exceptions()
            found = check(self.shot())
            if found:
                return found
            if time.monotonic() > deadline:
                self.fail(what)
            self.browser.pump(0.2)

    def open(self, language):
        """The page in `language`, started, its main window drawn whole in the middle."""
        self.browser.navigate(f"{self.address}index.html?lang={language}")
        self.browser.wait_until("document.getElementById('notice').hidden === true", 300,
                                "the program started")
        main = self.layout.boxes["MainWindow"]
        self.main_frame = self.wait_for("the main window drawn", lambda picture: (
            (box := drawn_box(picture)) and box[2] - box[0] == main[2] + 2 * BORDER and box))
        self.client = client_area(self.main_frame, main[2], main[3])
        self.title_colour = active_title_colour(self.last, self.main_frame)
        left, top, right, bottom = self.main_frame
        if abs((left + right) / 2 - WIDTH / 2) > 1 or abs((top + bottom) / 2 - HEIGHT / 2) > 1:
            self.fail(f"the main window {self.main_frame} is not in the middle of the page")
        # How far the windows stand from their desktop places.
        self.offset = (left - main[0], top - main[1])

    def point(self, x, y):
        """The page point of client point (x, y) of the main window."""
        return self.client[0] + x, self.client[1] + y

    def click(self, x, y):
        """A click at client point (x, y) of the main window."""
        self.browser.click(*self.point(x, y))

    def field_centre(self, square):
        x, y = self.layout.field(square)
        return x + self.layout.picture // 2, y + self.layout.picture // 2

    def frame_on(self, picture, square, colour):
        """Whether the four bars around the field picture of `square` are all `colour`."""
        size = self.layout.picture
        left, top = self.point(*self.layout.field(square))
        pixels = picture.load()
        return all(pixels[left + x, top + y] == colour
                   for x in range(size) for y in range(size)
                   if x < BAR or y < BAR or x >= size - BAR or y >= size - BAR)

    def field_picture(self, picture, square):
        """The field picture of `square` within its frame's bars."""
        size = self.layout.picture
        left, top = self.point(*self.layout.field(square))
        return picture.crop((left + BAR, top + BAR, left + size - BAR, top + size - BAR))

    def menu_titles(self, picture):
        """The menu bar's titles as (left, right) page columns: the words just above the client
        area."""
        left, top, right, _ = self.client
        return text_columns(picture, (left, top - 18, right, top - 3))

    def choose(self, menu, item):
        """Opens the `menu`-th menu of the menu bar and clicks its `item`-th item, by their
        places on the screen (both counted from 0)."""
        before = self.shot()
        titles = self.menu_titles(before)
        if len(titles) != 3:
            self.fail(f"the menu bar shows {len(titles)} titles, not Chess, Options and Help")
        self.browser.click(sum(titles[menu]) // 2, self.client[1] - 10)

        def opened(picture):
            box = changed_box(before, picture)
            if not box or box[3] <= self.client[1] + 20:
                return None
            popup = (box[0] + 1, max(box[1], self.client[1]) + 1, box[2] - 1, box[3] - 1)
            rows = text_rows(picture, popup)
            return (popup, rows) if len(rows) > item else None
        popup, rows = self.wait_for(f"menu {menu} open with an item {item}", opened)
        self.browser.click(popup[0] + 40, sum(rows[item]) // 2)

    def window_over_main(self, picture):
        """The frame of a window open over the main window: its title bar, coloured as an
        active window's, besides the main window's own (which keeps its colour while a box of
        its own is open)."""
        left, top, right, _ = self.main_frame
        covered = picture.copy()
        covered.paste((0, 0, 0), (left, top, right, top + 2 * BORDER + TITLE))
        return active_frame(covered, self.title_colour)

    def main_alone(self, picture):
        return self.window_over_main(picture) is None

    def new_window(self, what, name):
        """Waits until the window of the layout table's `name` is the active window, at its
        size and at its desktop place moved as the main window was, and then into the page
        where it would stand out of it, as on a desktop's screen; returns its client corner."""
        x, y, width, _ = self.layout.boxes[name]
        frame = self.wait_for(what, lambda picture: (
            (frame := self.window_over_main(picture)) and
            frame[2] - frame[0] == width + 2 * BORDER and frame))
        expected = (min(x + self.offset[0], WIDTH - (frame[2] - frame[0])),
                    y + self.offset[1])
        if frame[:2] != expected:
            self.fail(f"{what} stands at {frame[:2]}, not at {expected} beside the main window")
        return client_below_title(frame)

    def answer_box(self, what):
        """Waits for a message box, clicks its OK button (the last word of its last line of
        text, the row of buttons) and waits until the main window is active again."""
        left, top, right, _ = self.wait_for(f"{what}: no box", self.window_over_main)
        picture = self.last
        # The box's bottom: where its left border ends.
        x, y = left + 1, top + BORDER + TITLE + 2
        border = picture.getpixel((x, y))
        while y + 1 < picture.size[1] and picture.getpixel((x, y + 1)) == border:
            y += 1
        inside = (left + BORDER, top + 2 * BORDER + TITLE, right - BORDER, y - 2)
        rows = text_rows(picture, inside)
        if not rows:
            self.fail(f"{what}: a box without text at {inside}")
        row_top, row_bottom = rows[-1]
        words = text_columns(picture, (inside[0], row_top, inside[2], row_bottom + 1), gap=4)
        self.browser.click(sum(words[-1]) // 2, (row_top + row_bottom) // 2)
        self.wait_for(f"{what}: still open after OK", self.main_alone)


def road(browser, address, screenshot, failure_picture):
    r = Road(browser, address, failure_picture)
    r.open("en")

    # Chess > Game opening, by clicks.
    r.choose(0, 3)
    start = r.wait_for("the start position after Chess > Game opening", lambda picture: (
        r.field_picture(picture, "e2") != r.field_picture(picture, "e4") and picture))

    # e2 selected (blue), e4 tapped with a finger (green).
    r.click(*r.field_centre("e2"))
    r.wait_for("a blue frame around e2", lambda picture: r.frame_on(picture, "e2", BLUE))
    browser.tap(*r.point(*r.field_centre("e4")))
    picture = r.wait_for("a green frame around e4 after a tap",
                         lambda picture: r.frame_on(picture, "e4", GREEN) and picture)
    if not r.frame_on(picture, "e2", BLUE):
        r.fail("e2 lost its blue frame after e4")
    picture.crop(r.main_frame).save(screenshot)

    # e5: a red frame.
    r.click(*r.field_centre("e5"))
    r.wait_for("a red frame around e5", lambda picture: r.frame_on(picture, "e5", RED))

    # The set-up: the king of the palette dropped on row 4 gives an error box.
    r.choose(0, 0)
    r.wait_for("the empty board of the set-up", lambda picture: (
        r.field_picture(picture, "e1") == r.field_picture(picture, "e3")))
    x, y = r.layout.palette
    r.click(x + r.layout.picture // 2, y + r.layout.picture // 2)
    r.click(*r.field_centre("d4"))
    r.answer_box("the error box of a set-up piece dropped on row 4")

    # Show: the start position set up.
    x, y, width, height = r.layout.boxes["ShowButton"]
    r.click(x + width // 2, y + height // 2)
    r.wait_for("the start position after Show", lambda picture: all(
        r.field_picture(picture, square) == r.field_picture(start, square)
        for square in ("e1", "d8", "a2", "h7")))

    # Chess > Game position: the chooser at its place; the first endgame picked.
    before = r.shot()
    r.choose(0, 4)
    left, top = r.new_window("the position chooser", "Chooser")
    x, y, _, height = r.layout.radios[2]
    browser.click(left + x + 8, top + y + height // 2)
    x, y, width, height = r.layout.boxes["SelectButton"]
    browser.click(left + x + width // 2, top + y + height // 2)
    r.wait_for("the chooser closed and the endgame on the board", lambda picture: (
        r.main_alone(picture) and r.field_picture(picture, "e2") !=
        r.field_picture(before, "e2")))

    # Help > Quick start: the help window at its place.
    r.choose(2, 0)
    r.new_window("the help window", "HelpWindow")

    # The page in German: the menu bar in other words.
    english = r.menu_titles(r.shot())
    r.open("de")
    german = r.menu_titles(r.shot())
    if browser.evaluate("document.documentElement.lang") != "de":
        r.fail("the page did not take German from ?lang=de")
    if len(german) != 3 or german == english:
        r.fail(f"the menu bar is not in German: titles at {german}, English ones at {english}")
    r.no_exceptions()


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    page, screenshot = sys.argv[1], sys.argv[2]
    failure_picture = os.path.splitext(screenshot)[0] + "-failure.png"
    server = PageServer(page)
    browser = Chromium(WIDTH, HEIGHT, touch=True)
    try:
        road(browser, server.address, screenshot, failure_picture)
    except AssertionError as failure:
        print(f"FAILED: {failure}")
        print("The page's console, last lines:")
        for line in browser.console[-30:]:
            print("  " + line)
        sys.exit(1)
    finally:
        browser.close()
        server.close()
    print(f"The page's road passed; screenshot: {screenshot}")


if __name__ == "__main__":
    main()
