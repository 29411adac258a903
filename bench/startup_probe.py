# SPDX-License-Identifier: MIT
"""Launches a program on the X display in DISPLAY and watches it from outside, over one Xlib
connection polled every millisecond: prints the seconds from launch until a window of it is
mapped and painted (its bottom-right pixel, the window's own background, is no longer the black
of the empty display), then its VmRSS in kB once shown, as "seconds kB".

    python3 bench/startup_probe.py PROGRAM [SETTLE_SECONDS]

Only libX11 is used (through ctypes); the program is not instrumented in any way."""

import ctypes
import subprocess
import sys
import time

x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
Window = ctypes.c_ulong


class WindowAttributes(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_int), ("y", ctypes.c_int),
        ("width", ctypes.c_int), ("height", ctypes.c_int),
        ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
        ("visual", ctypes.c_void_p), ("root", Window),
        ("c_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
        ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
        ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
        ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
        ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int),
        ("all_event_masks", ctypes.c_long), ("your_event_mask", ctypes.c_long),
        ("do_not_propagate_mask", ctypes.c_long), ("override_redirect", ctypes.c_int),
        ("screen", ctypes.c_void_p),
    ]


class ImageHead(ctypes.Structure):  # the leading fields of XImage
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int),
                ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                ("data", ctypes.POINTER(ctypes.c_ubyte))]


IS_VIEWABLE = 2
Z_PIXMAP = 2
ALL_PLANES = ctypes.c_ulong(-1 & 0xFFFFFFFFFFFFFFFF)

x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = Window
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XQueryTree.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(Window),
                           ctypes.POINTER(Window), ctypes.POINTER(ctypes.POINTER(Window)),
                           ctypes.POINTER(ctypes.c_uint)]
x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(WindowAttributes)]
x11.XGetImage.restype = ctypes.POINTER(ImageHead)
x11.XGetImage.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XFree.argtypes = [ctypes.c_void_p]

# A window that goes away between two requests must not end the probe.
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
x11.XSetErrorHandler(ERROR_HANDLER)


def shown_windows(display, root):
    """Top-level windows that are mapped and more than a few pixels wide, with their sizes."""
    root_return, parent = Window(), Window()
    children = ctypes.POINTER(Window)()
    count = ctypes.c_uint()
    if not x11.XQueryTree(display, root, ctypes.byref(root_return), ctypes.byref(parent),
                          ctypes.byref(children), ctypes.byref(count)):
        return []
    found = []
    for i in range(count.value):
        attributes = WindowAttributes()
        if (x11.XGetWindowAttributes(display, children[i], ctypes.byref(attributes))
                and attributes.map_state == IS_VIEWABLE
                and attributes.width > 16 and attributes.height > 16):  # not Qt's helpers
            found.append((children[i], attributes.width, attributes.height))
    if children:
        x11.XFree(children)
    return found


def painted(display, window, width, height):
    image = x11.XGetImage(display, window, width - 1, height - 1, 1, 1, ALL_PLANES, Z_PIXMAP)
    if not image:
        return False
    data = image.contents.data
    pixel = (data[0], data[1], data[2])
    x11.XFree(ctypes.cast(data, ctypes.c_void_p))
    x11.XFree(ctypes.cast(image, ctypes.c_void_p))
    return pixel != (0, 0, 0)


def main():
    program = sys.argv[1]
    settle = float(sys.argv[2]) if len(sys.argv) > 2 else 0.3
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("no display")
    root = x11.XDefaultRootWindow(display)
    if shown_windows(display, root):
        sys.exit("a window is already shown")

    start = time.monotonic()
    child = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    shown = None
    while shown is None:
        for window, width, height in shown_windows(display, root):
            if painted(display, window, width, height):
                shown = time.monotonic() - start
                break
        else:
            if child.poll() is not None:
                sys.exit(f"{program} exited with {child.returncode} before showing its window")
            time.sleep(0.001)

    time.sleep(settle)
    with open(f"/proc/{child.pid}/status") as status:
        rss = next(int(line.split()[1]) for line in status if line.startswith("VmRSS:"))
    child.terminate()
    child.wait()
    # The next launch must not find this window still on the display.
    while shown_windows(display, root):
        time.sleep(0.001)
    print(f"{shown:.4f} {rss}")


main()
