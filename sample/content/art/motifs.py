"""Small ornaments, drawn about (x, y)."""

from .svg import circle, ellipse, line, path, place, shade, tint


def sparkle(x, y, size, color, **attributes):
    return place(x, y, path("M0,-10Q1,-1 10,0Q1,1 0,10Q-1,1 -10,0Q-1,-1 0,-10Z", color, **attributes), scale=size / 10)


def heart(x, y, size, color, **attributes):
    outline = "M0,9C-4,5 -10,2 -10,-3.5C-10,-9.5 -2.5,-10.5 0,-5C2.5,-10.5 10,-9.5 10,-3.5C10,2 4,5 0,9Z"
    return place(x, y, path(outline, color, **attributes), scale=size / 10)


def petal(x, y, size, color, turn, **attributes):
    return place(
        x, y, path("M0,10C-8,4 -7,-6 -2,-10L0,-7L2,-10C7,-6 8,4 0,10Z", color, **attributes), scale=size / 10, turn=turn
    )


def blossom(x, y, size, color, centre="#F2B84B"):
    petals = (
        place(0, 0, ellipse(0, -5.5, 3.8, 5, color, stroke=shade(color, 0.2), stroke_width=0.4), turn=72 * i)
        for i in range(5)
    )
    return place(x, y, petals, circle(0, 0, 2.2, centre), scale=size / 10, turn=x)


def rose(x, y, size, color):
    petals = (place(0, 0, circle(0, -4.5, 5.5, shade(color, 0.15)), turn=72 * i) for i in range(5))
    swirl = line("M0,0C2,-1 2,2 0,2.5C-4,3 -4,-3 0,-3.5C6,-4 6,4 1,5.5", tint(color, 0.4), 0.9)
    return place(x, y, petals, circle(0, 0, 6.5, color), swirl, scale=size / 10, turn=x * 7)
