// Links in the page: it opens on its address's fragment (the same report as
// vantrel-report --link), follows a changed fragment, keeps the fragment up to
// date without new history entries, Edit > Copy Link and Open Link..., and
// the classroom views: embed, zoom (fit at projector sizes, nothing clipped)
// and print.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdirSync } from "node:fs";
import { test } from "node:test";
import { Cells_Word, Page_Session, Report_Of, kReport_Tool } from "./page_fixture.mjs";

const session = Page_Session();
// Where the screenshots of the views are left to be looked at.
const kShots = process.env.VANTREL_SHOTS || "/tmp/vantrel_link_shots";

// vantrel-report --json --link LINK: {report (its lines), link} of the link's
// word, and `refused`, the messages it gave on standard error for bad values.
function Native_Link(link) {
  const result = spawnSync(kReport_Tool, ["--separator", ".", "--json", "--link", link], { encoding: "utf8" });
  const refused = result.stderr.split("vantrel-report: ").filter(Boolean)
    .map(line => line.replace(/^argument \d+: link: /, "").trim());
  return { ...JSON.parse(result.stdout), refused };
}

async function Open_Link(link, options = {}) {
  const probe = await session.open();
  const url = probe.url().split("#")[0] + link;
  await probe.context().close();
  return session.open(url, options);
}

const Checked_Scheme = page => page.evaluate(() =>
  [...document.querySelectorAll(".menu-item[aria-checked=true]")].map(item => item.id).join(","));
const Open_Panels = page => page.evaluate(() =>
  ["Details_Window", "Steps_Window"].filter(id => document.getElementById(id).open).join(","));
const Message = page => page.evaluate(() => {
  const line = document.getElementById("Link_Message");
  return line.hidden ? "" : line.textContent;
});

// link, scheme item checked, panels open, a visible message expected
const kLinks = [
  ["#v1;w=3DCCCCCD", "ColorasInteger1", "", false],
  ["#v1;value=0.1;scheme=float;show=details,steps", "ColorasFloatingPoint1", "Details_Window,Steps_Window", false],
  ["#v1;w=40490FDB;scheme=irgb;show=steps;lab=add=0.2", "ColorasIRGB1", "Steps_Window", false],
  ["#v1;value='A';scheme=hex", "ColorasHexadecimal1", "", false],
  ["#v1;w=7F800001;scheme=bytes;show=details", "ColorasBytes1", "Details_Window", false],
  // Bad values: a short message, and the rest applies.
  ["#v1;w=XYZ;scheme=bytes", "ColorasBytes1", "", true],
  ["#v1;value=pink;show=details", "ColorasInteger1", "Details_Window", true],
  ["#v1;w=3F800000;scheme=pink;zoom=99", "ColorasInteger1", "", true],
  // A newer link: unknown keys and views are skipped.
  ["#v1;w=3F800000;colour=teal;show=details,graph;newkey;scheme=float", "ColorasFloatingPoint1", "Details_Window", false],
  ["#v1;w=C0490FDB;value=-3.5", "ColorasInteger1", "", false],
  ["#", "ColorasInteger1", "", false],
];

test("a table of links opens the same reports as vantrel-report --link, bad and newer links too", async () => {
  for (const [link, scheme, panels, message] of kLinks) {
    const page = await Open_Link(link);
    const native = Native_Link(link);
    assert.equal(await Report_Of(page), native.report.join("\n"), link);
    assert.equal(await Checked_Scheme(page), scheme, link);
    assert.equal(await Open_Panels(page), panels, link);
    const shown = await Message(page);
    assert.equal(shown !== "", message, link + ": " + shown);
    // The page says what the tool says, once, under the window.
    for (const refused of [...new Set(native.refused)]) assert.ok(shown.includes(refused), `${link}: ${shown} / ${refused}`);
    assert.equal(await page.$eval("#Link_Message", line => line.getBoundingClientRect().height > 0), message, link);
    assert.equal(await page.evaluate(() => history.length), 2, link);  // about:blank, then the page
    assert.deepEqual(page.problems, [], link);
    // Opening is the start: nothing to undo.
    assert.equal(await page.$eval("#Undo1", item => item.getAttribute("aria-disabled")), "true", link);
    await page.context().close();
  }
});

