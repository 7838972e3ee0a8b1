#!/usr/bin/env python3
"""The real nettlepane binary over a copy of samples/, on the offscreen platform or on Xvfb driven
with xdotool: the window and its layout, choosing files, PushMe after a file is added, Ctrl+S from
the list, the page keys in the text pane, two acknowledgement boxes beside a usable window, and
Esc ending the process with 0; and, with no display to open, one line of error and exit status
1."""

import argparse
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import screen  # noqa: E402
from screen import ProgramError, centre, window  # noqa: E402

# The samples in the order the file search returns them: by their upper-cased names.
LISTED = ["crlf_lines.asd", "haiku.asm", "long_log.asl", "shopping.asc", "welcome.ast",
          "zero_byte.asz"]
SAVE_TEXT = "You either clicked Save, or you pressed Control S"


def check(condition, what):
    if not condition:
        raise ProgramError(what)


def check_layout(state):
    """The children stand where WM_SIZE puts them in the client area the toolkit reports."""
    main = window(state, "window")
    width, height = main["client"]
    origin_x = window(state, "list")["x"] - 3
    origin_y = window(state, "list")["y"] - 3
    expected = {
        ("list", 2000): (3, 3, 200, height - 6),
        ("richedit", 2004): (203, 3, width - 272, height - 6),
        ("button", 2001): (width - 67, 4, 64, 24),
        ("button", 2002): (width - 67, 32, 64, 24),
        ("static", 2003): (width - 67, 59, 64, height - 63),
    }
    for (kind, id_), (x, y, w, h) in expected.items():
        got = window(state, kind, id_)
        placed = (got["x"] - origin_x, got["y"] - origin_y, got["width"], got["height"])
        check(placed == (x, y, w, h), "%s %d placed at %s, not %s" % (kind, id_, placed, (x, y, w, h)))
        check(got["visible"], "%s %d is not shown" % (kind, id_))


def check_menu(state):
    menu = window(state, "window")["menu"]
    shown = [(m["text"], [(i["text"], i["shortcut"]) for i in m["items"]]) for m in menu]
    check(shown == [("&File", [("&New\tCtrl+N", ""), ("&Save\tCtrl+S", "")]),
                    ("&Edit", [("&Copy\tCtrl+C", "")])],
          "menu shown as %s" % shown)


def pick(program, title, item_text, expected):
    """Opens a menu of the bar with a click and clicks one of its items."""
    def menu_of(state):
        return next(m for m in window(state, "window")["menu"] if m["text"] == title)
    top = menu_of(program.state())
    program.click(top["x"], top["y"])
    state = program.wait_for(title + " open", lambda s: menu_of(s)["open"])
    item = next(i for i in menu_of(state)["items"] if i["text"] == item_text)
    program.click(item["x"], item["y"])
    program.wait_for(expected, lambda s: window(s, "static", 2003)["text"] == expected)


def check_small_window(program):
    """Shrunk by the X server, the window lays its children out with the negative sizes
    WM_SIZE gives them: those show nothing."""
    main_id = program.xdotool("search", "--onlyvisible", "--name", "^Nettlepane$").split()[0]
    program.xdotool("windowsize", "--sync", main_id, "250", "70")
    state = program.wait_for("the small client area", lambda s: window(s, "window")["client"][0]
                             == 250 and not window(s, "richedit", 2004)["visible"])
    width, height = window(state, "window")["client"]
    check(height < 63, "client height %d, not under 63" % height)
    check(not window(state, "static", 2003)["visible"], "static shown at height %d" % (height - 63))
    check(window(state, "list")["visible"] and window(state, "list")["height"] == height - 6,
          "list in the small window")
    origin_x = window(state, "list")["x"] - 3
    check(window(state, "button", 2001)["x"] - origin_x == width - 67, "PushMe in the small window")
    program.xdotool("windowsize", "--sync", main_id, "900", "700")
    program.wait_for("the window back to its size", lambda s: window(s, "window")["client"][0] == 900
                     and window(s, "richedit", 2004)["visible"])


def item_point(state, name):
    for item in window(state, "list")["items"]:
        if item["text"] == name:
            return (item["x"], item["y"])
    raise ProgramError("%s is not listed" % name)


def choose(program, name, expected_text):
    state = program.state()
    program.click(*item_point(state, name))
    state = program.wait_for(name + " shown", lambda s: window(s, "static", 2003)["text"] == name)
    rich = window(state, "richedit", 2004)
    check(rich["text"] == expected_text[:4096], "%s shows %r" % (name, rich["text"][:200]))
    names = [i["text"] for i in window(state, "list")["items"]]
    check(window(state, "list")["selection"] == names.index(name), "selection of " + name)
    return state


