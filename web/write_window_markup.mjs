// Prints the main window's markup for the model in the JSON file MODEL_JSON,
// as a JSON object that make_page.cmake puts into the page:
//   node write_window_markup.mjs MODEL_JSON -> {"caption":"...","cells":"<span ...","tool_bar":...,"menu_bar":...}
import { readFileSync } from "node:fs";
import { Window_Markup } from "./page/window_markup.js";

const model = JSON.parse(readFileSync(process.argv[2], "utf8"));
process.stdout.write(JSON.stringify(Window_Markup(model)) + "\n");
