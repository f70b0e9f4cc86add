"""Polling with a deadline: every wait of the tests ends, in success or in a clear failure."""

import time

POLL_SECONDS = 0.1


class WaitTimeout(AssertionError):
    pass


def wait_for(condition, seconds, what):
    """Returns the first truthy value of condition(); fails naming `what` after `seconds`."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise WaitTimeout(f"{what}: not seen within {seconds:g} s")
        time.sleep(POLL_SECONDS)


def stays(condition, seconds):
    """True when condition() holds at every poll for `seconds`."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if not condition():
            return False
        time.sleep(POLL_SECONDS)
    return bool(condition())
