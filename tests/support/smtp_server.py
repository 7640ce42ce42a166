"""A mail server for tests, on loopback: smtp_server.py FOLDER MODE

It prints its port and serves until its standard input closes. FOLDER holds cert.pem and key.pem, and gets a
line in logins.txt for each attempt to log in and in mail.jsonl for each message. MODE is tls, plain (no
STARTTLS on offer), stalling (takes the message and never answers) or silent (takes connections and never says
a word).
"""
import asyncio
import email.policy
import json
import logging
import ssl
import sys
import warnings
from pathlib import Path

from aiosmtpd.smtp import SMTP, AuthResult

FOLDER, MODE = Path(sys.argv[1]), sys.argv[2]


def record(name, line):
    with open(FOLDER / name, "a", encoding="utf-8") as file:
        print(line, file=file)


def authenticate(server, session, envelope, mechanism, data):
    record("logins.txt", data.login.decode())
    return AuthResult(success=data.password == b"opensesame", handled=False)


class Handler:
    async def handle_DATA(self, server, session, envelope):
        message = email.message_from_bytes(envelope.content, policy=email.policy.SMTP)
        record("mail.jsonl", json.dumps({
            "from": envelope.mail_from,
            "to": envelope.rcpt_tos,
            "headers": {name: str(value) for name, value in message.items()},
            "body": message.get_payload(decode=True).decode(),
        }))
        if MODE == "stalling":
            await asyncio.Event().wait()
        return "250 OK"


async def serve():
    tls = None
    if MODE != "plain":
        tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        tls.load_cert_chain(FOLDER / "cert.pem", FOLDER / "key.pem")
    loop = asyncio.get_running_loop()
    def protocol():
        if MODE == "silent":
            return asyncio.Protocol()
        return SMTP(Handler(), hostname="localhost", tls_context=tls, authenticator=authenticate,
                    auth_required=True, auth_require_tls=tls is not None)
    server = await loop.create_server(protocol, "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1], flush=True)
    await loop.run_in_executor(None, sys.stdin.read)


logging.disable()
warnings.simplefilter("ignore")
asyncio.run(serve())
