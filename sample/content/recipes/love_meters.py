"""Every title's love meters, in its download group."""

import catalogue
from art import meters
from art.svg import document
from pipeline import Picture, hosted


def outputs():
    for title in catalogue.TITLES:
        for name, (width, height, drawing) in (meters.gauge(title.art) | meters.rod(title.art)).items():
            yield hosted(f"dlc/{title.id}/{name}", Picture(document(width, height, drawing, scale=2)))
