#!/usr/bin/env python3
"""Writes the two drive traces replayed by tests and the sample host.

city-drive.csv  15 minutes: at rest at home, a city drive with a stretch above 80 km/h and two hard brakes,
                then parking and a short walk.
walk.csv        3 minutes on foot from the same home: nothing in it looks like a drive.

Rows are one second apart: t_s,lat,lng,speed_mps,course_deg,accuracy_m,activity. The output is
deterministic (fixed seed), so regenerating gives byte-identical files.
"""

import math
import random
from pathlib import Path

HOME = (12.9352, 77.6245)
EARTH_RADIUS = 6_371_008.8
HEADER = "t_s,lat,lng,speed_mps,course_deg,accuracy_m,activity"


def kmh(value):
    return value / 3.6


def move(position, distance, course):
    """Moves `distance` metres along `course` degrees (small steps: a flat local approximation is exact enough)."""
    lat, lng = position
    d_north = distance * math.cos(math.radians(course))
    d_east = distance * math.sin(math.radians(course))
    lat += math.degrees(d_north / EARTH_RADIUS)
    lng += math.degrees(d_east / (EARTH_RADIUS * math.cos(math.radians(lat))))
    return lat, lng


def jitter(rng, position, metres):
    return move(position, rng.uniform(0, metres), rng.uniform(0, 360))


def row(t, position, speed, course, accuracy, activity):
    return f"{t},{position[0]:.7f},{position[1]:.7f},{speed:.2f},{course:.1f},{accuracy:.1f},{activity}"


class Drive:
    """Integrates a speed and heading plan one second at a time."""

    def __init__(self, rng, start, course):
        self.rng = rng
        self.position = start
        self.course = course
        self.speed = 0.0
        self.rows = []

    def step(self, speed, activity, turn=0.0, accuracy=(4.0, 8.0), noise=1.5):
        average = (self.speed + speed) / 2
        self.course = (self.course + turn) % 360
        self.position = move(self.position, average, self.course)
        self.speed = speed
        reported = jitter(self.rng, self.position, noise)
        t = len(self.rows)
        self.rows.append(row(t, reported, speed, self.course, self.rng.uniform(*accuracy), activity))

    def rest(self, seconds, activity):
        for _ in range(seconds):
            t = len(self.rows)
            reported = jitter(self.rng, self.position, 1.5)
            self.rows.append(row(t, reported, 0.0, -1.0, self.rng.uniform(6.0, 10.0), activity))

    def ramp(self, target, rate, activity="automotive", turn_total=0.0):
        """Changes speed toward `target` (m/s) at `rate` m/s² (positive), spreading `turn_total` degrees."""
        steps = max(1, math.ceil(abs(target - self.speed) / rate))
        start = self.speed
        for i in range(1, steps + 1):
            self.step(start + (target - start) * i / steps, activity, turn_total / steps)

    def cruise(self, seconds, speed, activity="automotive", turn_total=0.0, wobble=0.0):
        for i in range(seconds):
            varied = max(0.0, speed + wobble * math.sin(i / 7.0))
            self.step(varied, activity, turn_total / seconds)

    def walk(self, seconds, turn_every=45):
        for i in range(seconds):
            turn = 90.0 if i and i % turn_every == 0 else 0.0
            self.step(self.rng.uniform(1.1, 1.5), "walking", turn, accuracy=(5.0, 12.0), noise=2.0)


def city_drive():
    drive = Drive(random.Random(7), HOME, course=40.0)
    drive.rest(45, "stationary")                       # 0-44: at home
    drive.ramp(kmh(25), 1.8)                            # pulling out
    drive.cruise(40, kmh(32), turn_total=90, wobble=0.8)
    drive.ramp(kmh(45), 1.5)
    drive.cruise(50, kmh(45), wobble=1.0)
    drive.ramp(0.0, 1.6)                                # red light
    drive.cruise(20, 0.0)
    drive.ramp(kmh(40), 2.0, turn_total=-90)
    drive.cruise(35, kmh(50), wobble=0.6)
    drive.ramp(kmh(50), 1.5)
    drive.ramp(kmh(15), 4.9)                            # hard brake 1: someone cuts in
    drive.ramp(kmh(45), 2.0)
    drive.cruise(40, kmh(45), turn_total=60, wobble=0.8)
    drive.ramp(kmh(88), 2.2)                            # onto the elevated road
    drive.cruise(170, kmh(90), turn_total=-30, wobble=1.2)
    drive.ramp(kmh(40), 1.8)                            # off the elevated road
    drive.cruise(60, kmh(42), turn_total=90, wobble=0.8)
    drive.ramp(kmh(5), 4.7)                             # hard brake 2: a pedestrian steps out
    drive.ramp(kmh(38), 2.0)
    while len(drive.rows) < 770:
        drive.cruise(1, kmh(38), wobble=0.0)
    drive.ramp(0.0, 1.4, turn_total=90)                 # parking
    drive.cruise(8, 0.0)
    drive.walk(900 - len(drive.rows))                   # to the office door
    return drive.rows


def walk():
    drive = Drive(random.Random(11), HOME, course=200.0)
    drive.rest(10, "stationary")
    drive.walk(181 - len(drive.rows), turn_every=60)
    return drive.rows


def write(path, rows):
    path.write_text("\n".join([HEADER, *rows]) + "\n")


if __name__ == "__main__":
    here = Path(__file__).resolve().parent
    write(here / "city-drive.csv", city_drive())
    write(here / "walk.csv", walk())
