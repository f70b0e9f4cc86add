"""A short tour of the client for someone without a display: the first access, a check with
its alert and the main window's four pages, each kept as a screenshot."""

import os

from harness.desktop import HEIGHT, WIDTH
from harness.sentinax_ui import (BOX_CLOSE, BOX_SIZE, CHECK_NOW, CONFIRM_NO, EXIT,
                                 FIRST_ACCESS_TITLE, LOGIN, MAIN_CLOSE, MAIN_TITLE, OK_BUTTON,
                                 PASSWORD, RESTORE, TABS, answer_box, fill_first_access,
                                 wait_alert_opened)
from harness.session import Session

EXIT_SECONDS = 30
# The corner above the panel where the alert shows, with the tray icon in view.
ALERT_CORNER = (WIDTH - 640, HEIGHT - 320, 640, 320)


def run(args):
    shots = args.screenshots
    shots.mkdir(parents=True, exist_ok=True)
    for old in shots.glob("*.png"):
        old.unlink()
    with Session("walkthrough", args.client, args.demo_service, shots,
                 settings=os.environ.get("SENTINAX_SETTINGS_DIR"), workdir=args.workdir) as s:
        service_url = os.environ.get("SENTINAX_SERVICE_URL") or s.start_demo().url
        (s.settings / "Sentinax.dat").unlink(missing_ok=True)
        client = s.start_client(service_url)

        def shoot(name, window, region=None):
            """Once the client has drawn the window after all that was done to it so far."""
            s.screen.wait_drawn(window)
            region = region or (window.x, window.y, window.width, window.height)
            s.desktop.screenshot(shots / f"{name}.png", region)
            print(f"  {name}.png")

        print("First access with the demo account")
        window = s.screen.wait_window(client.pid, FIRST_ACCESS_TITLE, BOX_SIZE)
        shoot("01-first-access", window)
        fill_first_access(s.screen, window, LOGIN, PASSWORD)
        shoot("02-first-access-filled", window)
        s.screen.click(window, *OK_BUTTON)
        box = s.screen.wait_window(client.pid, "Acesso liberado", BOX_SIZE)
        shoot("03-login-accepted", box)
        s.screen.click(box, *BOX_CLOSE)
        main = s.screen.wait_window(client.pid, MAIN_TITLE)
        shoot("04-main-window", main)

        print("Closing the main window into the tray")
        s.screen.click(main, *MAIN_CLOSE)
        question = s.screen.wait_window(client.pid, size=BOX_SIZE)
        shoot("05-close-question", question)
        answer_box(s.screen, client.pid, question.title, CONFIRM_NO)
        s.screen.wait_closed(client.pid, MAIN_TITLE)

        print("A check from the tray menu")
        s.tray.choose(client.pid, CHECK_NOW)
        alert = wait_alert_opened(s.screen, client.pid)
        shoot("06-alert", alert, ALERT_CORNER)

        print("The main window's four pages")
        s.tray.choose(client.pid, RESTORE)
        main = s.screen.wait_window(client.pid, MAIN_TITLE)
        for number, (page, tab) in enumerate(TABS.items(), start=7):
            s.screen.click(main, *tab)
            shoot(f"{number:02d}-page-{page}", main)
            if s.screen.find(client.pid, size=BOX_SIZE):
                raise RuntimeError(f"a question appeared on leaving an unchanged page ({page})")

        s.tray.choose(client.pid, EXIT)
        code = client.wait(timeout=EXIT_SECONDS)
        if code != 0:
            raise RuntimeError(f"the client ended with exit code {code}")
    print(f"Screenshots saved in {shots}")
