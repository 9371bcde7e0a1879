#!/usr/bin/env python3
"""An independent mirroring peer for the channel tests, on python3-websockets.

It proves the pairing token the way the app expects and reports what happens on stdout, one
line per event ("PORT n", "CONNECTING", "OPEN", "TEXT <hex>", "BINARY <hex>", "CLOSED <code>",
"REFUSED <status>", "AUTH ok|bad", "PROOF ok|bad|none"); it takes commands on stdin, one per
line ("SEND <hex>", "SENDFRAG <hex> <hex>...", "BIN <hex>", "BADUTF8", "CLOSE", "QUIT").

    mirror_peer.py listen [--proof good|bad|none] [--port P] [--greet HEX]
    mirror_peer.py connect PORT [--skew SECONDS] [--no-auth] [--token-suffix X]
    mirror_peer.py replay PORT
    mirror_peer.py stall PORT

The pairing token comes from LUMORA_TEST_MIRROR_TOKEN.
"""

import argparse
import asyncio
import base64
import hashlib
import hmac
import os
import socket
import sys
import time

import websockets
import websockets.legacy.client
from websockets.frames import OP_TEXT

GUID = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11"
TOKEN = os.environ.get("LUMORA_TEST_MIRROR_TOKEN", "")


def say(line):
    print(line, flush=True)


def proof(token, message):
    mac = hmac.new(token.encode(), message.encode(), hashlib.sha256).digest()
    return base64.b64encode(mac).decode()


def accept_of(key):
    return base64.b64encode(hashlib.sha1((key + GUID).encode()).digest()).decode()


def authorization(token, key, skew=0):
    t = int(time.time()) + skew
    return f"Lumora-Proof {t} {proof(token, f'{t}:{key}')}"


def check_authorization(value, key):
    parts = (value or "").split(" ")
    if len(parts) != 3 or parts[0] != "Lumora-Proof" or not parts[1].isdigit():
        return False
    t = int(parts[1])
    if abs(time.time() - t) > 300:
        return False
    return hmac.compare_digest(parts[2], proof(TOKEN, f"{t}:{key}"))


class Session:
    """The connection being served and the stdin commands that act on it."""

    def __init__(self):
        self.ws = None
        self.ended = asyncio.Event()

    async def commands(self):
        loop = asyncio.get_running_loop()
        reader = asyncio.StreamReader()
        await loop.connect_read_pipe(lambda: asyncio.StreamReaderProtocol(reader), sys.stdin)
        while True:
            line = (await reader.readline()).decode().strip()
            if not line or line == "QUIT":
                self.ended.set()
                return
            word, _, rest = line.partition(" ")
            ws = self.ws
            if ws is None:
                continue
            try:
                if word == "SEND":
                    await ws.send(bytes.fromhex(rest).decode())
                elif word == "SENDFRAG":
                    await ws.send([bytes.fromhex(p).decode() for p in rest.split(" ")])
                elif word == "BIN":
                    await ws.send(bytes.fromhex(rest))
                elif word == "BADUTF8":
                    await ws.write_frame(True, OP_TEXT, b"ok \xff\xfe")
                elif word == "CLOSE":
                    await ws.close()
            except websockets.ConnectionClosed:
                pass

    async def serve(self, ws, greet=None):
        """Reports what arrives on one connection until it ends."""
        self.ws = ws
        say("OPEN")
        try:
            if greet:
                await ws.send(bytes.fromhex(greet).decode())
            async for message in ws:
                if isinstance(message, str):
                    say("TEXT " + message.encode().hex())
                else:
                    say("BINARY " + message.hex())
        except websockets.ConnectionClosed:
            pass
        say(f"CLOSED {ws.close_code}")
        if self.ws is ws:
            self.ws = None


