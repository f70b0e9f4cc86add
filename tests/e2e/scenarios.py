"""The client driven like a user on a private desktop: each scenario is one ctest test."""

import base64
import json
import os
import re
import shutil
import subprocess
import time
from pathlib import Path

from harness import settings_file
from harness.installed import NOBODY, InstalledCopy
from harness.notifications import NotificationService
from harness.processes import adopt_orphans, descendants
from harness.session import Skipped
from harness.sentinax_ui import (ALERT_CLICK, ALERT_MODE, ALERT_MODE_CAPTION, ALERT_POSITION,
                                 ALERT_SIZE, BOX_CLOSE, BOX_SIZE, CHECK_NOW, CONFIRM_NO,
                                 CONFIRM_YES, DOWNLOAD_BAR, DOWNLOAD_FILLED, DOWNLOAD_TITLE, EXIT,
                                 FIRST_ACCESS_CLOSE, FIRST_ACCESS_TITLE, LOGIN, LOGIN_FIELD,
                                 MAIN_CLOSE, MAIN_SIZE, MAIN_TITLE, OK_BUTTON, PASSWORD, RESTORE,
                                 SAVE, TABS, TAB_STRIP, UF, answer_box, fill_first_access,
                                 url_login, wait_alert_opened, write_account)
from harness.site_link import check_site_link
from harness.waiting import stays, wait_for
from harness.windows import has_pixel

PUBLISHER = Path(__file__).resolve().parent / "publisher.json"
EXIT_SECONDS = 30
ICON_SECONDS = 10
OPEN_SECONDS = 15
# A second start must stay until its box is answered; the alert must not vanish at once.
STEADY_SECONDS = 2
LOGO_SECONDS = 30
# A save with the settings load that follows it.
SAVE_SECONDS = 30
# Longer than the tray menu is waited for: a program that froze during the call fails.
SLOW_PUBLISHER_SECONDS = 20
WINDOW_SLACK_SECONDS = 30
# Each round starts a client: the cool-down allows one check from the tray per run.
RESTORE_ROUNDS = 5


def first_access_window(session, client):
    return session.screen.wait_window(client.pid, FIRST_ACCESS_TITLE, BOX_SIZE)


def expect_exit_code_zero(client):
    code = client.wait(timeout=EXIT_SECONDS)
    assert code == 0, f"the client ended with exit code {code}"


def start_withdrawn(session, demo, duracao="05"):
    """A client with a stored account, its alerts shown for `duracao` seconds: only its tray icon
    appears."""
    write_account(session.settings, demo.base, duracao)
    client = session.start_client(demo.url)
    session.tray.wait_icon(client.pid)
    assert session.screen.find(client.pid, MAIN_TITLE) is None, "the main window is shown"
    return client


def test_first_access_rejected(session):
    demo = session.start_demo(PUBLISHER)
    client = session.start_client(demo.url)
    window = first_access_window(session, client)
    fill_first_access(session.screen, window, LOGIN, "errada")
    session.screen.click(window, *OK_BUTTON)

    answer_box(session.screen, client.pid, "Acesso negado")
    settings = session.settings / "Sentinax.dat"
    assert not settings.exists(), "a rejected login wrote the settings file"
    assert session.screen.find(client.pid, FIRST_ACCESS_TITLE, BOX_SIZE), \
        "the first-access window did not stay after the rejection"

    session.screen.click(window, *FIRST_ACCESS_CLOSE)
    expect_exit_code_zero(client)
    assert not settings.exists(), "closing the first-access window wrote the settings file"


