// The browser page's figures, in Debian's headless Chromium:
//   page load: navigation start to the zero word's report shown (median of 60 loads),
//              beside the same figure for a minimal page (a title and a line of text),
//              the two loaded in turn; and navigation start to the window working
//              (its module compiled: keys act at once from then on)
//   command:   a key press (keydown) to the repainted report (median of 1,000 commands)
//   size:      vantrel.html in bytes
// Usage: node bench/web/page_bench.mjs build/release/web/vantrel.html
// (playwright-core comes from tests/web: run npm ci there first).
import { mkdtempSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { createRequire } from "node:module";
import { pathToFileURL } from "node:url";

const require = createRequire(new URL("../../tests/web/package.json", import.meta.url));
const { chromium } = require("playwright-core");

const kPage = process.argv[2];
const kLoads = 60;
const kCommands = 1000;
const kGoals = { load_ms: 300, command_ms: 16, size_bytes: 500 * 1024 };

const Median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const Print = (name, value, goal, unit) =>
  console.log(`${name.padEnd(34)} ${value.toFixed(unit === "bytes" ? 0 : 2).padStart(10)} ${unit}   goal ${goal} ${unit}   ratio ${(value / goal).toFixed(2)}`);

const browser = await chromium.launch({ executablePath: process.env.VANTREL_CHROMIUM || "/usr/bin/chromium" });
const url = pathToFileURL(kPage).href;

// Page load: each load in a fresh context, so nothing is cached between
// loads; the page's and the minimal page's loads take turns, so that a
// change in the machine's load falls on both.
// -> the start time of each mark, once the last one is there
async function Load_Times(page_url, marks) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(page_url);
  await page.waitForFunction(name => performance.getEntriesByName(name).length > 0, marks[marks.length - 1]);
  const times = await page.evaluate(names => names.map(name => performance.getEntriesByName(name)[0].startTime), marks);
  await context.close();
  return times;
}
const scratch = mkdtempSync(join(tmpdir(), "vantrel-bench-"));
writeFileSync(join(scratch, "minimal.html"), "<!DOCTYPE html><title>Minimal</title><p>A line of text.</p>" +
  "<script>requestAnimationFrame(() => setTimeout(() => performance.mark('shown')))</script>");
const minimal_url = pathToFileURL(join(scratch, "minimal.html")).href;
const loads = [];
const ready_loads = [];
const minimal_loads = [];
for (let i = 0; i < kLoads; ++i) {
  const [shown, ready] = await Load_Times(url, ["vantrel-report-shown", "vantrel-ready"]);
  loads.push(shown);
  ready_loads.push(ready);
  minimal_loads.push((await Load_Times(minimal_url, ["shown"]))[0]);
}
rmSync(scratch, { recursive: true });

// Commands: real key events; each is timed from the event's time stamp to
// the task after the next animation frame, when the new report has been painted.
const page = await browser.newPage();
await page.goto(url);
await page.waitForSelector("html[data-ready]");
await page.evaluate(() => {
  window.bench_times = [];
  window.addEventListener("keydown", event => {
    if (!event.isTrusted) return;  // the page's own key events below are no input
    const start = event.timeStamp;
    requestAnimationFrame(() => setTimeout(() => window.bench_times.push(performance.now() - start)));
  }, true);
});
const keys = ["ArrowUp", "PageUp", "ArrowLeft", "Digit7", "Shift+Alt+KeyP", "ArrowRight", "PageDown", "Alt+KeyQ"];
for (let i = 0; i < kCommands; ++i) {
  await page.keyboard.press(keys[i % keys.length]);
  await page.waitForFunction(count => window.bench_times.length >= count, i + 1, { polling: "raf" });
}
const command_times = await page.evaluate(() => window.bench_times);
// The same keys without input or paint: key events made in the page, through
// its key handling, the module and the update of the window.
const work_ms = await page.evaluate(({ count, presses }) => {
  const events = presses.map(press => {
    const parts = press.split("+");
    const code = parts.pop();
    const key = /^Key[A-Z]$/.test(code) ? code.slice(3) : /^Digit[0-9]$/.test(code) ? code.slice(5) : code;
    return { key, code, shiftKey: parts.includes("Shift"), altKey: parts.includes("Alt"), bubbles: true, cancelable: true };
  });
  const memo = document.getElementById("Memo1");
  const start = performance.now();
  for (let i = 0; i < count; ++i) {
    memo.dispatchEvent(new KeyboardEvent("keydown", events[i % events.length]));
    void memo.offsetHeight;  // the layout of the new report
  }
  return (performance.now() - start) / count;
}, { count: kCommands, presses: keys });
await browser.close();

Print("page load to report shown (median)", Median(loads), kGoals.load_ms, "ms");
console.log(`${"  (a minimal page, median)".padEnd(34)} ${Median(minimal_loads).toFixed(2).padStart(10)} ms` +
  `   ratio ${(Median(loads) / Median(minimal_loads)).toFixed(2)} (goal under 2)`);
console.log(`${"  (page load to window working)".padEnd(34)} ${Median(ready_loads).toFixed(2).padStart(10)} ms` +
  `   ratio ${(Median(ready_loads) / Median(minimal_loads)).toFixed(2)}`);
Print("key to repainted report (median)", Median(command_times), kGoals.command_ms, "ms");
console.log(`${"  (command and layout alone, mean)".padEnd(34)} ${work_ms.toFixed(2).padStart(10)} ms`);
Print("vantrel.html", statSync(kPage).size, kGoals.size_bytes, "bytes");