def scenario(program, folder, samples):
    # The outer frame is the program's 50,50 900 x 700 once the window has been shown.
    state = program.wait_for("the main window over the samples", lambda s: any(
        w["kind"] == "window" and w["visible"] and w["frame"] == [50, 50, 900, 700]
        for w in s["windows"]) and [i["text"] for i in window(s, "list")["items"]] == LISTED)
    check(window(state, "window")["text"] == "Nettlepane", "title")
    check(window(state, "window")["icon"], "no icon on the window")
    check(window(state, "static", 2003)["text"] == "Welcome to\nNettlepane", "static text")
    state = program.wait_for("PushMe focused", lambda s: window(s, "button", 2001)["focused"])
    check_layout(state)
    check_menu(state)
    if program.display is not None:
        program.xdotool("search", "--onlyvisible", "--name", "^Nettlepane$")

    def text_of(name):
        with open(os.path.join(samples, name), "rb") as f:
            data = f.read()
        return data.split(b"\0")[0].decode("cp1252")

    choose(program, "haiku.asm", text_of("haiku.asm"))
    state = choose(program, "crlf_lines.asd", text_of("crlf_lines.asd"))
    check(window(state, "richedit", 2004)["topLine"] ==
          "Line one ends with a carriage return and a line feed.", "CR LF line shown with its CR")
    choose(program, "zero_byte.asz", "Before the zero byte.\nStill before it.\n")
    state = choose(program, "long_log.asl", text_of("long_log.asl"))
    check(window(state, "richedit", 2004)["length"] == len(text_of("long_log.asl")), "long text cut")

    # The list has the focus now; Ctrl+S still reaches the main window.
    list_point = centre(window(state, "list"))
    program.key("ctrl+s", over=list_point)
    program.wait_for("the Save text", lambda s: window(s, "static", 2003)["text"] == SAVE_TEXT)
    pick(program, "&File", "&New\tCtrl+N", "You clicked New")
    pick(program, "&Edit", "&Copy\tCtrl+C", "You clicked Copy")

    # A click gives the text pane the keyboard; the page keys move the long log's text.
    pane = window(state, "richedit", 2004)
    first_line = pane["topLine"]
    program.click(*centre(pane))
    program.key("Next", over=centre(pane))
    program.wait_for("the log's next page", lambda s: window(s, "richedit", 2004)["topLine"] not in
                     (first_line, None))
    program.key("ctrl+Home", over=centre(pane))
    program.wait_for("the log's first page", lambda s: window(s, "richedit", 2004)["topLine"] ==
                     first_line)
    if program.display is not None:
        check_small_window(program)

    with open(os.path.join(folder, "added.asx"), "w") as f:
        f.write("A file added while the program runs.\n")
    program.click(*centre(window(state, "button", 2001)))
    program.wait_for("the new file listed", lambda s: [
        i["text"] for i in window(s, "list")["items"]] == ["added.asx"] + LISTED)

    say_hi = centre(window(state, "button", 2002))
    program.click(*say_hi)
    state = program.wait_for("a box", lambda s: len(s["boxes"]) == 1 and s["boxes"][0]["visible"])
    check(state["boxes"][0]["caption"] and state["boxes"][0]["text"], "box without words")
    # The main window stays usable beside the box, and a second box opens beside the first.
    choose(program, "welcome.ast", text_of("welcome.ast"))
    program.click(*say_hi)
    state = program.wait_for("a second box", lambda s: len(s["boxes"]) == 2)
    first, second = state["boxes"]
    check((first["x"], first["y"]) != (second["x"], second["y"]), "boxes on top of each other")
    program.click(*centre(second["buttons"][0]))
    state = program.wait_for("one box left", lambda s: len(s["boxes"]) == 1)
    # A box's own loop translates no accelerators, so Esc closes the window once the boxes are.
    program.click(*centre(state["boxes"][0]["buttons"][0]))
    program.wait_for("no box left", lambda s: not s["boxes"])

    program.key("Escape", over=list_point)
    code = program.wait_exit()
    check(code == 0, "exit code %d; stderr: %s" % (code, program.stderr_text()))


def without_display(binary, folder):
    """No display, or one that cannot be opened: one line on standard error, exit status 1."""
    number = next(n for n in range(9999, 0, -1) if not os.path.exists("/tmp/.X11-unix/X%d" % n))
    for display in (None, ":%d" % number):
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "QT_QPA_PLATFORM")}
        if display is not None:
            env["DISPLAY"] = display
        env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
        done = subprocess.run([os.path.abspath(binary)], cwd=folder, env=env, timeout=30,
                              stdin=subprocess.DEVNULL, capture_output=True)
        lines = done.stderr.decode(errors="replace").splitlines()
        check(done.returncode == 1, "exit status %d without a display" % done.returncode)
        check(len(lines) == 1 and lines[0].startswith("nettlepane: ") and
              (display is None or display in lines[0]), "said %r without a display" % lines)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--samples", required=True)
    parser.add_argument("--platform", choices=["offscreen", "xvfb", "none"], required=True)
    args = parser.parse_args()
    folder = screen.sample_folder(args.samples)
    try:
        if args.platform == "none":
            without_display(args.binary, folder)
        elif args.platform == "offscreen":
            program = screen.Program(args.binary, folder)
            try:
                scenario(program, folder, args.samples)
            finally:
                program.stop()
        else:
            with screen.xvfb() as display:
                program = screen.Program(args.binary, folder, display=display)
                try:
                    scenario(program, folder, args.samples)
                finally:
                    program.stop()
    finally:
        shutil.rmtree(folder)
    print("passed on", args.platform)


if __name__ == "__main__":
    main()