test("a link's lab opens on its operation and operands, not applied", async () => {
  const page = await Open_Link("#v1;w=3E99999A;lab=add=0.6");
  assert.ok(await page.locator("#Lab_Dialog").evaluate(dialog => dialog.open));
  assert.equal(await page.locator("#Operation_Box").inputValue(), "0");
  assert.equal(await page.locator("#Y_Box").inputValue(), "0.6");
  assert.match(await page.locator("#Lab_Preview").textContent(), /^Exact result: 0\.900000035762786865234375$/m);
  assert.equal(await Cells_Word(page), 0x3E99999A);
  await page.keyboard.press("Escape");
  assert.equal(await Cells_Word(page), 0x3E99999A);
  const fused = await Open_Link("#v1;w=3F800000;lab=fma=2:-2.5");
  assert.equal(await fused.locator("#Operation_Box").inputValue(), "4");
  assert.equal(await fused.locator("#Z_Box").inputValue(), "-2.5");
  await fused.keyboard.press("Enter");
  assert.equal(await Cells_Word(fused), 0xBF000000);  // OK applies it: 1 * 2 - 2.5
});

test("the fragment follows the word, the scheme and the views, with no new history entry", async () => {
  const page = await session.open();
  const entries = await page.evaluate(() => history.length);
  assert.equal(await page.evaluate(() => location.hash), "");  // the plain address stays plain
  const hash = () => page.evaluate(() => location.hash);
  await page.keyboard.press("Control+KeyE");
  await page.keyboard.type("0.1");
  await page.keyboard.press("Enter");
  assert.equal(await hash(), "#v1;value=0.1");
  await page.click("#Bit_Label_0");
  assert.equal(await hash(), "#v1;w=3DCCCCCC");
  assert.equal(Native_Link(await hash()).link.split("#")[1], (await hash()).slice(1));
  await page.keyboard.press("Alt+KeyO");
  await page.keyboard.press("KeyO");  // Color as Floating Point
  assert.equal(await hash(), "#v1;w=3DCCCCCC;scheme=float");
  await page.keyboard.press("F2");
  await page.keyboard.press("F3");
  assert.equal(await hash(), "#v1;w=3DCCCCCC;scheme=float;show=details,steps");
  await page.keyboard.press("Escape");
  assert.equal(await hash(), "#v1;w=3DCCCCCC;scheme=float;show=details");
  await page.keyboard.press("Control+KeyZ");
  assert.equal(await hash(), "#v1;value=0.1;scheme=float;show=details");
  assert.equal(await page.evaluate(() => history.length), entries);

  // A link opened in the same tab: one step, which Undo takes back.
  await page.evaluate(() => { location.hash = "#v1;w=3F800000;scheme=irgb"; });
  await page.waitForFunction(() => document.getElementById("Bit_Label_23").textContent === "1");
  assert.equal(await Cells_Word(page), 0x3F800000);
  assert.equal(await Checked_Scheme(page), "ColorasIRGB1");
  assert.equal(await Open_Panels(page), "");
  await page.keyboard.press("Control+KeyZ");
  assert.equal(await Cells_Word(page), 0x3DCCCCCD);
  assert.deepEqual(page.problems, []);
});

