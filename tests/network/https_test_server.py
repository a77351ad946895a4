#!/usr/bin/env python3
"""HTTPS server for the network tests, on 127.0.0.1 only.

Answers the Ledgerline login (POST /ws/user_manager/.../loginPost) from a table of replies keyed
by the posted userID, and records every POST (path, headers, body) as one JSON line in the log,
so it serves as the analytics collector (POST /batch) too.

  https_test_server.py --cert PEM --key KEY --port-file FILE --log FILE [--replies JSON]

The replies file maps a userID to {"status": int, "body": str}; an unknown user gets a 404 with
an HTML body. The chosen port is written to the port file once the server listens.
"""
import argparse
import http.server
import json
import os
import ssl
import threading
import urllib.parse

LOGIN_PATH = "/ws/user_manager/MobileAccess/MobileAccessRestService/loginPost"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--replies")
    args = parser.parse_args()

    replies = {}
    if args.replies:
        with open(args.replies, encoding="utf-8") as f:
            replies = json.load(f)
    log_lock = threading.Lock()

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, fmt, *a):
            pass

        def do_POST(self):
            length = int(self.headers.get("Content-Length", "0"))
            body = self.rfile.read(length) if length > 0 else b""
            record = {
                "path": self.path,
                "body": body.decode("latin-1"),
                "headers": {k.lower(): v for k, v in self.headers.items()},
            }
            with log_lock, open(args.log, "a", encoding="utf-8") as log:
                log.write(json.dumps(record) + "\n")
            status, reply = 404, "<html><body>Not found</body></html>"
            content_type = "text/html"
            if self.path == LOGIN_PATH:
                form = urllib.parse.parse_qs(body.decode("latin-1"), keep_blank_values=True)
                user = form.get("userID", [""])[0]
                if user in replies:
                    status = replies[user].get("status", 200)
                    reply = replies[user]["body"]
                    content_type = "application/xml"
            elif self.path == "/batch":
                status, reply, content_type = 200, "", "image/gif"
            data = reply.encode("utf-8")
            self.send_response(status)
            self.send_header("Content-Type", content_type)
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    tmp = args.port_file + ".tmp"
    with open(tmp, "w") as f:
        f.write(str(server.server_address[1]))
    os.rename(tmp, args.port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
