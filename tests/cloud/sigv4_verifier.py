#!/usr/bin/env python3
"""A stand-in object store that only checks request signatures, with botocore's own Signature
Version 4 code, so the client's signing is checked by an implementation independent of libcurl.

Usage: sigv4_verifier.py ACCESS_KEY SECRET_KEY REGION
Prints the port it listens on (127.0.0.1), then answers every request: 403 with
<Code>SignatureDoesNotMatch</Code> when the signature is wrong, else 200 with an empty listing
(GET), an empty body (PUT, HEAD) or 204 (DELETE). Stops when its standard input closes.
"""
import http.server
import re
import sys
import threading

from botocore.auth import S3SigV4Auth
from botocore.awsrequest import AWSRequest
from botocore.credentials import Credentials

ACCESS_KEY, SECRET_KEY, REGION = sys.argv[1:4]
AUTH_PATTERN = re.compile(
    r"AWS4-HMAC-SHA256 Credential=([^/]+)/(\d{8})/([^/]+)/s3/aws4_request, "
    r"SignedHeaders=([^,]+), Signature=([0-9a-f]{64})")
EMPTY_LISTING = (b'<?xml version="1.0" encoding="UTF-8"?><ListBucketResult>'
                 b'<IsTruncated>false</IsTruncated></ListBucketResult>')


class DeclaredHeadersAuth(S3SigV4Auth):
    """Signs exactly the headers the request declares as signed, as a store does."""

    def __init__(self, credentials, signed):
        super().__init__(credentials, "s3", REGION)
        self.signed = signed

    def headers_to_sign(self, request):
        headers = super().headers_to_sign(request)
        for name in self.signed:
            if name not in headers and name in request.headers:
                headers[name] = request.headers[name]
        for name in list(headers.keys()):
            if name not in self.signed:
                del headers[name]
        return headers


def signature_is_valid(handler, body):
    match = AUTH_PATTERN.fullmatch(handler.headers.get("Authorization", ""))
    if not match or match.group(1) != ACCESS_KEY or match.group(3) != REGION:
        return False
    signed = match.group(4).split(";")
    path, _, query = handler.path.partition("?")
    # The path as sent: botocore signs the URL path it is given, already escaped.
    url = "http://" + handler.headers["Host"] + path
    if query:
        url += "?" + query
    headers = {k: v for k, v in handler.headers.items() if k.lower() != "authorization"}
    request = AWSRequest(method=handler.command, url=url, headers=headers, data=body)
    request.context["timestamp"] = handler.headers["X-Amz-Date"]
    auth = DeclaredHeadersAuth(Credentials(ACCESS_KEY, SECRET_KEY), signed)
    canonical = auth.canonical_request(request)
    expected = auth.signature(auth.string_to_sign(request, canonical), request)
    return expected == match.group(5)


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def answer(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length) if length else b""
        if not signature_is_valid(self, body):
            self.reply(403, b"<Error><Code>SignatureDoesNotMatch</Code>"
                            b"<Message>The request signature does not match.</Message></Error>")
        elif self.command == "DELETE":
            self.reply(204, b"")
        elif self.command == "GET":
            self.reply(200, EMPTY_LISTING)
        else:
            self.reply(200, b"")

    def reply(self, status, body):
        self.send_response(status)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)

    do_GET = do_PUT = do_DELETE = do_HEAD = answer

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
print(server.server_address[1], flush=True)
threading.Thread(target=server.serve_forever, daemon=True).start()
sys.stdin.read()
server.shutdown()