def test_first_access_accepted(session):
    demo = session.start_demo(PUBLISHER)
    client = session.start_client(demo.url)
    window = first_access_window(session, client)
    fill_first_access(session.screen, window, LOGIN, PASSWORD)
    session.screen.click(window, *OK_BUTTON)

    box = session.screen.wait_window(client.pid, "Acesso liberado", BOX_SIZE)
    # The file is written before the result is shown.
    entries = settings_file.read_entries(session.settings / "Sentinax.dat")
    keys = [(section, key) for section, key, _ in entries]
    values = {(section, key): value for section, key, value in entries}
    assert keys == [
        ("QuarixAlerta", "Versao"), ("Acesso", "Tipo"), ("Acesso", "Plano"), ("Acesso", "Login"),
        ("Acesso", "Senha"), ("Acesso", "UF"), ("Acesso", "UrlLogin"), ("Acesso", "UrlImagem"),
        ("Aviso", "Modo"), ("Aviso", "Duracao"), ("Aviso", "SemPub"), ("Horario", "Intervalo"),
        ("Personalizar", "Cor"), ("Personalizar", "Efeito")], f"keys of the new file: {keys}"
    senha = values.pop(("Acesso", "Senha"))
    assert values == {
        ("QuarixAlerta", "Versao"): "2.00", ("Acesso", "Tipo"): "0", ("Acesso", "Plano"): "2",
        ("Acesso", "Login"): LOGIN, ("Acesso", "UF"): UF,
        ("Acesso", "UrlLogin"): url_login(demo.base),
        ("Acesso", "UrlImagem"): f"{demo.base}/logo.jpg",
        ("Aviso", "Modo"): "Alerta", ("Aviso", "Duracao"): "10", ("Aviso", "SemPub"): "0",
        ("Horario", "Intervalo"): "30 Minutos",
        ("Personalizar", "Cor"): "Preto", ("Personalizar", "Efeito"): "Baixo"}, \
        f"values of the new file: {values}"
    # Protected: neither the password nor a reversible spelling of it, but a longer sealed text.
    assert PASSWORD not in senha and PASSWORD.encode().hex() not in senha.lower() \
        and base64.b64encode(PASSWORD.encode()).decode() not in senha \
        and len(senha) > 2 * len(PASSWORD), f"the password is stored unprotected: {senha!r}"

    session.screen.click(box, *BOX_CLOSE)
    main = session.screen.wait_window(client.pid, MAIN_TITLE)
    assert main.size == MAIN_SIZE, f"main window of {main.size}"
    session.screen.wait_closed(client.pid, FIRST_ACCESS_TITLE, BOX_SIZE)


def stored_password(settings):
    return {key: value for _, key, value in settings_file.read_entries(settings)}["Senha"]


def test_first_access_keeps_the_key_in_the_keyring(session):
    """Under a real GNOME Keyring the first access keeps the protection key there and the file
    only the sealed password; a restart reads it back and checks."""
    keyring = session.start_keyring()
    demo = session.start_demo(PUBLISHER)
    client = session.start_client(demo.url, bus=keyring.address)
    window = first_access_window(session, client)
    fill_first_access(session.screen, window, LOGIN, PASSWORD)
    session.screen.click(window, *OK_BUTTON)
    answer_box(session.screen, client.pid, "Acesso liberado")
    session.screen.wait_window(client.pid, MAIN_TITLE)

    settings = session.settings / "Sentinax.dat"
    senha = stored_password(settings)
    assert senha.startswith("v2:"), f"not sealed with the keyring's key: {senha!r}"
    assert PASSWORD.encode() not in settings.read_bytes(), "the password is in the file"
    assert "attribute.server = Sentinax" in keyring.search_key(), "no key in the keyring"
    key_file = Path(session.desktop.env["XDG_DATA_HOME"]) / "Sentinax/chave"
    assert not key_file.exists(), "a key file was made although the keyring answered"
    session.tray.choose(client.pid, EXIT)
    expect_exit_code_zero(client)

    client = session.start_client(demo.url, bus=keyring.address)
    session.tray.wait_icon(client.pid)
    session.tray.choose(client.pid, CHECK_NOW)
    session.screen.wait_window(client.pid, size=ALERT_SIZE)
    # The publisher knew the account: the password read back was the right one.
    answers = (session.folder / "demo-service.log").read_text()
    assert f"getQuantidadePublicacao {LOGIN}/{UF} -> 01" in answers, answers
    assert stored_password(settings) == senha, "the sealed password changed"


