#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Serves the page's folder (make web) on this machine only, as a static web host would: .wasm
# as application/wasm, and a file's gzip-compressed twin (FILE.gz, which make web writes beside
# each large file) to a browser that accepts gzip. Prints the page's address.
"""Serves the page's folder on 127.0.0.1: tools/web-serve.py FOLDER [--port N] [--quiet];
N = 0 chooses a free port, the default is 8000."""
import argparse
import functools
import http.server
import os
import sys


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".data": "application/octet-stream",
        ".js": "text/javascript",
    }

    # The compressed twin of the file asked for, where there is one and the browser takes it.
    def send_head(self):
        path = self.translate_path(self.path)
        twin = path + ".gz"
        if "gzip" in self.headers.get("Accept-Encoding", "") and os.path.isfile(twin):
            with open(twin, "rb") as compressed:
                body = compressed.read()
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Cache-Control", "no-cache")
            self.end_headers()
            if self.command == "GET":
                self.wfile.write(body)
            return None
        return super().send_head()

    def log_message(self, format, *args):
        if not self.server.quiet:
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder")
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("--quiet", action="store_true", help="no line per request")
    options = parser.parse_args()
    if not os.path.isdir(options.folder):
        sys.exit(f"web-serve: no folder {options.folder} (make web builds the page)")
    handler = functools.partial(PageHandler, directory=options.folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", options.port), handler)
    server.quiet = options.quiet
    print(f"Quorvane is served at http://127.0.0.1:{server.server_port}/ "
          "(Ctrl+C ends it)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