async def listen(args):
    session = Session()

    async def process_request(path, headers):
        ok = check_authorization(headers.get("Authorization"), headers.get("Sec-WebSocket-Key"))
        say("AUTH ok" if ok else "AUTH bad")
        return None  # the app must refuse a listener that does not prove itself, not we

    def extra_headers(path, headers):
        accept = accept_of(headers["Sec-WebSocket-Key"])
        if args.proof == "good":
            return {"Lumora-Proof": proof(TOKEN, accept)}
        if args.proof == "bad":
            return {"Lumora-Proof": proof(TOKEN + "x", accept)}
        return {}

    async def handler(ws, path=None):
        await session.serve(ws, args.greet)

    async with websockets.serve(handler, "127.0.0.1", args.port, process_request=process_request,
                                extra_headers=extra_headers) as server:
        say(f"PORT {server.sockets[0].getsockname()[1]}")
        commands = asyncio.ensure_future(session.commands())
        await session.ended.wait()
        commands.cancel()


class ProvingClient(websockets.legacy.client.WebSocketClientProtocol):
    token = TOKEN
    skew = 0
    send_auth = True

    def write_http_request(self, path, headers):
        if self.send_auth:
            headers["Authorization"] = authorization(self.token, headers["Sec-WebSocket-Key"],
                                                     self.skew)
        self.sent_key = headers["Sec-WebSocket-Key"]
        super().write_http_request(path, headers)

    async def read_http_response(self):
        status, headers = await super().read_http_response()
        if status == 101:
            given = headers.get("Lumora-Proof")
            if given is None:
                say("PROOF none")
            else:
                ok = hmac.compare_digest(given, proof(TOKEN, accept_of(self.sent_key)))
                say("PROOF ok" if ok else "PROOF bad")
        return status, headers


async def connect(args):
    ProvingClient.token = TOKEN + args.token_suffix
    ProvingClient.skew = args.skew
    ProvingClient.send_auth = not args.no_auth
    say("CONNECTING")
    try:
        ws = await websockets.connect(f"ws://127.0.0.1:{args.port}/", create_protocol=ProvingClient,
                                      max_size=None, open_timeout=10)
    except websockets.InvalidStatusCode as refused:
        say(f"REFUSED {refused.status_code}")
        return
    session = Session()
    commands = asyncio.ensure_future(session.commands())
    serving = asyncio.ensure_future(session.serve(ws))
    await asyncio.wait([commands, serving], return_when=asyncio.FIRST_COMPLETED)
    if not serving.done():
        await ws.close()
        await serving
    commands.cancel()


def raw_handshake(port, key, auth):
    with socket.create_connection(("127.0.0.1", port), timeout=10) as s:
        s.sendall((f"GET / HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\nUpgrade: websocket\r\n"
                   f"Connection: Upgrade\r\nSec-WebSocket-Key: {key}\r\n"
                   f"Sec-WebSocket-Version: 13\r\nAuthorization: {auth}\r\n\r\n").encode())
        reply = b""
        while b"\r\n\r\n" not in reply:
            chunk = s.recv(4096)
            if not chunk:
                break
            reply += chunk
        status = reply.split(b" ", 2)[1].decode() if reply.count(b" ") >= 2 else "none"
        return status


def replay(args):
    key = base64.b64encode(os.urandom(16)).decode()
    auth = authorization(TOKEN, key)
    say(f"FIRST {raw_handshake(args.port, key, auth)}")
    time.sleep(0.3)
    say(f"SECOND {raw_handshake(args.port, key, auth)}")


def stall(args):
    with socket.create_connection(("127.0.0.1", args.port), timeout=10):
        say("STALLED")
        sys.stdin.readline()


def main():
    parser = argparse.ArgumentParser()
    sub = parser.add_subparsers(dest="mode", required=True)
    p = sub.add_parser("listen")
    p.add_argument("--proof", choices=["good", "bad", "none"], default="good")
    p.add_argument("--port", type=int, default=0)
    p.add_argument("--greet", default="", help="a text (hex) sent to each device on connecting")
    p = sub.add_parser("connect")
    p.add_argument("port", type=int)
    p.add_argument("--skew", type=int, default=0)
    p.add_argument("--no-auth", action="store_true")
    p.add_argument("--token-suffix", default="")
    for name in ("replay", "stall"):
        sub.add_parser(name).add_argument("port", type=int)
    args = parser.parse_args()
    if args.mode == "listen":
        asyncio.run(listen(args))
    elif args.mode == "connect":
        asyncio.run(connect(args))
    elif args.mode == "replay":
        replay(args)
    else:
        stall(args)


if __name__ == "__main__":
    main()