def test_check_from_tray(session):
    demo = session.start_demo(PUBLISHER)
    client = start_withdrawn(session, demo)
    icon = session.tray.icon(client.pid)
    normal_icon = session.tray.image(icon)

    session.tray.choose(client.pid, CHECK_NOW)
    alert = session.screen.wait_window(client.pid, size=ALERT_SIZE)
    seen = time.monotonic()
    assert alert.position == ALERT_POSITION, f"alert at {alert.position}"
    # Five seconds of display, as the settings file says: measured from seeing it to seeing it
    # gone, so that a slow look at the screen cannot eat the alert's time.
    session.screen.wait_closed(client.pid, size=ALERT_SIZE)
    assert time.monotonic() - seen >= STEADY_SECONDS, "the alert closed at once"
    # Publications stay pending after the alert until the site is opened.
    wait_for(lambda: session.tray.image(icon) != normal_icon, ICON_SECONDS,
             "the tray icon showing publications pending")
    assert session.opened() == [], "the site was opened without a click"


def slow_publisher(session, seconds):
    """The usual publisher, its answer to a check held for `seconds`."""
    scenario = json.loads(PUBLISHER.read_text(encoding="utf-8"))
    scenario["publicacoes"]["atraso"] = seconds
    path = session.folder / "slow-publisher.json"
    path.write_text(json.dumps(scenario, ensure_ascii=False), encoding="utf-8")
    return path


def checks_served(session):
    log = session.folder / "demo-service.log"
    return log.read_text(encoding="utf-8", errors="replace").count("getQuantidadePublicacao")


def test_check_while_the_publisher_is_slow(session):
    """While the publisher holds a check longer than the tray menu is waited for, the menu opens,
    "Verificar Agora" three more times sends nothing more, and the main window comes and moves;
    then the alert comes."""
    demo = session.start_demo(slow_publisher(session, SLOW_PUBLISHER_SECONDS))
    client = start_withdrawn(session, demo)
    session.tray.choose(client.pid, CHECK_NOW)
    wait_for(lambda: checks_served(session) == 1, ICON_SECONDS, "the check reaching the publisher")
    # The item is greyed out by the cool-down the first press started: the key does nothing.
    for _ in range(3):
        session.tray.press_in_menu(client.pid, CHECK_NOW)
    assert session.screen.find(client.pid, size=ALERT_SIZE) is None, "an alert before the answer"
    # The main window comes, moves and draws itself at its new place.
    session.tray.choose(client.pid, RESTORE)
    main = session.screen.wait_window(client.pid, MAIN_TITLE)
    session.screen.wait_drawn(session.screen.move(main, main.x + 80, main.y + 60))
    session.screen.wait_window(client.pid, size=ALERT_SIZE,
                               seconds=SLOW_PUBLISHER_SECONDS + WINDOW_SLACK_SECONDS)
    assert checks_served(session) == 1, f"checks sent: {checks_served(session)}"


def trickling_installer(session, size, bytes_per_second):
    """The usual publisher offering a newer version, whose installer trickles."""
    scenario = json.loads(PUBLISHER.read_text(encoding="utf-8"))
    scenario["versao"] = {"ultima": "2.01", "codigo": "1", "tamanhoInstalador": size,
                          "bytesPorSegundo": bytes_per_second}
    path = session.folder / "trickling-installer.json"
    path.write_text(json.dumps(scenario, ensure_ascii=False), encoding="utf-8")
    return path


