// The real page in headless Chromium (Debian's /usr/bin/chromium), served by a
// small static server, and the native vantrel-report to compare it with.
//   VANTREL_PAGE    path of the built vantrel.html
//   VANTREL_REPORT  path of the native vantrel-report
import { spawnSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { createServer } from "node:http";
import { after } from "node:test";
import { chromium } from "playwright-core";

export const kPage = process.env.VANTREL_PAGE;
export const kReport_Tool = process.env.VANTREL_REPORT;
export const kChromium = process.env.VANTREL_CHROMIUM || "/usr/bin/chromium";

// Serves the one page; everything else is 404, as the page needs nothing else.
export async function Start_Server() {
  const server = createServer((request, response) => {
    if (request.url !== "/vantrel.html") {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": "text/html; charset=utf-8" });
    response.end(readFileSync(kPage));
  });
  await new Promise(resolve => server.listen(0, "127.0.0.1", resolve));
  return { server, url: `http://127.0.0.1:${server.address().port}/vantrel.html` };
}

// `scroll_bars`: shown, as in a browser a user starts (playwright hides them by default).
export async function Launch({ scroll_bars = false } = {}) {
  return chromium.launch({ executablePath: kChromium, args: ["--no-sandbox"],
                           ...(scroll_bars ? { ignoreDefaultArgs: ["--hide-scrollbars"] } : {}) });
}

// One browser and one server for a test file, started by its first page and
// closed after its tests; `launch_options` as Launch takes them. `open(url?, options?)` opens a fresh page, by
// default the served one. (Started lazily: a file's own `before` hooks may
// run alongside this module's.)
export function Page_Session(launch_options = {}) {
  let started = null;
  const Start = () =>
    (started ??= (async () => ({ served: await Start_Server(), browser: await Launch(launch_options) }))());
  after(async () => {
    if (!started) return;
    const { served, browser } = await started;
    await browser.close();
    served.server.close();
  });
  return {
    async open(url = undefined, options = {}) {
      const { served, browser } = await Start();
      return Open_Page(browser, url ?? served.url, options);
    },
  };
}

// A fresh page, ready: the module is loaded and the zero word's report shown.
// Any script error or network request fails the test that reads `page.problems`.
export async function Open_Page(browser, url, options = {}) {
  const context = await browser.newContext({ acceptDownloads: true, ...options });
  const page = await context.newPage();
  page.problems = [];
  page.on("pageerror", error => page.problems.push(error.message));
  page.on("request", request => {
    if (request.url() !== url.split("#")[0] && !request.url().startsWith("blob:") && !request.url().startsWith("data:")) {
      page.problems.push("request " + request.url());
    }
  });
  await page.goto(url);
  await page.waitForSelector("html[data-ready]");
  return page;
}

export async function Report_Of(page) {
  return page.inputValue("#Memo1");
}

// Alt+0, then the word's unsigned decimal digits, as a user types it.
export async function Set_Word(page, word) {
  await page.keyboard.press("Alt+Digit0");
  if (word !== 0) await page.keyboard.type(String(word >>> 0));
}

// The same keys sent straight through the browser's input pipeline without
// waiting for each one in turn: Alt down, 0, Alt up, then one key per digit.
export async function Type_Word(page, word) {
  page.cdp ??= await page.context().newCDPSession(page);
  const events = [];
  const key = (type, name, code, modifiers, text) => {
    const virtual = name === "Alt" ? 18 : name.charCodeAt(0);
    events.push({ type, key: name, code, modifiers, windowsVirtualKeyCode: virtual, nativeVirtualKeyCode: virtual,
                  ...(text ? { text, unmodifiedText: text } : {}) });
  };
  key("rawKeyDown", "Alt", "AltLeft", 1);
  key("rawKeyDown", "0", "Digit0", 1);
  key("keyUp", "0", "Digit0", 1);
  key("keyUp", "Alt", "AltLeft", 0);
  if (word !== 0) {
    for (const digit of String(word >>> 0)) {
      key("keyDown", digit, "Digit" + digit, 0, digit);
      key("keyUp", digit, "Digit" + digit, 0);
    }
  }
  await Promise.all(events.map(event => page.cdp.send("Input.dispatchKeyEvent", event)));
}

export async function Cells_Word(page) {
  const bits = await page.$$eval("[id^=Bit_Label_]", cells =>
    cells.map(cell => [Number(cell.id.slice(10)), cell.textContent]));
  let word = 0;
  for (const [n, text] of bits) if (text === "1") word |= 1 << n;
  return word >>> 0;
}

export function Hex(word) {
  return (word >>> 0).toString(16).toUpperCase().padStart(8, "0");
}

// vantrel-report on each word: UTF-8 reports without their empty separator line.
export function Native_Reports(words, apply = "", separator = ".") {
  const args = ["--separator", separator];
  if (apply) args.push("--apply", apply);
  const result = spawnSync(kReport_Tool, args, { input: words.map(Hex).join("\n") + "\n", encoding: "utf8" });
  return { reports: result.stdout.split("\n\n").slice(0, words.length), status: result.status, stderr: result.stderr };
}

// vantrel-report --apply name on each word: {report, error}, the error being
// the error box's text where the command failed and "" where it did not.
export function Native_Apply(words, name) {
  const { reports, stderr } = Native_Reports(words, name);
  const errors = new Map();
  for (const failure of stderr.split(/^vantrel-report: /m).slice(1)) {
    const [heading, ...text] = failure.split("\n");
    errors.set(Number(/^line (\d+):/.exec(heading)[1]) - 1, text.join("\n").trim());
  }
  return reports.map((report, i) => ({ report, error: errors.get(i) || "" }));
}

export function Native_Raw(word) {
  return spawnSync(kReport_Tool, ["--separator", ".", "--raw", Hex(word)]).stdout;
}

// A deterministic spread of words: every class of single and integer edge, then pseudo-random ones.
export function Spread_Words(count) {
  const words = [0, 1, 9, 10, 99, 0x7F, 0x80, 0xFF, 0x100, 0x7FFFFFFF, 0x80000000, 0x80000001, 0xFFFFFFFF,
    0x3F800000, 0xBF800000, 0x40490FDB, 0x402DF854, 0x3FCF1BBD, 0x3DCCCCCD, 0x41200000, 0x00000001,
    0x007FFFFF, 0x00800000, 0x80000001, 0x807FFFFF, 0x7F7FFFFF, 0xFF7FFFFF, 0x7F800000, 0xFF800000,
    0x7FC00000, 0xFFC00000, 0x7FA00000, 0x7F800001, 0xFFFFFFFF, 0x00FFFFFF, 0x20202020, 0x7E7F8081,
    0x0D0A0900, 0x9D8F8D81, 0x1F1B7FA0, 0x4B7FFFFF, 0x4B800000, 0x4F000000, 0x5F800000, 0x33800000,
    0x34000000, 0x2EDBE6FF, 0x501502F9, 0x49742400, 0x4CBEBC20];
  let state = 0x9E3779B9;
  while (words.length < count) {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    // Mix exponents evenly: the high 9 bits from a second draw.
    const high = (Math.imul(state ^ (state >>> 15), 2246822519) >>> 0) & 0xFF800000;
    words.push(((state & 0x007FFFFF) | high) >>> 0);
  }
  return words.map(word => word >>> 0);
}
