"""The client's windows audited as a screen reader and a keyboard user meet them, through the
accessibility bus of the private desktop: each test_* function is one ctest test."""

from harness.accessibility import AccessibilityBus
from harness.accessibility_audit import Audit
from harness.sentinax_ui import (ALERT_SIZE, BOX_CLOSE, BOX_SIZE, CHECK_NOW, CONFIRM_NO,
                                 FIRST_ACCESS_TITLE, MAIN_TITLE, OK_BUTTON, RESTORE, TABS,
                                 write_account)
from harness.waiting import wait_for
from scenarios import PUBLISHER

# The pages in the order of their tabs, with the names the tabs read.
PAGES = {"access": "Acesso", "notifications": "Notificações", "schedule": "Horários",
         "personalisation": "Personalizar"}
# Boxes by their titles, and a part of their messages, which a screen reader must be able to read.
REFUSED = ("Acesso negado", "OAB, usuário, senha ou UF incorretos")
SAVE_QUESTION = ("Deseja salvar suas configurações?", "Você alterou dados nesta tela")
SITE_LINK_TEXT = "Clique aqui para abri-la(s) no site."
PASSWORD_CAPTION = "Senha"
# From the alert to the description panel with its site link.
PANEL_SECONDS = 10


def start_audited_client(session, account=False):
    """The client on a session bus that says a screen reader runs, and the audit of its
    windows. With `account`, it starts withdrawn into the tray, its alerts shown for as long as
    they can be, so that the audit reads one before it closes."""
    accessibility = AccessibilityBus(session.processes, session.bus(),
                                     session.log("accessibility-bus"))
    demo = session.start_demo(PUBLISHER)
    if account:
        write_account(session.settings, demo.base, duracao="15")
    client = session.start_client(demo.url, bus=session.bus().address)
    return client, Audit(session, accessibility.reader(), client.pid)


def audit_box(session, audit, client, label, title_and_text, answer):
    """A box: a dialog whose message can be read, its controls and Tab cycle, and Escape closing
    it; when Escape does not, the `answer` button closes it so that the audit goes on."""
    title, text = title_and_text
    box = session.screen.wait_window(client.pid, title, BOX_SIZE)
    tree = audit.read(label, box)
    roles = (audit.reader.role_number("DIALOG"), audit.reader.role_number("ALERT"))
    audit.expect(label, tree.role in roles, f"its role is {tree.role_name!r}, not dialog", tree)
    audit.expect(label, any(text in node.name for node, _ in tree.walk() if node.shown),
                 f"no object reads {text!r}", tree)
    audit.tab_cycle(label, box, tree)
    if not audit.escape_closes(label, box, tree, BOX_SIZE):
        session.screen.click(box, *answer)
        session.screen.wait_closed(client.pid, box.title, BOX_SIZE)


def site_links(tree):
    return [node for node, _ in tree.walk() if node.shown and node.name == SITE_LINK_TEXT] \
        if tree else []


def expect_page_tabs(audit, label, tree, shown):
    """The four page tabs read as such, in order, the shown page's tab the selected one."""
    tabs = [node for node in audit.controls(tree)
            if node.role == audit.reader.role_number("PAGE_TAB")]
    if [tab.name for tab in tabs] != list(PAGES.values()):
        audit.fault(label, f"page tabs read {[tab.name for tab in tabs]}", tree)
        return
    selected = [tab.name for tab in tabs if "selected" in tab.states]
    audit.expect(label, selected == [PAGES[shown]], f"selected page tabs: {selected}", tree)


def expect_password_field(audit, label, tree):
    """The field captioned Senha, and it alone, is a password field to AT-SPI."""
    names = [node.name for node in audit.controls(tree)
             if node.role == audit.reader.role_number("PASSWORD_TEXT")]
    audit.expect(label, names == [PASSWORD_CAPTION],
                 f"the password fields to AT-SPI are {names}, not the field "
                 f"{PASSWORD_CAPTION!r} alone", tree)


def test_accessibility_of_the_first_access(session):
    """The first-access window (its password field one to AT-SPI too) and the box that a refused
    access brings."""
    client, audit = start_audited_client(session)
    window = session.screen.wait_window(client.pid, FIRST_ACCESS_TITLE, BOX_SIZE)
    label = "first-access window"
    tree = audit.read(label, window)
    expect_password_field(audit, label, tree)
    audit.tab_cycle(label, window, tree)

    session.screen.click(window, *OK_BUTTON)
    audit_box(session, audit, client, "box of a refused access", REFUSED, BOX_CLOSE)
    audit.finish()


def test_accessibility_of_the_main_window(session):
    """The main window with each page shown; the box that asks whether to save a change when the
    page is left, whose Escape is its "no" (the file unchanged); the alert of a check, an alert
    to AT-SPI; and the main window with the publications that wait, its site link reached with
    Tab."""
    client, audit = start_audited_client(session, account=True)
    session.tray.choose(client.pid, RESTORE)
    main = session.screen.wait_window(client.pid, MAIN_TITLE)
    for page in PAGES:
        session.screen.click(main, *TABS[page])
        session.screen.wait_drawn(main)
        label = f"main window's {page} page"
        tree = audit.read(label, main)
        expect_page_tabs(audit, label, tree, page)
        if page == "access":
            expect_password_field(audit, label, tree)
        audit.tab_cycle(label, main, tree)

    settings = session.settings / "Sentinax.dat"
    before = settings.read_bytes()
    session.screen.click(main, *TABS["notifications"])
    session.screen.wait_drawn(main)
    tree = audit.reader.read(audit.reader.wait_window(client.pid, main))
    audit.reader.toggle(next(node for node in audit.controls(tree)
                             if node.role == audit.reader.role_number("CHECK_BOX")))
    session.screen.click(main, *TABS["schedule"])
    label = "box asking to save a change"
    audit_box(session, audit, client, label, SAVE_QUESTION, CONFIRM_NO)
    audit.expect(label, settings.read_bytes() == before, "its answer changed the settings file",
                 None)

    session.tray.choose(client.pid, CHECK_NOW)
    label = "alert"
    tree = audit.read(label, session.screen.wait_window(client.pid, size=ALERT_SIZE))
    audit.expect(label, tree.role == audit.reader.role_number("ALERT"),
                 f"its role is {tree.role_name!r}, not alert", tree)

    label = "main window with publications waiting"
    accessible = audit.reader.wait_window(client.pid, main)
    wait_for(lambda: site_links(audit.reader.read(accessible)), PANEL_SECONDS,
             "the site link in the main window")
    tree = audit.read(label, main)
    audit.tab_cycle(label, main, tree, also=site_links(tree))
    audit.finish()


# Seven trees read and six Tab cycles take half a minute on a loaded machine; each fault of the
# focus (a Tab or an Escape that does nothing) adds its wait.
test_accessibility_of_the_main_window.seconds = 200
