// The site in a real browser, as a pupil meets it: one check of tests/web/CMakeLists.txt.
//
//   node site_test.js --browser chromium|firefox --check NAME --site DIR
//                     --window-layout window_layout.json --modules NODE_MODULES
//
// The site is served from a server of the test's own on 127.0.0.1; the browser (Debian's, found
// on PATH or named by KVADRELI_CHROMIUM / KVADRELI_FIREFOX) runs headless with a fresh profile.
// Places come from the layout table, the pairs from dividing the tasks' own numbers, never from
// what the page reports of itself. Each wait is for a state the test observes, within a limit.
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");

const args = {};
for (let i = 2; i < process.argv.length; i += 2)
  args[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
const puppeteer = require(path.join(args.modules, "puppeteer-core"));
const {serve} = require(path.join(__dirname, "static_server.js"));

// The window's title, size and the places of its controls, in its own pixels, as the layout
// table has them (window_layout.json, which the build writes).
const L = JSON.parse(fs.readFileSync(args["window-layout"], "utf8"));
const [W, H] = L.client_size;
const rect = ([left, top, width, height]) => ({left, top, width, height});
const centre = (r) => ({x: r.left + r.width / 2, y: r.top + r.height / 2});
const cellRect = (row, column) =>
  rect(L.cells.find((c) => c.row === row && c.column === column).rect);
const places = {help: rect(L.controls.help_button), repeat: rect(L.controls.repeat_button),
                exit: rect(L.controls.exit_button), close: rect(L.controls.close_button)};

let failures = 0;
function check(what, ok, detail = "") {
  console.log(`${ok ? "ok" : "FAILED"}: ${what}${detail ? ` (${detail})` : ""}`);
  if (!ok)
    failures++;
}

async function waitFor(what, test, timeout = 20000) {
  const until = Date.now() + timeout;
  for (;;) {
    const value = await test();
    if (value)
      return value;
    if (Date.now() > until)
      throw new Error(`gave up waiting for ${what} after ${timeout} ms`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));


function browserPath(name, variable) {
  if (process.env[variable])
    return process.env[variable];
  for (const folder of (process.env.PATH ?? "").split(":")) {
    const candidate = path.join(folder, name);
    if (fs.existsSync(candidate))
      return candidate;
  }
  throw new Error(`${name} is not on PATH (or name it in ${variable})`);
}

// Each browser's profile (about 65 MB) is removed when the check ends, however it ends.
const profiles = [];
function removeProfiles() {
  for (const profile of profiles.splice(0))
    fs.rmSync(profile, {recursive: true, force: true});
}

async function launch(kind) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "kvadreli-browser-"));
  profiles.push(profile);
  if (kind === "firefox") {
    return puppeteer.launch({browser: "firefox", headless: true,
                             executablePath: browserPath("firefox-esr", "KVADRELI_FIREFOX"),
                             userDataDir: profile});
  }
  const flags = ["--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", `--user-data-dir=${profile}`];
  if (process.getuid?.() === 0)
    flags.push("--no-sandbox");
  return puppeteer.launch({browser: "chrome", headless: true, args: flags,
                           executablePath: browserPath("chromium", "KVADRELI_CHROMIUM")});
}

// What the page shows, read from the page itself.
const pageState = () => {
  const canvas = document.querySelector("#screen #qt-shadow-container")?.shadowRoot
      ?.querySelector(".qt-window canvas");
  const stage = document.getElementById("stage");
  const names = [...document.querySelectorAll("#copy [data-kind]")]
      .filter((e) => !e.hidden && !e.closest("[hidden]"))
      .map((e) => ({kind: e.dataset.kind, name: e.textContent || e.getAttribute("aria-label") || "",
                    description: e.getAttribute("aria-description") ?? ""}));
  const rect = stage.getBoundingClientRect();
  return {
    stageShown: !stage.hidden, canvasWidth: canvas?.width ?? 0, canvasHeight: canvas?.height ?? 0,
    stage: {left: rect.left, top: rect.top, width: rect.width, height: rect.height},
    view: {width: document.documentElement.clientWidth,
           height: document.documentElement.clientHeight},
    ratio: Object.getOwnPropertyDescriptor(Object.getPrototypeOf(window), "devicePixelRatio")
        ?.get.call(window) ?? 1,
    zoom: window.visualViewport?.scale ?? 1, scrollX: window.scrollX, scrollY: window.scrollY,
    names, spoken: document.getElementById("spoken").textContent,
    ended: !document.getElementById("ended").hidden,
    endedText: document.getElementById("ended").innerText,
    refused: !document.getElementById("refused").hidden,
    refusal: document.getElementById("refusal").textContent,
  };
};