def test_exit_during_a_trickling_installer_download(session):
    """After "Sim" to an update, the download shows its progress in a window of its own while
    the tray menu still works; "Sair do Sentinax" meanwhile ends the program at once and leaves
    nothing of the file where the user would find it."""
    # Some ten minutes' worth at this pace: only an end that stops the download ends the run.
    demo = session.start_demo(trickling_installer(session, 40 << 20, 64 << 10))
    write_account(session.settings, demo.base)
    client = session.start_client(demo.url)
    answer_box(session.screen, client.pid, "Nova versão do Sentinax", CONFIRM_YES)
    window = session.screen.wait_window(client.pid, DOWNLOAD_TITLE, BOX_SIZE)
    bar = (window.x + DOWNLOAD_BAR[0], window.y + DOWNLOAD_BAR[1], *DOWNLOAD_BAR[2:])
    wait_for(lambda: has_pixel(session.desktop.pixels(bar), DOWNLOAD_FILLED), LOGO_SECONDS,
             "the progress bar filling")
    # For a look at it: SENTINAX_E2E_SHOTS names a folder that keeps the screen at this point.
    if os.environ.get("SENTINAX_E2E_SHOTS"):
        session.desktop.screenshot(Path(os.environ["SENTINAX_E2E_SHOTS"]) / "download.png")

    home = Path(session.desktop.env["HOME"])
    started = time.monotonic()
    session.tray.choose(client.pid, EXIT)
    expect_exit_code_zero(client)
    print(f"ended {time.monotonic() - started:.2f} s after Sair was chosen")
    left = [str(p) for p in home.rglob("*") if "sentinax-setup" in p.name]
    assert left == [], f"left in the download folder: {left}"


def test_alert_opens_site(session):
    demo = session.start_demo(PUBLISHER)
    # The longest display: the pending icon is seen before the click, however slow the machine.
    client = start_withdrawn(session, demo, duracao="15")
    icon = session.tray.icon(client.pid)
    normal_icon = session.tray.image(icon)
    session.tray.choose(client.pid, CHECK_NOW)
    alert = wait_alert_opened(session.screen, client.pid)
    wait_for(lambda: session.tray.image(icon) != normal_icon, ICON_SECONDS,
             "the tray icon showing publications pending")
    session.screen.click(alert, *ALERT_CLICK)

    wait_for(session.opened, OPEN_SECONDS, "an address handed to the browser")
    assert stays(lambda: len(session.opened()) == 1, 1), f"addresses opened: {session.opened()}"
    opened = session.opened()
    check_site_link(opened[0], url_login(demo.base), LOGIN, PASSWORD, UF)
    wait_for(lambda: session.tray.image(icon) == normal_icon, ICON_SECONDS,
             "the tray icon back to nothing pending")


def restore_and_click_a_tab(session, client, tab):
    """Restaurar from the tray, then a click on a page tab the moment the window appears, as a
    quick user makes it: the window must come at the first Restaurar and take that click."""
    # A window manager that reads that hint while the restore maps the window takes it in
    # minimised, and the window withdraws again: the first Restaurar would show nothing.
    assert not session.screen.asks_to_start_minimised(client.pid), \
        "the withdrawn window tells the window manager it starts minimised"
    session.tray.choose(client.pid, RESTORE)
    main = session.screen.wait_window(client.pid, MAIN_TITLE)
    session.screen.click(main, *TABS[tab])
    session.screen.wait_drawn(main)
    region = (main.x + TAB_STRIP[0], main.y + TAB_STRIP[1], TAB_STRIP[2], TAB_STRIP[3])
    strip = session.desktop.pixels(region)
    # A second click on the same tab changes nothing if the first one was taken.
    session.screen.click(main, *TABS[tab])
    session.screen.wait_drawn(main)
    assert session.desktop.pixels(region) == strip, f"the first click on the {tab} tab was lost"
    return main


def test_restore_right_after_a_check(session):
    demo = session.start_demo(PUBLISHER)
    for _ in range(RESTORE_ROUNDS):
        client = start_withdrawn(session, demo)
        session.tray.choose(client.pid, CHECK_NOW)
        session.screen.wait_window(client.pid, size=ALERT_SIZE)
        main = restore_and_click_a_tab(session, client, "schedule")
        # Closed into the tray and brought back: the window seen before must come back as well.
        session.screen.click(main, *MAIN_CLOSE)
        answer_box(session.screen, client.pid, session.screen.wait_window(
            client.pid, size=BOX_SIZE).title, CONFIRM_NO)
        session.screen.wait_closed(client.pid, MAIN_TITLE)
        restore_and_click_a_tab(session, client, "notifications")
        session.tray.choose(client.pid, EXIT)
        expect_exit_code_zero(client)


# Five starts, each with a check and two restores: on a loaded machine this takes minutes.
test_restore_right_after_a_check.seconds = 330


