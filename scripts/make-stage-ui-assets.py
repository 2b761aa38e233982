#!/usr/bin/env python3
"""Writes the placeholder picture of the stage's success photo into assets/:

- res/gp_qr.png: the corner picture of the photo, a 120 x 120 code-like
  pattern of dark and light cells inside a white margin.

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


def main():
    write_png(os.path.join(ROOT, "res", "gp_qr.png"), SIZE, SIZE, qr_pixel)


if __name__ == "__main__":
    main()
