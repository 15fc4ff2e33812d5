"""What the X server shows, read through Xlib (ctypes; libX11 comes with the X tools): the whole
screen in one request, and a window's place and size as xwininfo tells them.

    from x11_screen import grab_screen, window_geometry
    screen = grab_screen()                  # Screen: width, height, pixel(x, y) -> 0xRRGGBB
    x, y, width, height, viewable = window_geometry(window_id)

Both connect to $DISPLAY for the one request and disconnect again. An X error (a window that is
gone) makes them return None instead of ending the process, as Xlib's own handler would.
"""
import ctypes
import os
import sys

_x11 = ctypes.CDLL("libX11.so.6")


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
                ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


class _XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int),
                ("depth", ctypes.c_int), ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong),
                ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int),
                ("all_event_masks", ctypes.c_long), ("your_event_mask", ctypes.c_long),
                ("do_not_propagate_mask", ctypes.c_long), ("override_redirect", ctypes.c_int),
                ("screen", ctypes.c_void_p)]


_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
_x11.XDefaultRootWindow.restype = ctypes.c_ulong
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x11.XGetImage.restype = ctypes.POINTER(_XImage)
_x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                           ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
_x11.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
_x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                      ctypes.POINTER(_XWindowAttributes)]
_x11.XTranslateCoordinates.argtypes = [
    ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
    ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong)]
_x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]

_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
_errors = []


@_ERROR_HANDLER
def _on_error(display, event):
    _errors.append(1)
    return 0


_x11.XSetErrorHandler(_on_error)

_ZPIXMAP = 2
_ALL_PLANES = 0xFFFFFFFF
_IS_VIEWABLE = 2


class _Connection:
    def __enter__(self):
        name = os.environ.get("DISPLAY", "")
        self.display = _x11.XOpenDisplay(name.encode())
        if not self.display:
            return None
        _errors.clear()
        return self.display

    def __exit__(self, *exception):
        if self.display:
            _x11.XCloseDisplay(self.display)


class Screen:
    """The whole screen at one moment: 32-bit pixels, read as 0xRRGGBB."""

    def __init__(self, width, height, data, stride, masks):
        self.width, self.height, self.stride = width, height, stride
        self.data = data
        self.words = memoryview(data).cast("I")
        self._masks = masks
        self._plain = masks == (0xFF0000, 0xFF00, 0xFF)

    def value(self, x, y):
        """The raw pixel at a point of the screen; 0 outside it."""
        if not (0 <= x < self.width and 0 <= y < self.height):
            return 0
        return self.words[y * (self.stride // 4) + x]

    def rgb(self, value):
        if self._plain:
            return value & 0xFFFFFF
        out = 0
        for mask in self._masks:
            shift = (mask & -mask).bit_length() - 1
            out = (out << 8) | ((value & mask) >> shift) & 0xFF
        return out

    def pixel(self, x, y):
        return self.rgb(self.value(x, y))

    def row(self, x, y, width):
        """The raw pixels of a row, clipped to the screen."""
        if not 0 <= y < self.height:
            return memoryview(b"").cast("I")
        start = y * (self.stride // 4)
        left, right = max(0, x), min(self.width, x + width)
        return self.words[start + left:start + max(left, right)]


def grab_screen():
    """The root window's pixels, or None where the server does not answer."""
    with _Connection() as display:
        if not display:
            return None
        root = _x11.XDefaultRootWindow(display)
        attributes = _XWindowAttributes()
        if not _x11.XGetWindowAttributes(display, root, ctypes.byref(attributes)):
            return None
        image = _x11.XGetImage(display, root, 0, 0, attributes.width, attributes.height,
                               _ALL_PLANES, _ZPIXMAP)
        if not image:
            return None
        try:
            contents = image.contents
            if contents.bits_per_pixel != 32 or contents.byte_order != (sys.byteorder == "big"):
                raise RuntimeError(f"a screen of {contents.bits_per_pixel} bits per pixel in "
                                   f"byte order {contents.byte_order}: not read here")
            data = ctypes.string_at(contents.data, contents.bytes_per_line * contents.height)
            return Screen(contents.width, contents.height, data, contents.bytes_per_line,
                          (contents.red_mask, contents.green_mask, contents.blue_mask))
        finally:
            _x11.XDestroyImage(image)


def window_geometry(window):
    """A window's upper-left corner on the screen, its size and whether it is viewable, as
    xwininfo tells them; None for a window that is gone."""
    with _Connection() as display:
        if not display:
            return None
        attributes = _XWindowAttributes()
        if not _x11.XGetWindowAttributes(display, int(window), ctypes.byref(attributes)):
            return None
        x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        _x11.XTranslateCoordinates(display, int(window), attributes.root, 0, 0,
                                   ctypes.byref(x), ctypes.byref(y), ctypes.byref(child))
        _x11.XSync(display, 0)
        if _errors:
            return None
        border = attributes.border_width
        return (x.value - border, y.value - border, attributes.width, attributes.height,
                attributes.map_state == _IS_VIEWABLE)