def test_second_start_refused(session):
    demo = session.start_demo(PUBLISHER)
    first = start_withdrawn(session, demo)
    second = session.start_client(demo.url)

    title = "Sentinax já esta em execução!"
    box = session.screen.wait_window(second.pid, title, BOX_SIZE)
    assert stays(lambda: second.poll() is None, STEADY_SECONDS), \
        "the second copy ended before its box was closed"
    session.screen.click(box, *BOX_CLOSE)
    expect_exit_code_zero(second)
    assert first.poll() is None, "the first copy ended"
    assert session.tray.icon(first.pid), "the first copy's tray icon is gone"
    assert session.screen.find(first.pid, MAIN_TITLE) is None, "the first copy came to the front"


def test_exit_from_tray(session):
    demo = session.start_demo(PUBLISHER)
    client = start_withdrawn(session, demo)
    session.tray.choose(client.pid, EXIT)
    expect_exit_code_zero(client)


def test_service_stopped(session):
    demo = session.start_demo(PUBLISHER)
    client = start_withdrawn(session, demo)
    demo.stop()
    session.tray.choose(client.pid, CHECK_NOW)

    answer_box(session.screen, client.pid, "Problema na conexão")
    assert session.screen.find(client.pid, size=ALERT_SIZE) is None, "an alert appeared"
    assert client.poll() is None, "the client ended"


def installed_copy_keeps_its_files_per_user(session, uid=None):
    """Installed and started from a terminal, a first access writes the settings into the user's
    configuration folder and the logo into the user's cache folder: nothing under the
    installation, nothing in the current directory."""
    demo = session.start_demo(PUBLISHER)
    copy = InstalledCopy(session, session.build)
    installed = copy.files()
    client, home, terminal = copy.start(demo.url, uid)

    window = first_access_window(session, client)
    fill_first_access(session.screen, window, LOGIN, PASSWORD)
    session.screen.click(window, *OK_BUTTON)
    answer_box(session.screen, client.pid, "Acesso liberado")
    session.screen.wait_window(client.pid, MAIN_TITLE)
    logo = home / ".cache/Sentinax/Logo.jpg"
    wait_for(logo.exists, LOGO_SECONDS, f"the logo in {logo.parent}")
    values = {key: value for _, key, value in
              settings_file.read_entries(home / ".config/Sentinax/Sentinax.dat")}
    assert values["Login"] == LOGIN, f"settings in the configuration folder: {values}"
    session.tray.choose(client.pid, EXIT)
    expect_exit_code_zero(client)

    changed = sorted(set(copy.files().items()) ^ set(installed.items()))
    assert not changed, f"written under the installation: {changed}"
    assert list(terminal.iterdir()) == [], \
        f"written into the current directory: {list(terminal.iterdir())}"


def test_installed_copy_run_by_its_installer(session):
    # The installer's own account, root when installing system-wide, owns the files.
    installed_copy_keeps_its_files_per_user(session)


def test_installed_copy_run_by_another_user(session):
    if os.geteuid() != 0:
        raise Skipped("running the client as another user needs root")
    installed_copy_keeps_its_files_per_user(session, NOBODY)


