#!/usr/bin/env python3
"""The tests' mail server: SMTP over implicit TLS with AUTH, on a free loopback port.

It makes a throw-away certificate for 127.0.0.1 with openssl, accepts one user name and password
(none while the folder holds a file "refuse-logins"), and writes every message it takes as <n>.json
into the folder given: the login that sent it, the envelope, the decoded headers, the text body and
each attachment's name, type and bytes (base64).
When listening it prints one line, {"port": N, "cert": "<path of the certificate>"}, and it serves
until its standard input closes or it is killed.
"""
import argparse
import asyncio
import base64
import email
import email.policy
import json
import logging
import os
import ssl
import subprocess
import sys
import warnings

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


def make_certificate(folder):
    cert = os.path.join(folder, "cert.pem")
    key = os.path.join(folder, "key.pem")
    subprocess.run(
        ["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
         "-nodes", "-keyout", key, "-out", cert, "-days", "1", "-subj", "/CN=127.0.0.1",
         "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost"],
        check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return cert, key


class Keeper:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    async def handle_DATA(self, server, session, envelope):
        message = email.message_from_bytes(envelope.original_content or envelope.content,
                                           policy=email.policy.default)
        body = message.get_body(preferencelist=("plain",))
        record = {
            "login": session.auth_data.login.decode() if session.authenticated else None,
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "from": str(message.get("From", "")),
            "to": str(message.get("To", "")),
            "subject": str(message.get("Subject", "")),
            "body": body.get_content() if body is not None else None,
            "attachments": [
                {"name": part.get_filename(), "type": part.get_content_type(),
                 "data": base64.b64encode(part.get_payload(decode=True) or b"").decode()}
                for part in message.iter_attachments()
            ],
            "raw": (envelope.original_content or envelope.content).decode("utf-8", "replace"),
        }
        self.count += 1
        path = os.path.join(self.folder, "%d.json" % self.count)
        with open(path + ".part", "w") as f:
            json.dump(record, f)
        os.replace(path + ".part", path)  # a reader never sees half a message
        return "250 Message accepted for delivery"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dir", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    args = parser.parse_args()
    # The server's own notes (AUTH without STARTTLS, deprecations) are no news to the tests.
    warnings.simplefilter("ignore")
    logging.disable(logging.WARNING)

    cert, key = make_certificate(args.dir)
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert, key)
    keeper = Keeper(args.dir)

    def authenticator(server, session, envelope, mechanism, auth_data):
        # A test makes the server refuse every login while this file is there.
        if os.path.exists(os.path.join(args.dir, "refuse-logins")):
            return AuthResult(success=False, handled=False)
        ok = (isinstance(auth_data, LoginPassword) and auth_data.login == args.user.encode()
              and auth_data.password == args.password.encode())
        return AuthResult(success=ok, handled=False, auth_data=auth_data if ok else None)

    def factory():
        # The whole connection is TLS already, so AUTH needs no STARTTLS first.
        return SMTP(keeper, hostname="tests.local", authenticator=authenticator, auth_required=True,
                    auth_require_tls=False)

    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    server = loop.run_until_complete(loop.create_server(factory, "127.0.0.1", 0, ssl=context))
    port = server.sockets[0].getsockname()[1]
    print(json.dumps({"port": port, "cert": cert}), flush=True)
    # Ends with the test: when its end of the pipe closes.
    loop.add_reader(sys.stdin.fileno(), lambda: loop.stop() if not sys.stdin.buffer.read1(4096) else None)
    loop.run_forever()
    server.close()


if __name__ == "__main__":
    main()
