// The page as a window: start-up state, cells, schemes, Copy, Save As, the
// About box, the error box's keys and Exit.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { pathToFileURL } from "node:url";
import { test } from "node:test";
import { Cells_Word, kPage, Launch, Native_Raw, Native_Reports, Page_Session, Report_Of, Start_Server, Type_Word }
  from "./page_fixture.mjs";

const session = Page_Session();

const Open = (options) => session.open(undefined, options);
const Focused_Id = page => page.evaluate(() => document.activeElement.id);
const Cell_Colours = page => page.$$eval("[id^=Bit_Label_]", cells =>
  Object.fromEntries(cells.map(cell => [Number(cell.id.slice(10)), getComputedStyle(cell).backgroundColor])));

test("start-up: zero word on gray cells, report focused, cells named, nothing fetched", async () => {
  const page = await Open();
  assert.equal(await page.title(), "Dr. Orsk's Program to Vantrel");
  assert.equal(await Report_Of(page), Native_Reports([0]).reports[0]);
  assert.equal(await Focused_Id(page), "Memo1");
  const cells = await page.$$eval("#Panel_Top > *", list => list.map(cell => [cell.id, cell.textContent, cell.title]));
  assert.equal(cells.length, 32);
  cells.forEach(([id, text, hint], i) => {
    assert.equal(id, `Bit_Label_${31 - i}`);
    assert.equal(text, "0");
    assert.equal(hint, `Bit ${31 - i}`);
  });
  assert.equal(await page.getByRole("switch", { name: "Bit 31", exact: true }).getAttribute("id"), "Bit_Label_31");
  assert.ok(Object.values(await Cell_Colours(page)).every(colour => colour === "rgb(128, 128, 128)"));
  // The swatch of the zero word: black with white text, captioned "Color".
  const swatch = await page.$eval("#Panel_Colors", element => [element.textContent, getComputedStyle(element).backgroundColor, getComputedStyle(element).color]);
  assert.deepEqual(swatch, ["Color", "rgb(0, 0, 0)", "rgb(255, 255, 255)"]);
  const tool_buttons = await page.$$eval("#Panel_Tools button", list => list.map(button => [button.id, button.textContent, button.title]));
  assert.deepEqual(tool_buttons.slice(8, 10), [
    ["SpeedButton_Float_Times10", "\u00D710.0", "Modify Floating Point Value by \u00D710.0"],
    ["SpeedButton_Float_Divide10", "\u00F710.0", "Modify Floating Point Value by \u00F710.0"]]);
  assert.deepEqual(page.problems, []);
});

// The policy names the page's own scripts by hash: they run (the page gets
// ready), and a script put in later is refused and reported.
test("only the page's own scripts run: an injected inline script is refused and reported", async () => {
  const page = await Open();
  const policy = await page.$eval('meta[http-equiv="Content-Security-Policy"]', meta => meta.content);
  const scripts = /script-src ([^;]*)/.exec(policy)[1];
  assert.doesNotMatch(scripts, /unsafe-inline/);
  assert.match(scripts, /^('sha256-[A-Za-z0-9+/]{43}=' )+'wasm-unsafe-eval'$/);
  const outcome = await page.evaluate(() => new Promise(resolve => {
    document.addEventListener("securitypolicyviolation",
      event => resolve({ directive: event.effectiveDirective, ran: window.injected === 1 }), { once: true });
    const script = document.createElement("script");
    script.textContent = "window.injected = 1;";
    document.body.append(script);
  }));
  assert.deepEqual(outcome, { directive: "script-src-elem", ran: false });
  assert.deepEqual(page.problems, []);
});

// The page's scripts keep their state to themselves: the one global the page
// adds to a blank page's is the module's factory, which its own script defines.
test("the page adds no global but the module's factory", async () => {
  const page = await Open();
  const added = await page.evaluate(() => {
    const blank = document.createElement("iframe");
    document.body.append(blank);
    const own = new Set(Object.getOwnPropertyNames(blank.contentWindow));
    blank.remove();
    return Object.getOwnPropertyNames(window).filter(name => !own.has(name));
  });
  assert.deepEqual(added, ["Vantrel_Module"]);
  assert.deepEqual(page.problems, []);
});