def test_office_presets_and_locks(session):
    """Installed with an office's system settings file that presets the state and the publisher's
    address and locks the notification mode (to the browser): the first access asks only for the
    login and the password, a click on the alert mode changes nothing (a check opens the site, as
    the office's mode says), saving never writes the mode, and sentinax-diag reports the office's
    publisher."""
    demo = session.start_demo(PUBLISHER)
    copy = InstalledCopy(session, session.build)
    system = copy.root / "etc/xdg"
    (system / "Sentinax").mkdir(parents=True)
    settings_file.write(system / "Sentinax/Sentinax.dat", {
        "Acesso": {"UF": UF},
        "Aviso": {"Modo": "Navegador"},
        "Sistema": {"Servidor": demo.url, "Bloqueadas": "Aviso/Modo"},
    })
    client, home, _ = copy.start(config_dirs=system)

    window = first_access_window(session, client)
    session.screen.click(window, *LOGIN_FIELD)
    session.screen.wait_focused(window)
    session.screen.type(LOGIN)
    session.screen.key("Tab")
    session.screen.type(PASSWORD)
    session.screen.click(window, *OK_BUTTON)
    answer_box(session.screen, client.pid, "Acesso liberado")
    main = session.screen.wait_window(client.pid, MAIN_TITLE)
    settings = home / ".config/Sentinax/Sentinax.dat"
    values = {(section, key): value for section, key, value in settings_file.read_entries(settings)}
    assert values.get(("Acesso", "UF")) == UF, f"the new file: {values}"
    assert ("Aviso", "Modo") not in values, f"the new file holds the locked mode: {values}"

    session.screen.click(main, *TABS["notifications"])
    session.screen.click(main, *ALERT_MODE)
    session.screen.click(main, *ALERT_MODE_CAPTION)
    session.screen.wait_drawn(main)
    # For a look at it: SENTINAX_E2E_SHOTS names a folder that keeps the page with the hint of the
    # locked control.
    if os.environ.get("SENTINAX_E2E_SHOTS"):
        shown = len(session.screen.windows(client.pid))
        session.screen.hover(main, *ALERT_MODE)
        wait_for(lambda: len(session.screen.windows(client.pid)) > shown, WINDOW_SLACK_SECONDS,
                 "the locked control's hint")
        session.desktop.screenshot(Path(os.environ["SENTINAX_E2E_SHOTS"]) / "office-lock.png")
    # The office's mode is in force after the clicks: a check opens the site, where the alert mode
    # would show the alert.
    session.tray.choose(client.pid, CHECK_NOW)
    wait_for(session.opened, OPEN_SECONDS, "an address handed to the browser")
    before = settings.stat().st_ino
    session.screen.click(main, *SAVE)
    # A save replaces the file.
    wait_for(lambda: settings.stat().st_ino != before, SAVE_SECONDS, "the settings saved")
    keys = [(section, key) for section, key, _ in settings_file.read_entries(settings)]
    assert ("Aviso", "Modo") not in keys, f"the save wrote the locked mode: {keys}"
    assert ("Aviso", "Duracao") in keys, f"the save left out the unlocked keys: {keys}"
    report = copy.diag(home, "conta", config_dirs=system)
    assert report.returncode == 0, report.stdout.decode() + report.stderr.decode()
    account = json.loads(report.stdout)
    assert account["endpoint"] == demo.url, f"sentinax-diag called {account['endpoint']}"
    assert account["conta"]["uf"] == UF, f"sentinax-diag read {account['conta']}"
    session.tray.choose(client.pid, EXIT)
    expect_exit_code_zero(client)


# An install, a first access, a save, a check and the diagnostic tool: minutes on a loaded machine.
test_office_presets_and_locks.seconds = 200


def test_without_session_bus(session):
    """With no session bus to be found, the client does without one and starts none: a bus
    launched on its behalf would outlive it."""
    assert shutil.which("dbus-launch"), "no dbus-launch: the check would prove nothing"
    adopt_orphans()
    demo = session.start_demo(PUBLISHER)
    write_account(session.settings, demo.base)
    client = session.start_client(demo.url, unset=("DBUS_SESSION_BUS_ADDRESS",))
    session.tray.wait_icon(client.pid)
    session.tray.choose(client.pid, EXIT)
    expect_exit_code_zero(client)
    buses = [process for process in descendants() if process[1] in ("dbus-launch", "dbus-daemon")]
    assert not buses, f"session bus processes started for the client: {buses}"


# Each line of the verbose log starts with its date and time, then its category.
LOG_LINE = r"^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3} "
CHECK_LINE = re.compile(
    LOG_LINE + r'sentinax\.check: verificação \(Verificar Agora\): publicações à espera, '
    r'código "01", contagem "Você possui 4 publicações não visualizadas\.", \d+ ms$', re.M)
VERSION_LINE = re.compile(
    LOG_LINE + r'sentinax\.update: verificação da versão "2\.00": em dia, código "0", \d+ ms$',
    re.M)
LOGO_LINE = re.compile(LOG_LINE + r"sentinax\.update: download do logo: ok, \d+ bytes, \d+ ms$",
                       re.M)


