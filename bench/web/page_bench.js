// The drill's page against a bare Qt page of one label, built with the same Qt in the same run,
// loaded in turns in Debian's Chromium, headless, each load in a fresh browser context (no cache,
// no service worker: a first visit), the viewport the window's size:
//
//   node page_bench.js --site DIR --bare DIR --window-layout window_layout.json
//                      --modules NODE_MODULES [--loads N]
//
// For each load: the time from the page's navigation to its first frame drawn (the canvas painted
// and shown), and for the drill to its first answer shown (an answer cell painted in its colour);
// after load, the JavaScript heap and the program's WebAssembly memory. Printed as medians and as
// the median of the per-pair ratios to the bare page, with the .wasm files' gzipped sizes.
"use strict";

const fs = require("fs");
const path = require("path");
const zlib = require("zlib");

const args = {loads: "10"};
for (let i = 2; i < process.argv.length; i += 2)
  args[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
const puppeteer = require(path.join(args.modules, "puppeteer-core"));
const {serve} = require(path.join(__dirname, "../../tests/web/static_server.js"));
const layout = JSON.parse(fs.readFileSync(args["window-layout"], "utf8"));
const [width, height] = layout.client_size;


// In the page before anything of its own: the program's WebAssembly memory as it is made, and
// each frame, whether Qt's canvas shows the window yet and an answer cell drawn in its colour.
function probe(answerPoint) {
  window.kvadreliBench = {frame: null, answer: null, memory: null};
  const keep = (result, imports) => {
    const memory = result?.instance?.exports?.memory ?? imports?.env?.memory ?? imports?.a?.a;
    if (memory instanceof WebAssembly.Memory)
      window.kvadreliBench.memory = memory;
    for (const value of Object.values(result?.instance?.exports ?? {}))
      if (value instanceof WebAssembly.Memory)
        window.kvadreliBench.memory = value;
    return result;
  };
  for (const name of ["instantiate", "instantiateStreaming"]) {
    const original = WebAssembly[name];
    WebAssembly[name] = (source, imports) => original(source, imports)
        .then((result) => keep(result, imports));
  }
  const look = () => {
    const canvas = [...document.querySelectorAll("*")].find((e) => e.shadowRoot)?.shadowRoot
        ?.querySelector(".qt-window canvas");
    if (canvas && canvas.width > 0 && canvas.offsetParent !== null) {
      const context = canvas.getContext("2d");
      const f = canvas.width / canvas.clientWidth;
      const at = (x, y) => context.getImageData(Math.floor(x * f), Math.floor(y * f), 1, 1).data;
      const now = performance.now();
      if (window.kvadreliBench.frame === null && at(2, 2)[3] === 255)
        window.kvadreliBench.frame = now;
      const answer = answerPoint && at(answerPoint.x, answerPoint.y);
      if (answer && window.kvadreliBench.answer === null && answer[3] === 255 &&
          answer[0] + answer[1] + answer[2] < 3 * 250)
        window.kvadreliBench.answer = now;
    }
    const {frame, answer} = window.kvadreliBench;
    if (frame === null || (answerPoint && answer === null))
      requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
}

async function load(browser, url, answerPoint) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({width, height, deviceScaleFactor: 1});
  await page.evaluateOnNewDocument(probe, answerPoint);
  await page.goto(url);
  await page.waitForFunction((answer) => window.kvadreliBench.frame !== null &&
                                         (!answer || window.kvadreliBench.answer !== null),
                             {timeout: 60000, polling: 50}, answerPoint);
  // Settled: a second after the first frame.
  await new Promise((resolve) => setTimeout(resolve, 1000));
  const result = await page.evaluate(() => ({
    frame: window.kvadreliBench.frame, answer: window.kvadreliBench.answer,
    heap: performance.memory?.usedJSHeapSize ?? 0,
    wasm: window.kvadreliBench.memory?.buffer.byteLength ?? 0,
  }));
  await context.close();
  return result;
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const mb = (bytes) => (bytes / 1e6).toFixed(2);
const gzipped = (file) => zlib.gzipSync(fs.readFileSync(file), {level: 9}).length;

async function main() {
  const site = await serve(path.resolve(args.site));
  const bare = await serve(path.resolve(args.bare));
  const browser = await puppeteer.launch({
    browser: "chrome", headless: true,
    executablePath: process.env.KVADRELI_CHROMIUM ?? "/usr/bin/chromium",
    args: ["--disable-gpu", "--no-first-run", "--disable-background-networking",
           "--enable-precise-memory-info", ...(process.getuid?.() === 0 ? ["--no-sandbox"] : [])]});
  // An answer cell's lower part, clear of its text: the cell at the board's lower right.
  const [left, top, cellWidth, cellHeight] = layout.cells.at(-1).rect;
  const answerPoint = {x: left + cellWidth / 2, y: top + cellHeight - 10};
  const drill = [];
  const plain = [];
  for (let i = 0; i < Number(args.loads); i++) {
    plain.push(await load(browser, `http://127.0.0.1:${bare.address().port}/`, null));
    drill.push(await load(browser, `http://127.0.0.1:${site.address().port}/`, answerPoint));
  }
  await browser.close();
  site.close();
  bare.close();

  const ratio = (a, b) => median(drill.map((d, i) => a(d) / b(plain[i])));
  const lines = [
    `loads: ${args.loads} of each, in turns`,
    `first frame drawn:   drill ${median(drill.map((d) => d.frame)).toFixed(0)} ms, ` +
        `bare ${median(plain.map((p) => p.frame)).toFixed(0)} ms, ratio ` +
        `${ratio((d) => d.frame, (p) => p.frame).toFixed(2)}`,
    `first answer shown:  drill ${median(drill.map((d) => d.answer)).toFixed(0)} ms, ratio to the ` +
        `bare page's first frame ${ratio((d) => d.answer, (p) => p.frame).toFixed(2)}`,
    `wasm gzipped (zlib 9): drill ${mb(gzipped(path.join(args.site, "kvadreli.wasm")))} MB, bare ` +
        `${mb(gzipped(path.join(args.bare, "kvadreli_bare_page.wasm")))} MB`,
    `wasm memory after load: drill ${mb(median(drill.map((d) => d.wasm)))} MB, bare ` +
        `${mb(median(plain.map((p) => p.wasm)))} MB`,
    `JavaScript heap after load: drill ${mb(median(drill.map((d) => d.heap)))} MB, bare ` +
        `${mb(median(plain.map((p) => p.heap)))} MB`,
  ];
  console.log(lines.join("\n"));
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
