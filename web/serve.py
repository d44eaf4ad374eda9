#!/usr/bin/env python3
"""Serves the browser build's site on this machine: `serve.py SITE [--host H] [--port P]`.

The files go out with the content types browsers insist on (WebAssembly compiles while it
downloads only as application/wasm; a manifest and a service worker need theirs too) and are
revalidated on every load, so a new build is seen at once. Port 0 takes a free one; the address
is printed on the first line either way.
"""
import argparse
import functools
import http.server
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
}


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = TYPES

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        if self.server.verbose:
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site")
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--quiet", action="store_true", help="log no requests")
    options = parser.parse_args()
    handler = functools.partial(SiteHandler, directory=options.site)
    with http.server.ThreadingHTTPServer((options.host, options.port), handler) as server:
        server.verbose = not options.quiet
        host, port = server.server_address[:2]
        print(f"serving {options.site} on http://{host}:{port}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