def test_verbose_log_names_each_check_without_secrets(session):
    """`sentinax --verbose` writes a line for the version check, the logo and the check from the
    tray; neither the password typed, nor the sealed form the file keeps, nor the site's link that
    carries them, nor a SOAP message appears anywhere in what the client writes."""
    password = "Sigilo7Xq2w"
    scenario = json.loads(PUBLISHER.read_text(encoding="utf-8"))
    scenario["contas"][0]["senha"] = password
    publisher = session.folder / "publisher-with-a-secret.json"
    publisher.write_text(json.dumps(scenario, ensure_ascii=False), encoding="utf-8")
    demo = session.start_demo(publisher)
    client = session.start_client(demo.url, args=["--verbose"])
    window = first_access_window(session, client)
    fill_first_access(session.screen, window, LOGIN, password)
    session.screen.click(window, *OK_BUTTON)
    answer_box(session.screen, client.pid, "Acesso liberado")
    session.screen.wait_window(client.pid, MAIN_TITLE)

    session.tray.choose(client.pid, CHECK_NOW)
    session.screen.wait_window(client.pid, size=ALERT_SIZE)
    log = session.folder / "client-1.log"
    wait_for(lambda: CHECK_LINE.search(log.read_text(encoding="utf-8", errors="replace")),
             ICON_SECONDS, "the check's line in the log")
    session.tray.choose(client.pid, EXIT)
    expect_exit_code_zero(client)

    output = log.read_text(encoding="utf-8")
    assert VERSION_LINE.search(output), output
    assert LOGO_LINE.search(output), output
    sealed = stored_password(session.settings / "Sentinax.dat")
    assert sealed.startswith("v1:"), f"not sealed with the key file: {sealed!r}"
    for secret in (password, sealed, sealed.split(":", 1)[1], "/site/entrar", "Envelope"):
        assert secret not in output, f"{secret!r} in the client's output:\n{output}"


# The desktop's own notifications and its Do Not Disturb.

# Said by `--verbose` when the desktop's Do Not Disturb holds an alert back.
SILENCED_LINE = re.compile(LOG_LINE + r"sentinax\.check: alerta não exibido: a área de trabalho "
                           r"está em não perturbe$", re.M)
NOTIFICATIONS_SCHEMA = "org.gnome.desktop.notifications"


def start_in_mode(session, demo, modo, bus=None, args=()):
    """A withdrawn client with a stored account whose notification mode is `modo`."""
    write_account(session.settings, demo.base, "15", modo)
    client = session.start_client(demo.url, bus=bus, args=args)
    session.tray.wait_icon(client.pid)
    return client


def event_loop_round_trip(session, client):
    """Opens and closes the tray menu: the client has handled everything queued before."""
    session.tray.press_in_menu(client.pid, "Escape")


def test_desktop_notification_opens_the_site(session):
    """Modo=Notificacao: "Verificar Agora" sends the desktop one notification, persistent, with the
    program's icon, its menu entry, the alert's text and the default and "Abrir" actions, and no
    alert window appears; choosing "Abrir", or clicking the notification, opens the account's
    site, as a click on the alert does."""
    bus = session.bus()
    service = NotificationService(session.processes, bus, session.folder,
                                  session.log("notifications"))
    demo = session.start_demo(PUBLISHER)
    client = start_in_mode(session, demo, "Notificacao", bus=bus.address)
    icon = session.tray.icon(client.pid)
    normal_icon = session.tray.image(icon)
    session.tray.choose(client.pid, CHECK_NOW)

    call = service.wait_call()
    assert call["body"] == "Você possui 4 publicações não visualizadas.", call
    assert call["app_name"] == "Sentinax" and call["summary"] == "Sentinax", call
    assert call["app_icon"] == "sentinax", call
    assert call["hints"].get("desktop-entry") == "example.sentinax.Sentinax", call["hints"]
    width, height, stride, alpha, bits, channels, pixels = call["hints"]["image-data"]
    assert width == height >= 48 and alpha and (bits, channels) == (8, 4) \
        and stride >= 4 * width and pixels["bytes"] == stride * height, call["hints"]
    assert call["actions"] == ["default", "Abrir", "abrir", "Abrir"], call["actions"]
    assert call["expire_timeout"] == 0, call
    wait_for(lambda: session.tray.image(icon) != normal_icon, ICON_SECONDS,
             "the tray icon showing publications pending")
    event_loop_round_trip(session, client)
    assert session.screen.find(client.pid, size=ALERT_SIZE) is None, "an alert window appeared"
    assert session.opened() == [], "the site was opened without a click"

    service.invoke_action(call["id"], "abrir")
    wait_for(session.opened, OPEN_SECONDS, "an address handed to the browser")
    assert stays(lambda: len(session.opened()) == 1, 1), f"addresses opened: {session.opened()}"
    check_site_link(session.opened()[0], url_login(demo.base), LOGIN, PASSWORD, UF)
    wait_for(lambda: session.tray.image(icon) == normal_icon, ICON_SECONDS,
             "the tray icon back to nothing pending")
    # A click on the notification itself is its default action: the site again.
    service.invoke_action(call["id"], "default")
    wait_for(lambda: len(session.opened()) == 2, OPEN_SECONDS, "the site opened again")
    assert len(service.calls()) == 1, service.calls()


