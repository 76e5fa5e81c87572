# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's windows as the page shows them, found on Chromium's screenshots: Qt's
WebAssembly platform draws each window with a 4-pixel border below its title bar, on a dark
grey page. Places inside the windows come from the program's own layout tables
(src/chess/window/board_geometry.h and window_layout.h), read from the sources. Boxes are
(left, top, right, bottom) with right and bottom outside, as PIL's."""
import os
import re

from PIL import Image, ImageChops

from chromium import PROJECT

BACKGROUND = (0x33, 0x33, 0x33)  # the page behind the windows (Qt's WebAssembly compositor)
BORDER = 4                       # the border of a window's frame
TITLE = 18                       # the height of a window's title bar, below the border


def _source(path):
    with open(os.path.join(PROJECT, "src", "chess", "window", path), encoding="utf-8") as text:
        return text.read()


def _numbers(text):
    return [int(number) for number in re.findall(r"-?\d+", text)]


class Layout:
    """The constants of the layout tables that the page's test clicks and looks at."""

    def __init__(self):
        geometry = _source("board_geometry.h")
        layout = _source("window_layout.h")
        self.picture = int(re.search(r"PictureSize = (\d+)", geometry).group(1))
        self.field_left = _numbers(re.search(r"FieldLeft\{\{([^}]*)\}\}", geometry).group(1))
        self.field_top = _numbers(re.search(r"FieldTop\{\{([^}]*)\}\}", geometry).group(1))
        self.palette = _numbers(re.search(r"PaletteOrigin\{([^}]*)\}", geometry).group(1))
        self.boxes = {name: _numbers(values) for name, values in re.findall(
            r"inline constexpr Box (\w+)\{\"\w+\",([^}]*)\}", layout)}
        radios = re.search(r"PositionRadios\{\{\{(.*?)\}\}\};", layout, re.S).group(1)
        self.radios = [_numbers(values) for values in re.findall(r"\{\"\w+\",([^}]*)\}", radios)]

    def field(self, square):
        """Top left corner of the field picture of `square` ("e2"), in client pixels."""
        col, row = ord(square[0]) - ord("a"), int(square[1]) - 1
        return self.field_left[col], self.field_top[row]


def drawn_box(picture):
    """The box of everything drawn on the page's background."""
    return ImageChops.difference(picture, Image.new("RGB", picture.size, BACKGROUND)).getbbox()


def changed_box(before, after):
    """The box of the pixels that differ between two screenshots, or None."""
    return ImageChops.difference(before, after).getbbox()


def colour_box(picture, colour):
    """The box of the pixels of exactly `colour`, or None."""
    difference = ImageChops.difference(picture, Image.new("RGB", picture.size, colour))
    return difference.convert("L").point(lambda value: 255 if value == 0 else 0).getbbox()


def active_title_colour(picture, frame):
    """The colour of the title bar of the window with `frame` while it is the active window:
    Qt's WebAssembly platform fills it with one colour, beside the title at its left."""
    return picture.getpixel((frame[2] - 40, frame[1] + BORDER + 2))


def active_frame(picture, title_colour):
    """The frame of the active window: the box around its title bar, the only place in
    `title_colour` (the other windows' title bars are grey)."""
    box = colour_box(picture, title_colour)
    if not box:
        return None
    left, top, right, _ = box
    return left - BORDER, top - BORDER, right + BORDER, None


def client_below_title(frame):
    """The top left corner of the client area of a window without a menu bar."""
    return frame[0] + BORDER, frame[1] + 2 * BORDER + TITLE


def client_area(frame, width, height):
    """The client area of a window of client size `width` x `height` whose frame is `frame`:
    inside the border, at the bottom (the title bar and a menu bar lie above it)."""
    left, top, right, bottom = frame
    if right - left != width + 2 * BORDER:
        raise AssertionError(f"a window {right - left} pixels wide where the program's is "
                             f"{width} and its frame {2 * BORDER} wide: {frame}")
    return left + BORDER, bottom - BORDER - height, right - BORDER, bottom - BORDER


def dark_runs(values, threshold, gap):
    """The runs of indices whose values reach `threshold`, runs closer than `gap` joined: the
    lines or words of a text in a projection of its dark pixels."""
    runs = []
    for index, value in enumerate(values):
        if value < threshold:
            continue
        if runs and index - runs[-1][1] <= gap:
            runs[-1][1] = index
        else:
            runs.append([index, index])
    return [(start, end) for start, end in runs]


def text_rows(picture, box):
    """The lines of dark text in `box` of `picture`, as (top, bottom) page rows."""
    part = picture.crop(box).convert("L").point(lambda value: 255 if value < 100 else 0)
    width, height = part.size
    pixels = part.load()
    counts = [sum(1 for x in range(width) if pixels[x, y]) for y in range(height)]
    return [(box[1] + top, box[1] + bottom) for top, bottom in dark_runs(counts, 1, 2)]


def text_columns(picture, box, gap=8):
    """The words of dark text in `box` of `picture`, as (left, right) page columns."""
    part = picture.crop(box).convert("L").point(lambda value: 255 if value < 100 else 0)
    width, height = part.size
    pixels = part.load()
    counts = [sum(1 for y in range(height) if pixels[x, y]) for x in range(width)]
    return [(box[0] + left, box[0] + right) for left, right in dark_runs(counts, 1, gap)]