test("Edit > Copy Link gives the page's address with the fragment; Open Link... takes a link, a fragment or a value", async () => {
  const page = await session.open(undefined, { permissions: ["clipboard-read", "clipboard-write"] });
  const base = page.url().split("#")[0];
  const entries = await page.evaluate(() => history.length);
  const clipboard = () => page.evaluate(() => navigator.clipboard.readText());
  const Choose = async key => {
    await page.keyboard.press("Alt+KeyE");
    await page.keyboard.press(key);
  };
  assert.equal(await page.$eval("#CopyLink1", item => item.textContent.includes("Copy Link")), true);
  assert.equal(await page.$eval("#CopyLink1 u", mark => mark.textContent), "L");
  assert.equal(await page.$eval("#CopyLink1", item => item.hasAttribute("aria-keyshortcuts")), false);

  await Choose("KeyP");
  assert.equal(await page.locator("#Open_Link_Dialog_Caption").textContent(), "Open Link");
  await page.keyboard.type("https://elsewhere.example/v.html#v1;w=40490FDB;show=details");
  await page.keyboard.press("Enter");
  assert.equal(await Cells_Word(page), 0x40490FDB);
  assert.equal(await Open_Panels(page), "Details_Window");
  await Choose("KeyL");
  assert.equal(await clipboard(), base + "#v1;w=40490FDB;show=details");

  for (const [typed, word] of [["v1;w=3F800000", 0x3F800000], ["0.1", 0x3DCCCCCD], ["0x2A", 0x2A]]) {
    await Choose("KeyP");
    await page.keyboard.type(typed);
    await page.keyboard.press("Enter");
    assert.equal(await Cells_Word(page), word, typed);
  }
  // Nothing of it read: the failure box says why, the word stays.
  await Choose("KeyP");
  await page.keyboard.type("pink");
  await page.keyboard.press("Enter");
  assert.match(await page.locator("#Error_Box_Text").textContent(), /^ERROR\n\nCannot open this value or link:\n/);
  await page.keyboard.press("Enter");
  assert.equal(await Cells_Word(page), 0x2A);
  // Cancel changes nothing.
  await Choose("KeyP");
  await page.keyboard.type("#v1;w=1");
  await page.keyboard.press("Escape");
  assert.equal(await Cells_Word(page), 0x2A);
  assert.equal(await page.evaluate(() => history.length), entries);
  assert.deepEqual(page.problems, []);
});

// The boxes of the window's parts, in the browser window's pixels.
const Boxes = page => page.evaluate(() => Object.fromEntries(
  ["Form_Main_Vantrel", "Panel_Top", "Panel_Tools", "Memo1", "Bit_Label_0", "Bit_Label_31"].map(id => {
    const box = document.getElementById(id).getBoundingClientRect();
    return [id, { left: box.left, top: box.top, right: box.right, bottom: box.bottom, width: box.width }];
  })));

test("zoom=fit fills 1280 x 720 and 1920 x 1080 with nothing clipped, fonts drawn at the size", async () => {
  mkdirSync(kShots, { recursive: true });
  const plain = await session.open(undefined, { viewport: { width: 1280, height: 720 } });
  const plain_boxes = await Boxes(plain);
  for (const [width, height, least] of [[1280, 720, 1.5], [1920, 1080, 2.3]]) {
    const page = await Open_Link("#v1;w=40490FDB;scheme=float;zoom=fit;show=details", { viewport: { width, height } });
    const boxes = await Boxes(page);
    // The details panel too, placed at the scale.
    const details = await page.$eval("#Details_Window", panel => panel.getBoundingClientRect().toJSON());
    assert.ok(details.top >= boxes.Panel_Tools.bottom - 1 && details.bottom <= height + 0.5 && details.height > 100,
              `${width}x${height}: details ${JSON.stringify(details)}`);
    const factor = boxes.Form_Main_Vantrel.width / plain_boxes.Form_Main_Vantrel.width;
    assert.ok(factor >= least, `${width}x${height}: ${factor}`);
    for (const [id, box] of Object.entries(boxes)) {
      assert.ok(box.left >= 0 && box.top >= 0 && box.right <= width + 0.5 && box.bottom <= height + 0.5,
                `${width}x${height}: ${id} ${JSON.stringify(box)}`);
    }
    // Crisp: the digits are laid out at the larger size, not a scaled picture.
    const font = await page.$eval("#Bit_Label_0", cell => parseFloat(getComputedStyle(cell).fontSize));
    assert.ok(font * factor > 40 * 1.5, `font ${font}`);
    // The report's widest line still fits whole.
    assert.equal(await page.$eval("#Memo1", memo => memo.scrollWidth <= memo.clientWidth), true);
    await page.screenshot({ path: `${kShots}/zoom_fit_${width}x${height}.png` });
    // A menu opens under its entry at the scale.
    await page.keyboard.press("Alt+KeyE");
    const [entry, menu] = await page.evaluate(() => [
      document.querySelector("#MainMenu1 [aria-expanded=true]").getBoundingClientRect().toJSON(),
      document.querySelector(".menu:not([hidden])").getBoundingClientRect().toJSON()]);
    assert.ok(Math.abs(menu.left - entry.left) < 4 && Math.abs(menu.top - entry.bottom) < 4, JSON.stringify([entry, menu]));
    await page.screenshot({ path: `${kShots}/zoom_fit_menu_${width}x${height}.png` });
    assert.deepEqual(page.problems, []);
    await page.context().close();
  }
  // A bad value's message stays in view when the window fills it.
  const bad = await Open_Link("#v1;w=XYZ;zoom=fit", { viewport: { width: 1280, height: 720 } });
  const message = await bad.$eval("#Link_Message", line => ({ ...line.getBoundingClientRect().toJSON(), shown: !line.hidden }));
  assert.ok(message.shown && message.height > 0 && message.top >= 0 && message.bottom <= 720.5, JSON.stringify(message));
  await bad.context().close();
  const twice = await Open_Link("#v1;w=3F800000;zoom=2", { viewport: { width: 1920, height: 1080 } });
  const boxes = await Boxes(twice);
  assert.ok(Math.abs(boxes.Form_Main_Vantrel.width / plain_boxes.Form_Main_Vantrel.width - 2) < 0.02);
});