class Drill {
  constructor(page) {
    this.page = page;
  }

  async open(url) {
    await this.page.goto(url);
    await this.ready();
  }

  // The board drawn and its copy there: a task cell named and its counter at 0.
  async ready() {
    await waitFor("the board", async () => {
      const s = await this.state();
      return s.stageShown && s.canvasWidth > 0 && s.names.some((n) => n.name.includes(" : ")) &&
          s.names.some((n) => n.name === "выполнено: 0") &&
          (await this.colour({x: 1, y: 1}, true))[3] === 255;
    });
  }

  state() { return this.page.evaluate(pageState); }

  // The colour drawn at a point of the window, read from Qt's canvas.
  async colour(point, withAlpha = false) {
    return this.page.evaluate((x, y, width, alpha) => {
      const canvas = document.querySelector("#screen #qt-shadow-container").shadowRoot
          .querySelector(".qt-window canvas");
      const f = canvas.width / width;
      const d = canvas.getContext("2d").getImageData(Math.floor(x * f), Math.floor(y * f), 1, 1).data;
      return alpha ? [d[0], d[1], d[2], d[3]] : [d[0], d[1], d[2]];
    }, point.x, point.y, W, withAlpha);
  }

  // A point of the window on the page, in CSS pixels.
  async onPage(point) {
    const s = await this.state();
    return {x: s.stage.left + point.x * s.stage.width / W,
            y: s.stage.top + point.y * s.stage.height / H};
  }

  async click(point) {
    const p = await this.onPage(point);
    await this.page.mouse.click(p.x, p.y);
  }

  // A finger's tap: down for a moment, as a finger is, then up.
  async tap(point) {
    const p = await this.onPage(point);
    await this.page.touchscreen.touchStart(p.x, p.y);
    await sleep(80);
    await this.page.touchscreen.touchEnd();
  }

  // The board as the copy names it, each cell at its row and column.
  async board() {
    const cells = [];
    for (const n of (await this.state()).names) {
      const place = /строка (\d+), столбец (\d+)/.exec(n.description);
      if (place)
        cells.push({name: n.name, row: Number(place[1]) - 1, column: Number(place[2]) - 1});
    }
    return cells;
  }

  // A task, its right answer and a wrong one, from the numbers themselves.
  async pair(skip = 0) {
    const cells = await this.board();
    const task = cells.filter((c) => c.name.includes(" : "))[skip];
    const {right} = await this.pairFor(task);
    const wrong = cells.find((c) => /^[0-9,]+$/.test(c.name) && c !== right &&
                                    c.name !== right.name);
    return {task, right, wrong};
  }

  // Whether each place shows a focus ring (the keyboard's focus, a switch's highlight): three
  // pixels of the text's colour just inside its left edge, halfway down, where the cells draw
  // theirs four pixels in and the buttons theirs on their edge.
  async ringsOn(rects) {
    return this.page.evaluate((rects, width) => {
      const canvas = document.querySelector("#screen #qt-shadow-container").shadowRoot
          .querySelector(".qt-window canvas");
      const f = canvas.width / width;
      const context = canvas.getContext("2d");
      return rects.map((r) => {
        const y = Math.floor((r.top + r.height / 2) * f);
        const row = context.getImageData(Math.floor(r.left * f), y, Math.ceil(10 * f), 1).data;
        let dark = 0;
        for (let i = 0; i < row.length; i += 4)
          dark += row[i] + row[i + 1] + row[i + 2] < 200 ? 1 : 0;
        return dark >= Math.floor(3 * f);
      });
    }, rects, W);
  }

  async ringOn(rect) { return (await this.ringsOn([rect]))[0]; }

  // The chosen task's mark: a triangle in the text's colour in the cell's top-left corner.
  async chosenMarkOn(rect) {
    return isDark(await this.colour({x: rect.left + 3, y: rect.top + 3}));
  }

  // Waits a while for the test to hold; false if it never does.
  becomes(test, timeout = 5000) {
    return waitFor("the state", test, timeout).catch(() => false);
  }

