"""The client's windows as a user meets them: titles, sizes and where to click."""

from harness import settings_file

LOGIN, PASSWORD, UF = "12345", "demo", "SP"

FIRST_ACCESS_TITLE = "Sentinax"
MAIN_TITLE = "Sentinax - Módulo Cliente"
MAIN_SIZE = (761, 477)
BOX_SIZE = (372, 222)
ALERT_SIZE = (302, 107)
# Bottom right of a 1920x1080 screen, just above the 40-pixel panel.
ALERT_POSITION = (1618, 933)

LOGIN_FIELD, OK_BUTTON, FIRST_ACCESS_CLOSE = (76, 133), (188, 188), (349, 21)
BOX_CLOSE, CONFIRM_NO, CONFIRM_YES = (185, 190), (157, 190), (214, 190)
DOWNLOAD_TITLE = "Baixando a atualização"
# The download's progress bar within its window, and the colour of its filled part.
DOWNLOAD_BAR, DOWNLOAD_FILLED = (31, 107, 310, 12), (0x4F, 0x7F, 0x7A)
MAIN_CLOSE = (738, 21)
SAVE = (31, 64)
# On the Notificações page, within the main window: the alert mode's radio button and caption.
ALERT_MODE, ALERT_MODE_CAPTION = (43, 232), (90, 232)
# In the alert's click area, clear of its text, its close button and its hint line.
ALERT_CLICK = (150, 20)
TABS = {"access": (75, 157), "notifications": (191, 157), "schedule": (307, 157),
        "personalisation": (423, 157)}
# The row of page tabs: x, y, width, height within the main window.
TAB_STRIP = (17, 140, 464, 34)

# The tray menu's items by their underlined letters.
CHECK_NOW, RESTORE, EXIT = "a", "r", "s"


def fill_first_access(screen, window, login, password):
    """Types the credentials and picks SP: from the list's last state, UN, two up."""
    screen.click(window, *LOGIN_FIELD)
    screen.wait_focused(window)
    screen.type(login)
    screen.key("Tab")
    screen.type(password)
    screen.key("Tab", "End", "Up", "Up")


def answer_box(screen, pid, title, button=BOX_CLOSE):
    """Waits for the box with this title, presses one of its buttons and waits until it closes."""
    box = screen.wait_window(pid, title, BOX_SIZE)
    screen.click(box, *button)
    screen.wait_closed(pid, title, BOX_SIZE)
    return box


def wait_alert_opened(screen, pid):
    """The alert, once its opening animation has ended."""
    alert = screen.wait_window(pid, size=ALERT_SIZE)
    screen.wait_opened(alert)
    return alert


def url_login(base):
    """The account's site address in the publisher the tests run (publisher.json)."""
    return f"{base}/site/entrar?token=%s&c="


def write_account(folder, base, duracao="05", modo="Alerta"):
    """A settings file as a first access leaves it, with the password in plain text as older
    files hold it, so that the client starts withdrawn into the tray; alerts stay `duracao`
    seconds, shown in the notification mode `modo`."""
    settings_file.write(folder / "Sentinax.dat", {
        "QuarixAlerta": {"Versao": "2.00"},
        "Acesso": {"Tipo": "0", "Plano": "2", "Login": LOGIN, "Senha": PASSWORD, "UF": UF,
                   "UrlLogin": url_login(base),
                   "UrlImagem": f"{base}/logo.jpg"},
        "Aviso": {"Modo": modo, "Duracao": duracao, "SemPub": "0"},
        "Horario": {"Intervalo": "30 Minutos"},
        "Personalizar": {"Cor": "Preto", "Efeito": "Baixo"},
    })
