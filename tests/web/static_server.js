// A folder served as any static web server serves a site, on 127.0.0.1 at a free port: the .wasm
// as application/wasm, a folder's address as its index.html. For the site's tests and benchmark.
"use strict";

const fs = require("fs");
const http = require("http");
const path = require("path");

const types = {".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
               ".wasm": "application/wasm", ".svg": "image/svg+xml", ".png": "image/png",
               ".webmanifest": "application/manifest+json"};

// Resolves to the listening server; its address().port is the port.
function serve(folder) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    let file = path.join(root, decodeURIComponent(new URL(request.url, "http://x").pathname));
    if (file.endsWith(path.sep))
      file = path.join(file, "index.html");
    if (!file.startsWith(root) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200,
                       {"Content-Type": types[path.extname(file)] ?? "application/octet-stream"});
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

module.exports = {serve};