  // A task's right answer, from dividing the task's own numbers.
  async pairFor(task) {
    const number = (text) => Number(text.replace(",", "."));
    const [a, b] = task.name.split(" : ").map(number);
    const right = (await this.board()).find((c) => /^[0-9,]+$/.test(c.name) &&
                                                   Math.abs(number(c.name) - a / b) < 1e-9);
    return {right};
  }

  async namesInclude(name) {
    return waitFor(`"${name}" in the copy`, async () =>
      (await this.state()).names.some((n) => n.name === name), 5000).catch(() => false);
  }
}

const cellCentre = (cell) => centre(cellRect(cell.row, cell.column));
const same = (a, b) => a.every((v, i) => Math.abs(v - b[i]) <= 2);
const isRed = (c) => c[0] > 200 && c[1] < 40 && c[2] < 40;
const isDark = (c) => c[0] + c[1] + c[2] < 200;

// The checks, by name.
const checks = {
  async title(drill) {
    check("the tab's title is the window's", (await drill.page.title()) === L.title,
          await drill.page.title());
    const icon = await drill.page.$eval('link[rel="icon"]', (e) => e.href);
    check("the owl is the page's icon", icon.endsWith("owl.svg"), icon);
  },

  async board_in_place(drill, base) {
    for (const [width, height] of [[1280, 720], [800, 600], [600, 900]]) {
      await drill.page.setViewport({width, height, deviceScaleFactor: 1});
      await drill.open(base);
      const s = await drill.state();
      const scale = Math.min(width / W, height / H);
      const fits = Math.abs(s.stage.width - W * scale) <= 1 && Math.abs(s.stage.height - H * scale) <= 1;
      check(`${width}x${height}: the window fills the viewport at its proportions`, fits,
            JSON.stringify(s.stage));
      check(`${width}x${height}: centred`,
            Math.abs(s.stage.left * 2 + s.stage.width - width) <= 2 &&
            Math.abs(s.stage.top * 2 + s.stage.height - height) <= 2);
      check(`${width}x${height}: Qt draws at the device's own pixels`,
            Math.abs(s.canvasWidth - s.stage.width * s.ratio) <= 1 &&
            Math.abs(s.canvasHeight - s.stage.height * s.ratio) <= 1,
            `${s.canvasWidth}x${s.canvasHeight} for ${s.stage.width}x${s.stage.height}`);
      const {task, right} = await drill.pair();
      const taskColour = await drill.colour(cellCentre(task));
      const answerColour = await drill.colour(cellCentre(right));
      const blank = (await drill.board()).find((c) => c.name === "пусто");
      check(`${width}x${height}: a blank cell is white where the layout puts it`,
            same(await drill.colour(cellCentre(blank)), [255, 255, 255]));
      check(`${width}x${height}: task and answer cells are coloured where the layout puts them`,
            !same(taskColour, [255, 255, 255]) && !same(answerColour, [255, 255, 255]) &&
            !same(taskColour, answerColour), `${taskColour} ${answerColour}`);
      check(`${width}x${height}: the page's background is the window's white`,
            (await drill.page.evaluate(() => getComputedStyle(document.body).backgroundColor)) ===
            "rgb(255, 255, 255)");
    }
  },

  async pair_and_miss(drill) {
    const {task, right, wrong} = await drill.pair();
    const taskColour = await drill.colour(cellCentre(task));
    const answerColour = await drill.colour(cellCentre(right));
    await drill.click(cellCentre(task));
    await drill.click(cellCentre(wrong));
    check("a wrong answer turns red", await waitFor("red", async () =>
      isRed(await drill.colour(cellCentre(wrong))), 5000).catch(() => false));
    check("the miss is counted", await drill.namesInclude("ошибки: 1"));
    await drill.click(cellCentre(right));
    check("a right pair swaps colours", await waitFor("the swap", async () =>
      same(await drill.colour(cellCentre(task)), answerColour) &&
      same(await drill.colour(cellCentre(right)), taskColour), 5000).catch(() => false));
    check("the pair is counted", await drill.namesInclude("выполнено: 1"));
    const names = (await drill.board()).filter((c) => c.name === "решено");
    check("the pair loses its texts", names.length === 2);
  },

  async taps(drill, base) {
    await drill.page.setViewport({width: 900, height: 600, deviceScaleFactor: 2, hasTouch: true,
                                  isMobile: true});
    await drill.open(base);
    const s = await drill.state();
    check("at ratio 2 Qt draws at the device's own pixels",
          Math.abs(s.canvasWidth - s.stage.width * 2) <= 1, `${s.canvasWidth} for ${s.stage.width}`);
    // A tap is a click: «?» lays the help over the board.
    const covered = cellCentre({row: 1, column: 1});
    await drill.tap(centre(places.help));
    check("a tap on «?» opens the help", await waitFor("the help", async () =>
      same(await drill.colour(covered), [255, 255, 255]), 5000).catch(() => false));
    await drill.tap(centre(places.close));
    check("a tap on «закрыть» closes it", await waitFor("no help", async () =>
      !same(await drill.colour(covered), [255, 255, 255]), 5000).catch(() => false));
    // A pupil's quick taps, each well within the double-click time of the one before: an answer
    // with no task chosen (a miss), a task, its answer; then another task and its answer.
    const first = await drill.pair(0);
    const second = await drill.pair(1);
    for (const cell of [first.wrong, first.task, first.right, second.task, second.right]) {
      await drill.tap(cellCentre(cell));
      await sleep(60);
    }
    check("quick taps: a task chosen by a tap, then its answer, make a pair each time",
          await drill.namesInclude("выполнено: 2"), JSON.stringify((await drill.state()).names
              .filter((n) => /: \d/.test(n.name)).map((n) => n.name)));
    check("the answer tapped first was a miss", await drill.namesInclude("ошибки: 1"));
    // A double tap and a long press on a blank cell: no zoom, nothing scrolls.
    const blank = cellCentre((await drill.board()).find((c) => c.name === "пусто"));
    await drill.tap(blank);
    await sleep(60);
    await drill.tap(blank);
    const held = await drill.onPage(blank);
    await drill.page.touchscreen.touchStart(held.x, held.y);
    await drill.page.touchscreen.touchMove(held.x + 40, held.y + 60);
    await sleep(900);
    await drill.page.touchscreen.touchEnd();
    await sleep(300);
    const after = await drill.state();
    check("no zoom and no scrolling", after.zoom === 1 && after.scrollX === 0 &&
          after.scrollY === 0 && Math.abs(after.stage.width - s.stage.width) < 0.5,
          `zoom ${after.zoom}, scroll ${after.scrollX},${after.scrollY}`);
    const css = await drill.page.evaluate(() => {
      const style = getComputedStyle(document.body);
      return [style.touchAction, style.userSelect];
    });
    check("no panning or zoom by touch, no selection", css[0] === "none" && css[1] === "none",
          css.join(" "));
    const menu = await drill.page.evaluate(() => !document.body.dispatchEvent(
        new MouseEvent("contextmenu", {bubbles: true, cancelable: true})));
    check("no long-press menu", menu);
  },

  async help_panel(drill) {
    const covered = cellCentre({row: 1, column: 1});
    const before = await drill.colour(covered);
    await drill.click(centre(places.help));
    check("«?» lays the help over the board", await waitFor("the help", async () =>
      same(await drill.colour(covered), [255, 255, 255]) &&
      (await drill.state()).names.some((n) => n.name === "закрыть"), 5000).catch(() => false));
    await drill.click(centre(places.close));
    check("«закрыть» takes it away", await waitFor("no help", async () =>
      same(await drill.colour(covered), before) &&
      !(await drill.state()).names.some((n) => n.name === "закрыть"), 5000).catch(() => false));
  },

  async exit_and_start_again(drill) {
    const {task, right} = await drill.pair();
    await drill.click(cellCentre(task));
    await drill.click(cellCentre(right));
    await drill.namesInclude("выполнено: 1");
    await drill.click(centre(places.exit));
    const ended = await waitFor("the end screen", async () => (await drill.state()).ended, 5000)
        .catch(() => false);
    const s = await drill.state();
    check("«выход» ends the lesson on the end screen", ended && !s.stageShown &&
          s.endedText.includes("Занятие окончено") && s.endedText.includes("Начать заново"),
          s.endedText);
    await drill.page.click("#start-again");
    await drill.ready();
    const again = await drill.state();
    check("«Начать заново» brings a fresh board", !again.ended &&
          again.names.some((n) => n.name === "выполнено: 0") &&
          !(await drill.board()).some((c) => c.name === "решено"));
    check("without reloading the page",
          (await drill.page.evaluate(() => performance.getEntriesByType("navigation").length)) === 1 &&
          (await drill.page.evaluate(() => window.kvadreliMark)) === "kept");
  },

  async keyboard(drill, base, server, fresh) {
    // The whole drill by keyboard, as on the desktop: «?» has the focus at start, the board is
    // one Tab stop between «?» and «Повторить», the arrows move among its cells, Space presses.
    const d = await fresh(`${base}?mode=keyboard`);
    const board = await d.board();
    check("mode=keyboard: «?» has the focus at start", await d.becomes(() => d.ringOn(places.help)));
    await d.page.keyboard.press("Tab");
    check("Tab from «?» goes onto the board, its first cell",
          await d.becomes(async () => (await d.ringOn(cellRect(0, 0))) &&
                                      !(await d.ringOn(places.help))));
    await d.page.keyboard.press("ArrowRight");
    check("an arrow moves along the board",
          await d.becomes(async () => (await d.ringOn(cellRect(0, 1))) &&
                                      !(await d.ringOn(cellRect(0, 0)))));
    await d.page.keyboard.press("Tab");
    check("Tab from the board goes on to «Повторить»",
          await d.becomes(async () => (await d.ringOn(places.repeat)) &&
                                      !(await d.ringOn(cellRect(0, 1)))));
    await d.page.keyboard.down("Shift");
    await d.page.keyboard.press("Tab");
    await d.page.keyboard.up("Shift");
    check("Shift+Tab comes back to the cell the board was left on",
          await d.becomes(() => d.ringOn(cellRect(0, 1))));
    // The task there, then its answer, reached by the arrows, each pressed with Space.
    const task = board.find((c) => c.row === 0 && c.column === 1);
    const {right} = await d.pairFor(task);
    await d.page.keyboard.press("Space");
    for (let row = 0; row < right.row; row++)
      await d.page.keyboard.press("ArrowDown");
    for (let column = 1; column < right.column; column++)
      await d.page.keyboard.press("ArrowRight");
    check("the arrows reach the task's answer",
          await d.becomes(() => d.ringOn(cellRect(right.row, right.column))));
    await d.page.keyboard.press("Space");
    check("Space on a task and on its answer makes the pair", await d.namesInclude("выполнено: 1"));
    // Without the mode the keyboard reaches the buttons only.
    const plain = await fresh(base);
    let reached = false;
    for (let i = 0; i < 6 && !reached; i++) {
      await plain.page.keyboard.press("Tab");
      await sleep(200);
      for (const cell of board)
        reached ||= await plain.ringOn(cellRect(cell.row, cell.column));
    }
    check("without mode=keyboard, Tab never reaches the board", !reached);
  },

  async modes(drill, base, server, fresh) {
    const lit = async (d) => {
      const cells = await d.board();
      const rings = await d.ringsOn(cells.map((c) => cellRect(c.row, c.column)));
      return cells.filter((c, i) => rings[i]);
    };
    const litOne = async (d) => {
      const cells = await lit(d);
      return cells.length === 1 ? cells[0] : null;
    };
    const name = (cell) => (cell ? `${cell.row},${cell.column}` : "none");

    // One switch at a slow pace from the address (three seconds a target, the first twice that;
    // without it 1.5 s):
    // the highlight moves by itself, on the page's own timer, and a press chooses what is lit.
    const one = await fresh(`${base}?mode=switch&switch=3`);
    const first = await waitFor("the first target lit", () => litOne(one), 10000).catch(() => null);
    check("mode=switch: the scan starts on the first task", first?.row === 0 && first?.column === 0,
          name(first));
    const moved = await waitFor("the highlight moving by itself", async () => {
      const now = await litOne(one);
      return now && name(now) !== name(first) ? now : null;
    }, 20000).catch(() => null);
    check("the highlight moves on by itself, to the next task", moved?.row === 0 &&
          moved?.column === 1, name(moved));
    // Just moved, it stays three seconds: the press lands on what is lit now.
    await one.page.keyboard.press("Space");
    const chosen = await one.becomes(() => one.chosenMarkOn(cellRect(moved.row, moved.column)));
    check("a press chooses the task that is lit", chosen);
    // The task's answer comes round among its candidates; pressed when lit, the pair is made.
    const {right} = await one.pairFor(moved);
    const reached = await waitFor("the task's answer lit", async () => {
      const now = await litOne(one);
      return now && name(now) === name(right);
    }, 40000).catch(() => false);
    if (reached)
      await one.page.keyboard.press("Space");
    check("the scan reaches the task's answer, and a press there makes the pair",
          reached && await one.namesInclude("выполнено: 1"));
    // The pace: from one move to the next, a target stays lit three seconds, well apart from the
    // pace without the address's (1.5 s) and from a stalled scan.
    const moveFrom = (from) => waitFor("the next move", async () => {
      const now = await litOne(one);
      return now && name(now) !== name(from) ? now : null;
    }, 15000).catch(() => null);
    const next = await moveFrom(await litOne(one));
    const nextAt = Date.now();
    const after = await moveFrom(next);
    const stayed = Date.now() - nextAt;
    check("a target stays lit as long as the address asks (3 s)",
          next !== null && after !== null && stayed > 2250 && stayed < 9000, `${stayed} ms`);

    // Two switches: Space moves the highlight, nothing moves by itself.
    const two = await fresh(`${base}?mode=two-switches`);
    const start = await waitFor("the first target lit", () => litOne(two), 10000).catch(() => null);
    await sleep(3000);
    check("mode=two-switches: nothing moves by itself", name(await litOne(two)) === name(start),
          name(start));
    await two.page.keyboard.press("Space");
    check("mode=two-switches: Space moves the highlight", await waitFor("the move", async () =>
      name(await litOne(two)) !== name(start), 5000).catch(() => false));
  },

  async refused_mode(drill, base) {
    for (const [query, part] of [["?mode=switch&switch=99", "switch=99"],
                                 ["?mode=flying", "mode=flying"],
                                 ["?switch-ignore=1", "switch-ignore=1"],
                                 ["?tasks=new&level=4", "level=4"]]) {
      await drill.page.goto(`${base}${query}`);
      const s = await waitFor("the refusal", async () => {
        const now = await drill.state();
        return now.refused ? now : null;
      }, 20000).catch(() => null);
      check(`${query}: refused in the page, in Russian, naming ${part}`, s !== null &&
            s.refusal.includes(`«${part}»`) && s.refusal.includes("В адресе страницы неверно") &&
            s.refusal.includes("от 0,5 до 20") && s.refusal.includes("?tasks=new") &&
            !s.stageShown, s?.refusal ?? "no refusal");
    }
  },

  async new_tasks(drill, base, server, fresh) {
    // Fresh tasks from the address: a level and a variant, the same board in every pupil's tab,
    // other than the built-in one, played by the quotients worked out from the tasks' texts.
    const texts = async (d) => (await d.board()).filter((c) => c.name.includes(" : "))
        .map((c) => c.name).join(" | ");
    const builtIn = await texts(drill);
    const address = `${base}?tasks=new&level=1&variant=7`;
    const one = await fresh(address);
    const other = await fresh(address);
    const dealt = await texts(one);
    check("tasks=new&variant=7: the same tasks in two tabs", dealt === await texts(other), dealt);
    check("other than the built-in ones", dealt !== builtIn, dealt);
    check("level=1: each divided by a whole number from 2 to 9",
          (await one.board()).filter((c) => c.name.includes(" : "))
              .every((c) => /^[0-9]+(,[0-9]+)? : [2-9]$/.test(c.name)), dealt);
    const {task, right} = await one.pair();
    check("its answer is there", right !== undefined, task.name);
    await one.click(cellCentre(task));
    await one.click(cellCentre(right));
    check("a dealt pair is played as the built-in ones", await one.namesInclude("выполнено: 1"));
    await one.click(centre(places.repeat));
    check("«Повторить» deals the variant's next set",
          await one.becomes(async () => (await texts(one)) !== dealt &&
                                        (await one.namesInclude("выполнено: 0"))), await texts(one));
  },

  async accessibility(drill) {
    const cdp = await drill.page.createCDPSession();
    const tree = async () => (await cdp.send("Accessibility.getFullAXTree")).nodes
        .filter((n) => !n.ignored)
        .map((n) => ({role: n.role?.value, name: n.name?.value ?? ""}));
    const has = (nodes, role, name) => nodes.some((n) => n.role === role && n.name === name);
    const {task, right, wrong} = await drill.pair();
    let nodes = await tree();
    check("the cells are buttons named as on the desktop",
          has(nodes, "button", task.name) && has(nodes, "button", right.name) &&
          nodes.some((n) => n.name === "пусто"));
    check("the buttons are there by their captions", ["?", "Повторить", "выход"].every(
        (name) => has(nodes, "button", name)));
    check("the counters read with their numbers", nodes.some((n) => n.name === "выполнено: 0") &&
          nodes.some((n) => n.name === "ошибки: 0"));
    check("no hidden button to find first", !nodes.some((n) => /Screen Reader/.test(n.name)));
    check("the live region is there", nodes.some((n) => n.role === "status"));
    // Pressed as a screen reader presses them: the copy's own buttons.
    const press = (cell) => drill.page.evaluate((name) => [...document.querySelectorAll(
        "#copy button")].find((b) => b.textContent === name).click(), cell.name);
    await press(task);
    await press(wrong);
    check("a miss is spoken in the live region", await waitFor("the miss spoken", async () =>
      (await drill.state()).spoken === "неверно. ошибки: 1", 5000).catch(() => false),
          (await drill.state()).spoken);
    nodes = await tree();
    check("the missed cell's name changes", has(nodes, "button", `${wrong.name} — неверно`));
    await press(right);
    check("a match is spoken in the live region", await waitFor("the match spoken", async () =>
      (await drill.state()).spoken === "верно. выполнено: 1", 5000).catch(() => false),
          (await drill.state()).spoken);
    nodes = await tree();
    check("the matched cells are named решено",
          nodes.filter((n) => n.role === "button" && n.name === "решено").length === 2 &&
          !has(nodes, "button", task.name));
    check("the counter's name follows", nodes.some((n) => n.name === "выполнено: 1"));
    const live = (await cdp.send("Accessibility.getFullAXTree")).nodes.find(
        (n) => n.role?.value === "status");
    const liveProps = Object.fromEntries((live?.properties ?? []).map((p) => [p.name, p.value.value]));
    check("the live region speaks at once", liveProps.live === "assertive", JSON.stringify(liveProps));
  },

  async offline(drill, base, server) {
    await drill.page.evaluate(() => navigator.serviceWorker.ready);
    await waitFor("the site kept", () => drill.page.evaluate(async () => {
      const names = await caches.keys();
      if (names.length === 0)
        return false;
      const store = await caches.open(names[0]);
      return (await store.keys()).some((r) => r.url.endsWith("kvadreli.wasm"));
    }), 20000);
    await new Promise((resolve) => server.close(resolve));
    server.closeAllConnections?.();
    await drill.page.reload();
    await drill.ready();
    const {task, right} = await drill.pair();
    await drill.click(cellCentre(task));
    await drill.click(cellCentre(right));
    check("reloaded with the server gone, the drill plays", await drill.namesInclude("выполнено: 1"));
  },
};

