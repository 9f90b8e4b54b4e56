// The keys a desktop browser keeps for itself (Ctrl+E focuses its search bar,
// Ctrl+S saves the page, F1 opens its help), sent as real X key presses to a
// headed Chromium: the page must take each one for its own command, and the
// keys typed next must reach the page. Run by browser_keys_e2e.sh in a
// private X server with a window manager.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { after, before, test } from "node:test";
import { chromium } from "playwright-core";
import { kChromium, Start_Server } from "./page_fixture.mjs";

const Sleep = ms => new Promise(resolve => setTimeout(resolve, ms));
const Keys = (...keys) => execFileSync("xdotool", ["key", "--clearmodifiers", ...keys]);
const Type = text => execFileSync("xdotool", ["type", "--delay", "20", text]);

let browser, served, page;
before(async () => {
  served = await Start_Server();
  browser = await chromium.launch({ executablePath: kChromium, headless: false, args: ["--no-sandbox"] });
  page = await browser.newPage();
  await page.goto(served.url);
  await page.waitForSelector("html[data-ready]");
  // The one browser window of this X server takes the keyboard.
  let window = "";
  for (let tries = 0; !window && tries < 100; ++tries) {
    try {
      window = execFileSync("xdotool", ["search", "--onlyvisible", "--class", "chromium"]).toString().trim().split("\n").at(-1);
    } catch {
      await Sleep(100);
    }
  }
  execFileSync("xdotool", ["windowactivate", "--sync", window]);
  // A new tab leaves the keyboard in the address bar: give it to the page, as a click into it does.
  await page.bringToFront();
  await page.waitForFunction(() => document.activeElement.id === "Memo1");
});
after(async () => {
  await browser?.close();
  served?.server.close();
});

const Until = (check, ...args) => page.waitForFunction(check, args, { timeout: 15000 });

test("Ctrl+E, Ctrl+S, F1 and F2 from the X keyboard are the page's", async () => {
  Keys("ctrl+e");
  await Until(() => document.activeElement.id === "Value_Box");
  Type("0.5");
  Keys("Return");
  await Until(() => /^Hexadecimal -+ 3F000000$/m.test(document.getElementById("Memo1").value));

  Keys("ctrl+s");
  await Until(() => document.activeElement.id === "SaveDialog1_Name");
  Type("kept");
  await Until(() => document.getElementById("SaveDialog1_Name").value === "kept");
  Keys("Escape");
  await Until(() => !document.getElementById("SaveDialog1").open);

  Keys("F1");
  await Until(() => document.activeElement.id === "BitBtn1");
  Keys("Return");
  await Until(() => !document.getElementById("Form_About").open);

  Keys("F2");
  await Until(() => document.activeElement.id === "Details_Lines");
  Keys("Escape");
  await Until(() => !document.getElementById("Details_Window").open && document.activeElement.id === "Memo1");
  assert.equal(browser.contexts()[0].pages().length, 1, "the browser opened a page of its own");
});
