#!/usr/bin/python3
"""Serves the browser build (build/web) for local play and for the browser test.

It binds to 127.0.0.1 unless --lan is given; --lan binds to this machine's network address so a
phone on the same network can play, and prints the address to open there. It is a plain file
server for local play only: it serves nothing outside the given folder.
"""
import argparse
import functools
import http.server
import os
import socket
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
        ".webmanifest": "application/manifest+json",
        ".svg": "image/svg+xml",
        ".json": "application/json",
    }

    def end_headers(self):
        # A rebuilt game is picked up at the next reload.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, fmt, *args):
        if not self.server.quiet:
            super().log_message(fmt, *args)


def lan_address():
    # The address the machine would reach the network from; no packet is sent.
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
        try:
            s.connect(("192.0.2.1", 9))
            return s.getsockname()[0]
        except OSError:
            return None


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description="Serve the browser build of Silkline.")
    parser.add_argument("--dir", default=os.path.join(here, "..", "..", "build", "web"),
                        help="the folder to serve (default build/web)")
    parser.add_argument("--port", type=int, default=8080, help="the port (default 8080; 0 picks a free one)")
    parser.add_argument("--lan", action="store_true",
                        help="serve on this machine's network address, for a phone on the same network")
    parser.add_argument("--port-file", help="write the port to this file once serving (for tests)")
    parser.add_argument("--quiet", action="store_true", help="do not log each request")
    args = parser.parse_args()
    folder = os.path.abspath(args.dir)
    if not os.path.isfile(os.path.join(folder, "index.html")):
        sys.exit(f"serve: {folder} holds no index.html; build it with tools/web/build.sh")
    host = "127.0.0.1"
    if args.lan:
        host = lan_address()
        if host is None:
            sys.exit("serve: this machine has no network address; serve without --lan")
    handler = functools.partial(Handler, directory=folder)
    server = http.server.ThreadingHTTPServer((host, args.port), handler)
    server.quiet = args.quiet
    port = server.server_address[1]
    if args.port_file:
        with open(args.port_file + ".tmp", "w") as f:
            f.write(f"{port}\n")
        os.replace(args.port_file + ".tmp", args.port_file)
    print(f"Silkline is served at http://{host}:{port}/ (Ctrl+C stops)", flush=True)
    if args.lan:
        print("Open that address on a phone on the same network; it is for local play only.", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