test("embed shows the window alone, as wide as its iframe, menus kept", async () => {
  const page = await Open_Link("#v1;w=3F800000;embed", { viewport: { width: 900, height: 500 } });
  assert.equal(await page.$eval("#Form_Main_Vantrel_Caption", bar => getComputedStyle(bar).display), "none");
  assert.equal(await page.$eval("html", root => getComputedStyle(root).backgroundColor), "rgba(0, 0, 0, 0)");
  const box = await page.$eval("#Form_Main_Vantrel", form => form.getBoundingClientRect().toJSON());
  assert.equal(box.left, 0);
  assert.equal(box.top, 0);
  await page.keyboard.press("Alt+KeyE");
  assert.equal(await page.locator(".menu:not([hidden])").count(), 1);
  await page.keyboard.press("Escape");
  // In an iframe of the window's width, nothing needs scrolling sideways.
  const host = await page.context().newPage();
  await host.setViewportSize({ width: 1000, height: 600 });
  await host.setContent(`<iframe id="Embedded" src="${page.url()}" style="width: ${Math.ceil(box.width)}px; ` +
                        'height: 460px; border: 1px solid #000"></iframe>');
  const frame = await (await host.waitForSelector("#Embedded")).contentFrame();
  await frame.waitForSelector("html[data-ready]");
  assert.equal(await frame.evaluate(() => document.documentElement.scrollWidth <= innerWidth), true);
  await page.screenshot({ path: `${kShots}/embed.png` });
  await host.screenshot({ path: `${kShots}/embed_iframe.png` });
});

test("printing keeps the bit row's tints and the whole report", async () => {
  const page = await Open_Link("#v1;w=40490FDB;scheme=irgb");
  await page.emulateMedia({ media: "print" });
  const printed = await page.evaluate(() => ({
    bits: getComputedStyle(document.getElementById("Panel_Top")).display,
    adjust: getComputedStyle(document.getElementById("Bit_Label_0")).printColorAdjust,
    tints: new Set([...document.querySelectorAll(".bit")].map(cell => getComputedStyle(cell).backgroundColor)).size,
    report: document.getElementById("Print_Report").textContent,
    memo: getComputedStyle(document.getElementById("Memo1")).display,
  }));
  assert.notEqual(printed.bits, "none");
  assert.equal(printed.adjust, "exact");
  assert.ok(printed.tints > 1);
  assert.equal(printed.report, await Report_Of(page));
  assert.equal(printed.memo, "none");
  await page.screenshot({ path: `${kShots}/print.png`, fullPage: true });
  const pdf = await page.pdf({ format: "A4", printBackground: false, path: `${kShots}/print.pdf` });
  assert.ok(pdf.length > 1000 && pdf.subarray(0, 5).toString() === "%PDF-");
});
