// Serves the browser build (build/web) on 127.0.0.1, gzip-compressed where the browser
// accepts it, with the types browsers insist on (application/wasm for streaming compile).
//   node web/serve.mjs [folder] [port]        (make serve-web)
// Only files inside the folder are served; anything else is a 404.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(process.argv[2] || path.join(here, '..', 'build', 'web'));
const port = Number(process.argv[3] || process.env.PORT || 8080);
const host = process.env.HOST || '127.0.0.1';
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
  '.json': 'application/json',
};
const served = new Set(['index.html', 'cropline.js', 'cropline.wasm', 'cropline.data', 'icon.png']);
const gzipped = new Map();  // file -> {mtime, body}

function gzipOf(file, stat) {
  const cached = gzipped.get(file);
  if (cached && cached.mtime === stat.mtimeMs) return cached.body;
  const body = zlib.gzipSync(fs.readFileSync(file), { level: 9 });
  gzipped.set(file, { mtime: stat.mtimeMs, body });
  return body;
}

export function startServer(folder = root, listenPort = port, listenHost = host) {
  // Compressed once up front, so that no first request waits for it.
  for (const name of served) {
    const file = path.join(folder, name);
    if (name !== 'icon.png' && fs.existsSync(file)) gzipOf(file, fs.statSync(file));
  }
  const server = http.createServer((req, res) => {
    let name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '');
    if (name === '') name = 'index.html';
    if (!served.has(name)) { res.writeHead(404); res.end('not found'); return; }
    const file = path.join(folder, name);
    let stat;
    try { stat = fs.statSync(file); } catch { res.writeHead(404); res.end('not found'); return; }
    const headers = { 'Content-Type': types[path.extname(name)] || 'application/octet-stream',
      'Cache-Control': 'no-cache' };
    const gzip = /\bgzip\b/.test(req.headers['accept-encoding'] || '') && name !== 'icon.png';
    const body = gzip ? gzipOf(file, stat) : fs.readFileSync(file);
    if (gzip) headers['Content-Encoding'] = 'gzip';
    headers['Content-Length'] = body.length;
    res.writeHead(200, headers);
    res.end(req.method === 'HEAD' ? undefined : body);
  });
  return new Promise((resolve) => server.listen(listenPort, listenHost, () => resolve(server)));
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) {
  if (!fs.existsSync(path.join(root, 'cropline.wasm'))) {
    console.error(`serve-web: ${root} holds no build: run make web first`);
    process.exit(1);
  }
  startServer().then((s) => {
    console.log(`Cropline: http://${host}:${s.address().port}/ (Ctrl+C ends)`);
  });
}
