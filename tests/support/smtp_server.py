"""A mail server for tests, on loopback: smtp_server.py FOLDER MODE

It prints its port and serves until its standard input closes. FOLDER holds cert.pem and key.pem, and gets a
line in logins.txt for each attempt to log in and in mail.jsonl for each message. Where FOLDER holds a file
answer, its bytes as they stand, line ends and all, are the answer to the end of every message. MODE is one of
- tls, a sound server;
- plain, which offers no STARTTLS;
- late, which begins every reply 0.6 s late;
- drip, which writes its greeting a byte at a time, 0.1 s apart;
- drip-answer, which answers the end of a message a byte at a time, 3.5 s apart, for 140 s;
- slow, which reads what it is sent 32 kB at a time, 20 times a second, through a small receive buffer;
- goodbye, which takes the message and never answers the goodbye;
- stalling, which takes the message and never answers;
- silent, which takes connections and never says a word;
- unanswered, which never answers a connection;
- twin, a sound server that also listens on 127.0.0.2 at the same port, and never answers a connection there.
"""
import asyncio
import email.policy
import json
import logging
import socket
import ssl
import sys
import threading
import time
import warnings
from pathlib import Path

from aiosmtpd.smtp import SMTP, AuthResult

FOLDER, MODE = Path(sys.argv[1]), sys.argv[2]
# Seconds between two bytes of a reply that is written a byte at a time.
DRIP = {"drip": 0.1, "drip-answer": 3.5}.get(MODE)
ANSWER = (FOLDER / "answer").read_bytes() if (FOLDER / "answer").exists() else None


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
        if ANSWER is not None:
            server.answering = True
        if MODE == "drip-answer":
            server.dripping = True
            return "250 The message is queued for delivery"
        return "250 OK"


class Server(SMTP):
    replying = False
    # The next reply is the answer given in FOLDER.
    answering = False
    # The greeting is the first reply.
    dripping = MODE == "drip"

    async def push(self, status):
        if MODE == "late" and not self.replying:
            await asyncio.sleep(0.6)
        # A line with a dash after its code is followed by more of the same reply.
        self.replying = status[3:4] == "-"
        if self.answering:
            self.answering = False
            self._writer.write(ANSWER)
            return await self._writer.drain()
        if not self.dripping:
            return await super().push(status)
        self.dripping = False
        for byte in (status + "\r\n").encode():
            self._writer.write(bytes([byte]))
            await self._writer.drain()
            await asyncio.sleep(DRIP)

    async def smtp_QUIT(self, arg):
        if MODE == "goodbye":
            await asyncio.Event().wait()
        await super().smtp_QUIT(arg)


def listener(backlog, receive_buffer=None, address=("127.0.0.1", 0)):
    """A socket that listens on loopback, and whose connections have that receive buffer."""
    listening = socket.socket()
    if receive_buffer:
        listening.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, receive_buffer)
    listening.bind(address)
    listening.listen(backlog)
    return listening


def unanswering(address=("127.0.0.1", 0)):
    """A listening socket that never takes a connection, and the connection that keeps it so."""
    # A queue of no connections holds one, and the first fills it for good: nothing takes it.
    listening = listener(backlog=0, address=address)
    return listening, socket.create_connection(listening.getsockname())


def pass_on(source, target, slowly):
    try:
        while data := source.recv(32 * 1024):
            target.sendall(data)
            if slowly:
                time.sleep(0.05)
        target.shutdown(socket.SHUT_WR)
    except OSError:
        pass


def read_slowly(listening, server_port):
    """Passes each connection on to the server, reading what comes in slowly."""
    while True:
        client, _ = listening.accept()
        server = socket.create_connection(("127.0.0.1", server_port))
        threading.Thread(target=pass_on, args=(client, server, True), daemon=True).start()
        threading.Thread(target=pass_on, args=(server, client, False), daemon=True).start()


async def serve():
    tls = None
    if MODE != "plain":
        tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        tls.load_cert_chain(FOLDER / "cert.pem", FOLDER / "key.pem")
    loop = asyncio.get_running_loop()
    def protocol():
        if MODE == "silent":
            return asyncio.Protocol()
        return Server(Handler(), hostname="localhost", tls_context=tls, authenticator=authenticate,
                      auth_required=True, auth_require_tls=tls is not None)
    if MODE == "unanswered":
        listening, _filler = unanswering()
    else:
        listening = listener(backlog=16)
        await loop.create_server(protocol, sock=listening)
    if MODE == "twin":
        _twin = unanswering(("127.0.0.2", listening.getsockname()[1]))
    if MODE == "slow":
        front = listener(backlog=16, receive_buffer=16 * 1024)
        threading.Thread(target=read_slowly, args=(front, listening.getsockname()[1]), daemon=True).start()
        listening = front
    print(listening.getsockname()[1], flush=True)
    await loop.run_in_executor(None, sys.stdin.read)


logging.disable()
warnings.simplefilter("ignore")
asyncio.run(serve())
