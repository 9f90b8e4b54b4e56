// The page as a screen reader gets it, read from Chromium's own accessibility
// tree (the DevTools protocol): the cells' field descriptions, the swatch's
// colour, the report's description, the menus' names and owners, F10, the
// word told after each change, and File, Exit without the browser's key.
import assert from "node:assert/strict";
import { test } from "node:test";
import { Native_Reports, Page_Session, Report_Of, Type_Word } from "./page_fixture.mjs";

const session = Page_Session();
const Open = options => session.open(undefined, options);

// Chromium's accessibility node of the element `selector` finds: {role, name, description}.
async function Ax(page, selector) {
  page.ax ??= await page.context().newCDPSession(page);
  const { root } = await page.ax.send("DOM.getDocument", { depth: 0 });
  const { nodeId } = await page.ax.send("DOM.querySelector", { nodeId: root.nodeId, selector });
  assert.ok(nodeId, `no element ${selector}`);
  const { nodes } = await page.ax.send("Accessibility.getPartialAXTree", { nodeId, fetchRelatives: false });
  const node = nodes.find(candidate => !candidate.ignored) ?? nodes[0];
  return { role: node.role?.value, name: node.name?.value ?? "", description: node.description?.value ?? "",
           id: node.nodeId, parent: node.parentId, children: node.childIds ?? [] };
}

const Announced = page => page.$eval("#Word_Announcement", region => region.textContent);

test("every change of the word is told in a polite live region, briefly, and the report stays the report", async () => {
  const page = await Open();
  const region = await page.$eval("#Word_Announcement", element =>
    [element.getAttribute("role"), element.getAttribute("aria-live"), element.textContent]);
  assert.deepEqual(region, ["status", "polite", ""], "nothing is told at start");
  const steps = [
    ["a command key", () => page.keyboard.press("Shift+Alt+KeyP"), "40490FDB, +3.14159274101257"],
    ["a click", () => page.click("#Bit_Label_31"), "C0490FDB, -3.14159274101257"],
    ["a tool button", () => page.click("#SpeedButton_Float_Tenth"), "3DCCCCCD, +0.100000001490116"],
    ["digits", () => Type_Word(page, 10), "0000000A, +1.40129846432482E-44 (DeNormal)"],
  ];
  for (const [what, act, told] of steps) {
    await act();
    assert.equal(await Announced(page), told, what);
  }
  assert.equal(await Report_Of(page), Native_Reports([10]).reports[0]);
});

test("the report says how to read it; cells name their field, the swatch its colour", async () => {
  const page = await Open();
  const report = await Ax(page, "#Memo1");
  assert.equal(report.name, "Report");
  assert.match(report.description, /change the word/);
  assert.match(report.description, /line by line/);
  for (const [n, field] of [[31, "sign"], [30, "exponent"], [23, "exponent"], [22, "fraction"], [0, "fraction"]]) {
    const cell = await Ax(page, `#Bit_Label_${n}`);
    assert.deepEqual([cell.name, cell.description], [`Bit ${n}`, field]);
  }
  assert.equal((await Ax(page, "#Panel_Colors")).description, "#000000");
  await page.keyboard.press("Shift+Alt+KeyP");
  assert.equal((await Ax(page, "#Panel_Colors")).description, "#490FDB");
});

test("menu items are named by their captions alone; popups are named and owned by their entries", async () => {
  const page = await Open();
  // Each menu as the user opens it: [keys or clicks, {item: name}].
  const menus = [
    [() => page.keyboard.press("Alt+KeyE"), "Edit1", { Copy1: "Copy" }],
    [() => page.keyboard.press("Alt+KeyO"), "Options1", { ColorasIRGB1: "Color as IRGB" }],
    [() => page.keyboard.press("Alt+KeyA"), "Actions1", { FloatingPoint1: "Floating-Point", SetToZero: "Set to Zero" }],
    [() => page.click("#FloatingPoint1"), "FloatingPoint1", { SetTo_1_0: "Set to 1.0", Add_1_0: "Add 1.0" }],
  ];
  for (const [open, owner, items] of menus) {
    await open();
    for (const [id, name] of Object.entries(items)) assert.equal((await Ax(page, "#" + id)).name, name, id);
    const popup_id = await page.getAttribute("#" + owner, "aria-owns");
    assert.ok(popup_id, `${owner} owns its popup`);
    const [popup, entry] = [await Ax(page, "#" + popup_id), await Ax(page, "#" + owner)];
    assert.equal(popup.role, "menu");
    assert.equal(popup.name, entry.name, `${owner}'s popup is named by its entry`);
    assert.ok(entry.children.includes(popup.id), `${owner}'s popup is its child in the tree`);
    if (owner !== "Actions1") await page.keyboard.press("Escape");
  }
  assert.equal(await page.getAttribute("#SetTo_1_0", "aria-keyshortcuts"), "Shift+Alt+1");
});

test("F10 takes the keyboard to the menu bar; File, Exit shows no key the browser keeps", async () => {
  const page = await Open();
  await page.keyboard.press("F10");
  assert.equal(await page.getAttribute("#File1", "aria-expanded"), "true");
  assert.equal(await page.evaluate(() => document.activeElement.id), "SaveAs1");
  await page.keyboard.press("ArrowDown");
  assert.equal(await page.evaluate(() => document.activeElement.id), "Exit1");
  assert.equal(await page.$eval("#Exit1 .shortcut", keys => keys.textContent), "");
  assert.equal(await page.getAttribute("#Exit1", "aria-keyshortcuts"), null);
  await page.keyboard.press("Escape");
  assert.equal(await page.evaluate(() => document.activeElement.id), "Memo1");
});
