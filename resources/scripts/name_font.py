#!/usr/bin/env python3
"""Copies a font file, giving the face the PostScript name the app looks it up by.

The regular IBM Plex Sans face is asked for as "IBMPlexSans"; the packaged file calls itself
"IBMPlexSans-Regular". A face left under its packaged name would never be found, so any failure fails the build.
"""
import sys


def main(source, target, postscript_name):
    try:
        import fontforge

        font = fontforge.open(source)
        font.fontname = postscript_name
        font.generate(target)
    except Exception as error:
        sys.exit(f"{postscript_name}: not renamed ({error})")


if __name__ == "__main__":
    main(*sys.argv[1:4])
