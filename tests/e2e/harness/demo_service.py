"""The demo publisher on 127.0.0.1, started on a free port."""

import select
import subprocess

START_SECONDS = 30
SERVICE_PATH = "/ws/quarixAlerta.php"


class DemoService:
    def __init__(self, processes, binary, log, scenario=None):
        self._processes = processes
        args = [str(binary), "--port", "0"]
        if scenario:
            args += ["--scenario", str(scenario)]
        self._process = processes.start(args, stdout=subprocess.PIPE, stderr=log)
        # Its first line, the service's address, says it is ready.
        ready, _, _ = select.select([self._process.stdout], [], [], START_SECONDS)
        self.url = self._process.stdout.readline().decode().strip() if ready else ""
        if not self.url.endswith(SERVICE_PATH):
            raise RuntimeError(f"the demo publisher did not start (said {self.url!r})")
        self.base = self.url[:-len(SERVICE_PATH)]

    def stop(self):
        self._processes.stop(self._process)
        self._process.stdout.close()
