#!/usr/bin/env python3
"""Copies a font file, giving the face the PostScript name the app looks it up by.

The regular IBM Plex Sans face is asked for as "IBMPlexSans"; the packaged file calls itself
"IBMPlexSans-Regular". Without fontforge the file is copied unchanged.
"""
import shutil
import sys


def main(source, target, postscript_name):
    try:
        import fontforge

        font = fontforge.open(source)
        font.fontname = postscript_name
        font.generate(target)
    except Exception as error:  # Keep the face usable under its own name.
        print(f"{postscript_name}: copied unchanged ({error})", file=sys.stderr)
        shutil.copyfile(source, target)


if __name__ == "__main__":
    main(*sys.argv[1:4])