test("the page works opened from disk", async () => {
  const page = await session.open(pathToFileURL(kPage).href);
  await page.keyboard.press("Shift+Alt+KeyP");
  assert.equal(await Report_Of(page), Native_Reports([0x40490FDB]).reports[0]);
  assert.deepEqual(page.problems, []);
});

test("the decimal separator follows the browser's language", async () => {
  const page = await Open({ locale: "de-DE" });
  await page.keyboard.press("Shift+Alt+KeyP");
  assert.equal(await Report_Of(page), Native_Reports([0x40490FDB], "", ",").reports[0]);
  assert.match(await Report_Of(page), /^Single Precision -+ \+3,14159274101257$/m);
});

test("a click on a cell flips its bit; Space on a focused cell too; the report keeps the focus", async () => {
  const page = await Open();
  await page.click("#Bit_Label_31");
  await page.click("#Bit_Label_0");
  assert.equal(await Cells_Word(page), 0x80000001);
  assert.equal(await Report_Of(page), Native_Reports([0x80000001]).reports[0]);
  assert.equal(await Focused_Id(page), "Memo1");
  assert.equal(await page.getAttribute("#Bit_Label_31", "aria-checked"), "true");
  await page.focus("#Bit_Label_4");
  await page.keyboard.press("Space");
  await page.keyboard.press("ArrowUp");  // still a shortcut: integer + 1
  assert.equal(await Cells_Word(page), 0x80000012);
});

test("each colouring scheme tints the cells by bit number and leaves the report and its selection", async () => {
  const page = await Open();
  await Type_Word(page, 0x12345678);
  await page.$eval("#Memo1", memo => memo.setSelectionRange(3, 9));
  const report = await Report_Of(page);
  const gray = "rgb(128, 128, 128)", aqua = "rgb(0, 255, 255)";
  const schemes = [
    ["ColorasFloatingPoint1", n => (n >= 23 && n <= 30 ? gray : aqua)],
    ["ColorasBytes1", n => (n & 8 ? gray : aqua)],
    ["ColorasHexadecimal1", n => (n & 4 ? gray : aqua)],
    ["ColorasIRGB1", n => ["rgb(0, 0, 255)", "rgb(0, 255, 0)", "rgb(255, 0, 0)", gray][n >> 3]],
    ["ColorasInteger1", () => gray],
  ];
  for (const [item, colour] of schemes) {
    await page.click("#Options1");
    await page.click("#" + item);
    const colours = await Cell_Colours(page);
    for (let n = 0; n < 32; ++n) assert.equal(colours[n], colour(n), `${item}, bit ${n}`);
    const checked = await page.$$eval("#Options1 ~ * [role=menuitemcheckbox], [role=menuitemcheckbox]", items =>
      items.filter(checkbox => checkbox.getAttribute("aria-checked") === "true").map(checkbox => checkbox.id));
    assert.deepEqual(checked, [item]);
    assert.equal(await Report_Of(page), report);
    assert.deepEqual(await page.$eval("#Memo1", memo => [memo.selectionStart, memo.selectionEnd]), [3, 9]);
  }
  // Through the mnemonics, and the tints outlive a change of the word.
  await page.keyboard.press("Alt+KeyO");
  await page.keyboard.press("KeyA");
  await page.keyboard.press("ArrowUp");
  assert.equal((await Cell_Colours(page))[16], "rgb(255, 0, 0)");
});

test("Copy puts the report with CR LF on the clipboard, or only the selection", async () => {
  const page = await Open({ permissions: ["clipboard-read", "clipboard-write"] });
  await Type_Word(page, 0x3F800000);
  const clipboard = () => page.evaluate(() => navigator.clipboard.readText());
  await page.keyboard.press("Control+KeyC");
  assert.equal(await clipboard(), (Native_Reports([0x3F800000]).reports[0] + "\n").replace(/\n/g, "\r\n"));
  await page.$eval("#Memo1", memo => memo.setSelectionRange(25, 66));
  await page.click("#Edit1");
  await page.click("#Copy1");
  assert.equal(await clipboard(), "00111111100000000000000000000000\r\nUnsigned");
  assert.deepEqual(await page.$eval("#Memo1", memo => [memo.selectionStart, memo.selectionEnd]), [25, 66]);
  assert.equal(await Focused_Id(page), "Memo1");
});

