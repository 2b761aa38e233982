#!/usr/bin/env python3
"""Writes the placeholder pictures of the layers over a stage into assets/:

- res/gp_qr.png: the corner picture of the success photo, a 120 x 120
  code-like pattern of dark and light cells inside a white margin.
- scenes/res/TavolGame/videoIcon.png: the video offer's icon, a 64 x 48
  play triangle on a rounded dark screen (the code names it by this path
  inside the scene editor's output folder).

The output depends on nothing but this script, so running it again gives the
same bytes. Run it from anywhere: python3 scripts/make-stage-ui-assets.py
"""

import os

from pngfile import write_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

SIZE = 120
MARGIN = 10
CELLS = 20
CELL = (SIZE - 2 * MARGIN) // CELLS

ICON_WIDTH = 64
ICON_HEIGHT = 48
ICON_CORNER = 8

def is_finder(col, row):
    """The three corner squares of a code: a dark ring around a dark centre."""
    for left, top in ((0, 0), (CELLS - 7, 0), (0, CELLS - 7)):
        c, r = col - left, row - top
        if 0 <= c < 7 and 0 <= r < 7:
            return c in (0, 6) or r in (0, 6) or (2 <= c <= 4 and 2 <= r <= 4)
    return None


def qr_pixel(x, y):
    col, row = (x - MARGIN) // CELL, (y - MARGIN) // CELL
    if x < MARGIN or y < MARGIN or col >= CELLS or row >= CELLS:
        return (255, 255, 255)
    finder = is_finder(col, row)
    dark = finder if finder is not None else ((col * 7 + row * 13 + col * row) % 5) < 2
    return (20, 20, 20) if dark else (255, 255, 255)


def icon_pixel(x, y):
    """A dark screen with rounded corners and a light play triangle."""
    cx = min(x, ICON_WIDTH - 1 - x)
    cy = min(y, ICON_HEIGHT - 1 - y)
    if cx < ICON_CORNER and cy < ICON_CORNER:
        dx, dy = ICON_CORNER - cx, ICON_CORNER - cy
        if dx * dx + dy * dy > ICON_CORNER * ICON_CORNER:
            return (0, 0, 0, 0)
    left, right, middle = 24, 44, ICON_HEIGHT // 2
    half = (right - x) * 12 // (right - left) if left <= x <= right else -1
    if abs(y - middle) <= half:
        return (250, 250, 250, 255)
    return (40, 40, 60, 255)


def main():
    write_png(os.path.join(ROOT, "res", "gp_qr.png"), SIZE, SIZE, qr_pixel)
    write_png(os.path.join(ROOT, "scenes", "res", "TavolGame", "videoIcon.png"), ICON_WIDTH, ICON_HEIGHT, icon_pixel,
              alpha=True)


if __name__ == "__main__":
    main()
