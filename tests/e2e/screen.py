"""Running the real nettlepane binary on a screen: under the toolkit's offscreen platform, or on an
X server (Xvfb) that this module starts on a free display number and stops again. The program's
state comes from its own dump of what its widgets show; input comes from xdotool on the X server,
or as toolkit events asked for on the program's standard input offscreen."""

import contextlib
import json
import os
import select
import shutil
import subprocess
import tempfile
import time


class ProgramError(AssertionError):
    pass


@contextlib.contextmanager
def xvfb(width=1280, height=1024):
    """Starts Xvfb on a display number it picks itself; yields that display's name."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
         "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    try:
        ready, _, _ = select.select([read_end], [], [], 20)
        number = os.read(read_end, 64).decode().strip() if ready else ""
        if not number:
            raise ProgramError("Xvfb did not report a display number")
        yield ":" + number
    finally:
        os.close(read_end)
        server.terminate()
        server.wait(timeout=10)


class Program:
    """The nettlepane binary, started in a folder, answering state requests."""

    def __init__(self, binary, folder, display=None, extra_env=None):
        env = dict(os.environ)
        env.pop("DISPLAY", None)
        if display is None:
            env["QT_QPA_PLATFORM"] = "offscreen"
        else:
            env["QT_QPA_PLATFORM"] = "xcb"
            env["DISPLAY"] = display
        env["NETTLEPANE_STDIN_REQUESTS"] = "1"
        env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
        env.update(extra_env or {})
        self.display = display
        self.env = env
        self.pointer = None  # where xdotool last put the pointer
        # Standard error goes to a file: a pipe nobody reads could fill and stall the program.
        self.errors = tempfile.TemporaryFile()
        self.process = subprocess.Popen([os.path.abspath(binary)], cwd=folder, env=env,
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=self.errors)

    def request(self, line):
        self.process.stdin.write((line + "\n").encode())
        self.process.stdin.flush()

    def state(self, timeout=10):
        self.request("dump")
        ready, _, _ = select.select([self.process.stdout], [], [], timeout)
        if not ready:
            raise ProgramError("no state dump within %s s" % timeout)
        line = self.process.stdout.readline()
        if not line:
            raise ProgramError("the program ended: " + self.stderr_text())
        return json.loads(line)

    def wait_for(self, what, check, timeout=10):
        """Asks for the state until check(state) holds; returns that state."""
        deadline = time.monotonic() + timeout
        state = None
        while time.monotonic() < deadline:
            state = self.state()
            if check(state):
                return state
            time.sleep(0.05)
        raise ProgramError("waited in vain for %s; last state: %s" % (what, json.dumps(state)[:3000]))

    def click(self, x, y):
        if self.display is None:
            self.request("click %d %d" % (x, y))
        else:
            self.move_pointer(x, y)
            self.xdotool("click", "1")

    def key(self, spec, over=None):
        """Presses a key where the keyboard's input goes; on X, with the pointer over `over`."""
        if self.display is None:
            self.request("key " + spec + ("" if over is None else " %d %d" % over))
            return
        if over is not None:
            self.move_pointer(*over)
        self.xdotool("key", spec)

    def move_pointer(self, x, y):
        # A synchronous move waits for the pointer to move, which it never does when it is
        # already there.
        if self.pointer != (x, y):
            self.xdotool("mousemove", "--sync", str(x), str(y))
            self.pointer = (x, y)

    def xdotool(self, *args):
        """Runs xdotool on the program's X server; returns what it printed."""
        done = subprocess.run(["xdotool", *args], env=self.env, check=True, timeout=20,
                              stdout=subprocess.PIPE)
        return done.stdout.decode()

    def wait_exit(self, timeout=10):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise ProgramError("the program did not end within %s s" % timeout)

    def stderr_text(self):
        self.errors.seek(0)
        return self.errors.read().decode(errors="replace")

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def sample_folder(samples):
    """A copy of the samples in a fresh folder, so a test may add files to it."""
    folder = tempfile.mkdtemp(prefix="nettlepane-e2e-")
    for name in os.listdir(samples):
        shutil.copy(os.path.join(samples, name), folder)
    return folder


def window(state, kind, id_=None):
    for w in state["windows"]:
        if w["kind"] == kind and (id_ is None or w["id"] == id_):
            return w
    raise ProgramError("no %s %s in the state" % (kind, id_))


def centre(w):
    return (w["x"] + w["width"] // 2, w["y"] + w["height"] // 2)
