"""Every title's love meters, in its download group and among the materials that a first reading fetches by name."""

import catalogue
from art import meters
from art.svg import document
from pipeline import Picture, hosted


def outputs():
    for title in catalogue.TITLES:
        for name, (width, height, drawing) in (meters.gauge(title.art) | meters.rod(title.art)).items():
            picture = Picture(document(width, height, drawing, scale=2))
            yield hosted(f"dlc/{title.id}/{name}", picture)
            yield hosted(f"dlc/common/1.0.0/{title.id}/{name}", picture)