def test_desktop_notification_without_a_service_shows_the_alert(session):
    """Modo=Notificacao on a desktop whose bus has no notification service: the alert appears."""
    demo = session.start_demo(PUBLISHER)
    client = start_in_mode(session, demo, "Notificacao", bus=session.bus().address)
    session.tray.choose(client.pid, CHECK_NOW)
    wait_alert_opened(session.screen, client.pid)


def silenced_alert(session, client):
    """A check from the tray whose alert the desktop's Do Not Disturb holds back: the tray icon
    still shows the publications pending, and no alert window appears."""
    icon = session.tray.icon(client.pid)
    normal_icon = session.tray.image(icon)
    session.tray.choose(client.pid, CHECK_NOW)
    log = session.folder / "client-1.log"
    wait_for(lambda: SILENCED_LINE.search(log.read_text(encoding="utf-8", errors="replace")),
             ICON_SECONDS, "the alert held back, in the log")
    event_loop_round_trip(session, client)
    assert session.screen.find(client.pid, size=ALERT_SIZE) is None, "an alert window appeared"
    wait_for(lambda: session.tray.image(icon) != normal_icon, ICON_SECONDS,
             "the tray icon showing publications pending")


def test_gnome_banners_off_hold_the_alert_back(session):
    """GNOME's show-banners set to false through GSettings (dconf, on the run's bus): a check in
    the alert mode shows no alert window."""
    bus = session.bus()
    session.processes.start(["/usr/libexec/dconf-service"], env=bus.env,
                            stdout=session.log("dconf"), stderr=session.log("dconf"))
    subprocess.run(["gdbus", "wait", "--session", "--timeout", "30", "ca.desrt.dconf"],
                   env=bus.env, check=True, timeout=40)
    subprocess.run(["gsettings", "set", NOTIFICATIONS_SCHEMA, "show-banners", "false"],
                   env=bus.env, check=True, timeout=30)
    shown = subprocess.run(["gsettings", "get", NOTIFICATIONS_SCHEMA, "show-banners"],
                           env=bus.env, check=True, timeout=30, stdout=subprocess.PIPE, text=True)
    assert shown.stdout.strip() == "false", shown.stdout
    demo = session.start_demo(PUBLISHER)
    client = start_in_mode(session, demo, "Alerta", bus=bus.address, args=["--verbose"])
    silenced_alert(session, client)


def test_notification_service_inhibited_holds_the_alert_back(session):
    """The notification service says Inhibited (KDE Plasma's Do Not Disturb): a check in the alert
    mode shows no alert window."""
    bus = session.bus()
    NotificationService(session.processes, bus, session.folder, session.log("notifications"),
                        inhibited=True)
    demo = session.start_demo(PUBLISHER)
    client = start_in_mode(session, demo, "Alerta", bus=bus.address, args=["--verbose"])
    silenced_alert(session, client)
