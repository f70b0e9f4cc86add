"""Sentinax.dat as the client keeps it: Windows-1252, CR LF, [Section] and Key=Value lines."""


def read_entries(path):
    """(section, key, value) for every entry, in file order; fails on lines not ended by CR LF."""
    raw = path.read_bytes()
    if (raw and not raw.endswith(b"\r\n")) or b"\n" in raw.replace(b"\r\n", b""):
        raise AssertionError(f"{path.name}: lines are not ended by CR LF")
    entries, section = [], None
    for line in raw.decode("cp1252").split("\r\n"):
        if line.startswith("[") and line.endswith("]"):
            section = line[1:-1]
        elif "=" in line:
            key, value = line.split("=", 1)
            entries.append((section, key, value))
    return entries


def write(path, sections):
    """sections: {section: {key: value}}, written in the given order."""
    lines = []
    for section, keys in sections.items():
        lines.append(f"[{section}]")
        lines.extend(f"{key}={value}" for key, value in keys.items())
    path.write_bytes("".join(line + "\r\n" for line in lines).encode("cp1252"))