test("Save As downloads the saved file's bytes under the typed name, .txt added", async () => {
  const page = await Open();
  await Type_Word(page, 0x41200000);
  await page.keyboard.press("Control+KeyS");
  assert.equal(await page.locator("#SaveDialog1_Caption").textContent(), "Save Results to File...");
  assert.equal(await Focused_Id(page), "SaveDialog1_Name");
  await page.keyboard.type("report");
  const [download] = await Promise.all([page.waitForEvent("download"), page.keyboard.press("Enter")]);
  assert.equal(download.suggestedFilename(), "report.txt");
  const bytes = readFileSync(await download.path());
  assert.deepEqual(bytes, Native_Raw(0x41200000));
  assert.equal(bytes.subarray(-2).toString("latin1"), "\r\n");
  assert.ok(bytes.includes(0xD7));  // the × of the Binary Scientific line, one byte
  // The name is kept for the run; Cancel and Esc download nothing.
  await page.click("#File1");
  await page.click("#SaveAs1");
  assert.equal(await page.inputValue("#SaveDialog1_Name"), "report.txt");
  await page.click("#SaveDialog1_Cancel");
  await page.keyboard.press("Control+KeyS");
  await page.keyboard.press("Escape");
  assert.equal(await page.$eval("#SaveDialog1", dialog => dialog.open), false);
  assert.equal(await Focused_Id(page), "Memo1");
});

test("the About box: F1, help text, Esc and shortcuts inert, Enter on OK closes it", async () => {
  const page = await Open();
  await page.keyboard.press("F1");
  const about = page.locator("#Form_About");
  assert.ok(await about.evaluate(dialog => dialog.open));
  assert.equal(await page.locator("#Form_About_Caption").textContent(), "About Dr. Orsk's Vantrel V1.0");
  assert.equal(await Focused_Id(page), "BitBtn1");
  const help = await page.inputValue("#Form_About_Memo1");
  assert.match(help, /^This program shows one 32-bit word/);
  assert.match(help, /Alt\+F4/);  // which key stands in where the browser owns one
  const report = await Report_Of(page);
  await page.keyboard.press("Escape");
  await page.keyboard.press("Digit7");
  await page.keyboard.press("ArrowUp");
  await page.click("#SpeedButton_Float_Pi", { force: true }).catch(() => {});
  assert.ok(await about.evaluate(dialog => dialog.open));
  assert.equal(await Report_Of(page), report);
  await page.keyboard.press("Enter");
  assert.equal(await about.evaluate(dialog => dialog.open), false);
  // Help, About through the menu's mnemonics opens it again.
  await page.keyboard.press("Alt+KeyH");
  await page.keyboard.press("KeyA");
  assert.ok(await about.evaluate(dialog => dialog.open));
  await page.click("#BitBtn1");
  assert.equal(await Focused_Id(page), "Memo1");
});

test("the error box: a failing command from the keyboard; Esc closes it, the word stays", async () => {
  const page = await Open();
  await Type_Word(page, 0xBF800000);  // -1.0
  await page.keyboard.press("Shift+Alt+KeyQ");
  assert.ok(await page.$eval("#Error_Box", dialog => dialog.open));
  assert.equal(await page.locator("#Error_Box_Text").textContent(),
    "ERROR\n\nCannot compute square root in Floating Point\nNumber was probably negative, Infinite or NaN\n\nCurrent value not changed.");
  await page.keyboard.press("ArrowUp");
  await page.keyboard.press("Escape");
  assert.equal(await page.$eval("#Error_Box", dialog => dialog.open), false);
  assert.equal(await Report_Of(page), Native_Reports([0xBF800000]).reports[0]);
});

