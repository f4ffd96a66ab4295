"""What the install and package tests share: checks that go on after a failure, so one run
lists every missing piece, and commands run for their output."""
import subprocess
import sys

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL: " + message, file=sys.stderr)
    return condition


def finish(what, done):
    if failures:
        sys.exit("%d %s checks failed" % (len(failures), what))
    print(done)
