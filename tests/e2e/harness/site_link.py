"""Reads back the link a click on an alert opens: the account's login address with the token
in place of %s, then the credentials (state, password, login), each interleaved with the
scramble alphabet, joined by full stops and written in hexadecimal."""

import re


def check_site_link(link, url_login, login, password, uf):
    prefix, placeholder, suffix = url_login.partition("%s")
    assert placeholder, f"the login address {url_login!r} has no %s"
    assert link.startswith(prefix), f"{link!r} does not begin with {prefix!r}"
    token, found, digits = link[len(prefix):].partition(suffix)
    assert found, f"{link!r} lacks {suffix!r} after the token"
    assert 7 <= len(token) <= 14 and re.fullmatch(r"[A-Za-z0-9._~-]+", token), \
        f"token {token!r}: 7 to 14 characters that need no escaping expected"
    assert re.fullmatch(r"(?:[0-9A-F]{2})+", digits), f"{digits!r}: upper-case hexadecimal"

    joined = bytes.fromhex(digits).decode("cp1252")
    parts, start = [], 0
    for index, credential in enumerate((uf, password, login)):
        parts.append(joined[start:start + 2 * len(credential)])
        start += 2 * len(credential)
        if index < 2:
            assert joined[start:start + 1] == ".", f"{joined!r}: no full stop after {credential!r}"
            start += 1
    assert start == len(joined), f"{joined!r}: longer than the three credentials"
    assert [part[0::2] for part in parts] == [uf, password, login], \
        f"{joined!r} does not carry {uf}, {password}, {login}"
    alphabet = parts[2][1::2]
    assert all(part[1::2] == alphabet[:len(part) // 2] for part in parts), \
        f"{joined!r}: the credentials are not interleaved with the same alphabet"