async function main() {
  const site = path.resolve(args.site);
  const server = await serve(site);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launch(args.browser);
  const timer = setTimeout(() => {
    console.log("FAILED: the check took more than 150 s");
    removeProfiles();
    process.exit(1);
  }, 150000);
  try {
    const page = await browser.newPage();
    page.on("pageerror", (error) => console.log(`page error: ${error.message}`));
    await page.setViewport({width: 1200, height: 700, deviceScaleFactor: 1});
    const drill = new Drill(page);
    await drill.open(base);
    await page.evaluate(() => { window.kvadreliMark = "kept"; });
    // A new tab with the drill at an address.
    const fresh = async (url) => {
      const other = new Drill(await browser.newPage());
      await other.page.bringToFront();
      await other.page.setViewport({width: 1200, height: 700, deviceScaleFactor: 1});
      await other.open(url);
      return other;
    };
    await checks[args.check](drill, base, server, fresh);
  } catch (error) {
    console.log(`FAILED: ${error.stack ?? error}`);
    failures++;
  } finally {
    clearTimeout(timer);
    await browser.close().catch(() => {});
    removeProfiles();
    server.close();
  }
  console.log(failures === 0 ? "all checks passed" : `${failures} checks failed`);
  process.exit(failures === 0 ? 0 : 1);
}

main();