test("File, Exit ends the program", async () => {
  const page = await Open();
  await page.keyboard.press("F2");
  await page.keyboard.press("Alt+KeyF");
  await page.keyboard.press("KeyX");
  assert.ok(await page.isHidden("#Form_Main_Vantrel"));
  assert.ok(await page.isVisible("#Ended"));
  assert.ok(await page.isHidden("#Details_Window"));
});

// The drop-down menus are built after the window's first frame; a menu opened
// before that frame builds them then, with the state of that moment.
test("a menu opened before the first frame is built then, with the scheme and Undo of the moment", async () => {
  const { server, url } = await Start_Server();
  const browser = await Launch();
  try {
    const page = await browser.newPage();
    // No frame comes: the menus wait for one.
    await page.addInitScript(() => { window.requestAnimationFrame = () => 0; });
    await page.goto(url + "#v1;w=3F800000;scheme=irgb");
    await page.waitForFunction(() => document.getElementById("Memo1").value.includes("3F800000"));
    assert.equal(await page.locator("#ColorasIRGB1").count(), 0);
    await page.keyboard.press("Alt+KeyO");
    assert.equal(await page.getAttribute("#ColorasIRGB1", "aria-checked"), "true");
    assert.equal(await page.getAttribute("#ColorasInteger1", "aria-checked"), "false");
    await page.keyboard.press("Escape");
    await page.keyboard.press("Alt+KeyE");
    assert.equal(await page.getAttribute("#Undo1", "aria-disabled"), "true");
    await page.keyboard.press("Escape");
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("Alt+KeyE");
    assert.equal(await page.getAttribute("#Undo1", "aria-disabled"), null);
    assert.equal(await page.evaluate(() => document.documentElement.dataset.ready), undefined);
  } finally {
    await browser.close();
    server.close();
  }
});

// The window of the zero word is shown before the module is compiled; keys
// pressed then are held and act, in order, once the window works. The
// module is held here by holding the inflating of its wasm.
test("before its module is there the page shows the zero word's window, and keys pressed then act in order", async () => {
  const { server, url } = await Start_Server();
  const browser = await Launch();
  try {
    const page = await browser.newPage();
    await page.addInitScript(() => {
      const released = new Promise(resolve => { window.release_module = resolve; });
      const Native = window.DecompressionStream;
      window.DecompressionStream = function (format) {
        const inner = new Native(format);
        const gate = new TransformStream({ async transform(chunk, out) { await released; out.enqueue(chunk); } });
        return { writable: inner.writable, readable: inner.readable.pipeThrough(gate) };
      };
    });
    await page.goto(url);
    await page.waitForFunction(() => performance.getEntriesByName("vantrel-report-shown").length > 0);
    assert.equal(await Report_Of(page), Native_Reports([0]).reports[0]);
    assert.equal(await Focused_Id(page), "Memo1");
    const swatch = await page.$eval("#Panel_Colors", element => [getComputedStyle(element).backgroundColor, getComputedStyle(element).color]);
    assert.deepEqual(swatch, ["rgb(0, 0, 0)", "rgb(255, 255, 255)"]);
    assert.equal(await page.locator("#Panel_Tools button").count(), 24);
    assert.deepEqual(await page.$$eval("#MainMenu1 > button", list => list.map(button => button.textContent)),
                     ["File", "Edit", "Actions", "Options", "Help"]);
    assert.equal(await page.evaluate(() => document.documentElement.dataset.ready), undefined);

    // Float + 1.0, then integer + 1 twice: in another order the word would differ.
    for (const key of ["PageUp", "ArrowUp", "ArrowUp"]) await page.keyboard.press(key);
    assert.equal(await Cells_Word(page), 0);
    await page.evaluate(() => window.release_module());
    await page.waitForSelector("html[data-ready]");
    assert.equal(await Cells_Word(page), 0x3F800002);
    assert.equal(await Report_Of(page), Native_Reports([0x3F800002]).reports[0]);
    // Each held key was a step of its own.
    await page.keyboard.press("Control+KeyZ");
    assert.equal(await Cells_Word(page), 0x3F800001);
  } finally {
    await browser.close();
    server.close();
  }
});
