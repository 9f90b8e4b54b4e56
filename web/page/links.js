// Links: the page opens the state its address's fragment carries (the word or
// a typed value, the colouring scheme, the open views, embed and zoom),
// follows a change of the fragment, and keeps the fragment up to date as the
// word, the scheme and the open views change, replacing the history entry
// (no new entry per click, no request); an open Practice panel's run is in
// it too. Edit, Copy Link and Open Link... The
// link's spelling is the module's alone (model/link_codec.h).
import { Caption_Nodes } from "./captions.js";
import { Module_Text, With_C_String } from "./c_string.js";
import { Set_Scheme } from "./window.js";

// The page's address without its fragment.
function Page_Base() {
  return location.href.split("#")[0];
}

// `page`: the page's state (module, model, scheme, memo); `update_all()` shows
// the word, `update_history()` the Undo and Redo items; the handles of the
// modal boxes, of Details (`explore`), of Steps, of the lab, of Practice and of
// the clipboard.
// Returns {open_start(), keep_address(), copy_link(), show_open_link()}.
export function Build_Links(page, {update_all, update_history, dialogs, explore, steps, lab, practice, clipboard}) {
  const module = page.module;
  const details_panel = document.getElementById("Details_Window");
  const steps_panel = document.getElementById("Steps_Window");
  const practice_panel = document.getElementById("Practice_Window");
  const message = document.getElementById("Link_Message");
  // The address is kept from the start's link on, and not while a link is
  // being opened.
  let opening = true;
  let start_fragment = "";  // the link of the start's state, before the address's link

  const Current_Link = base =>
    With_C_String(module, page.scheme, scheme => With_C_String(module, base, base_text =>
      Module_Text(module, module._vantrel_link(base_text, scheme, details_panel.open ? 1 : 0,
                                               steps_panel.open ? 1 : 0, practice_panel.open ? 1 : 0))));

  // The fragment as the state now is; the plain address stays plain until the
  // state is other than the start's.
  const Keep_Address = () => {
    if (opening || page.ended) return;
    const fragment = Current_Link("");
    if (fragment === location.hash) return;
    if (location.hash === "" && fragment === start_fragment) return;
    history.replaceState(history.state, "", fragment);
  };

  // With zoom=fit the window fills the browser window, its proportions kept:
  // the largest factor (in hundredths) at which it fits whole.
  const Fit_Zoom = () => {
    const root = document.documentElement;
    if (!root.classList.contains("zoom-fit")) return;
    root.style.setProperty("--zoom", "1");
    const box = document.getElementById("Form_Main_Vantrel").getBoundingClientRect();
    const factor = Math.floor(100 * Math.min(innerWidth / box.width, innerHeight / box.height)) / 100;
    root.style.setProperty("--zoom", String(Math.max(factor, 0.5)));
    // The open panels placed again at the new scale.
    explore.refresh_details();
    steps.refresh();
    practice.place();
  };
  window.addEventListener("resize", Fit_Zoom);

  // The classroom views: embed shows the window alone, zoom scales it.
  const Apply_Views = opened => {
    const root = document.documentElement;
    root.classList.toggle("embed", opened.embed);
    root.classList.toggle("zoom-fit", opened.zoom_fit);
    root.style.setProperty("--zoom", opened.zoom_fit ? "1" : String(opened.zoom_percent / 100));
    Fit_Zoom();
  };

  const Show_Message = text => {
    message.textContent = text;
    message.hidden = text === "";
  };

  // Opens `text` (a link; with `value_or_link` also a typed value), at the
  // start (`as_step` false) or as one step; returns the module's failure text.
  const Open = (text, as_step, value_or_link) => {
    const opened = JSON.parse(With_C_String(module, text, (pointer, length) =>
      Module_Text(module, module._vantrel_open_link(pointer, length, as_step ? 1 : 0, value_or_link ? 1 : 0))));
    if (!opened.read_any) return opened.failure;
    opening = true;
    try {
      Set_Scheme(page, opened.scheme);
      Apply_Views(opened);
      update_all();
      update_history();
      if (opened.details) explore.show_details();
      else explore.close_details();
      if (opened.steps) steps.show();
      else steps.close();
      page.memo.focus();
      // Practice takes the focus to its answer box, as Help, Practice... does.
      if (opened.practice !== null) practice.show(opened.practice);
      else practice.close();
      // The lab last: a modal box, opened on the link's operation, not applied
      // (not over the error box of a link opened with a bad value).
      if (opened.lab !== null && !dialogs.is_open() && !(as_step && opened.failure)) {
        lab.show({operation: opened.lab_operation, y: opened.lab_y, z: opened.lab_z});
      }
    } finally {
      opening = false;
    }
    Keep_Address();
    return opened.failure;
  };

  // A bad value of the address's link: a short line under the window.
  const Open_Fragment = as_step => {
    const failure = Open(location.hash, as_step, false);
    Show_Message(failure.replace(/^ERROR\n\n/, "").replace(/\n+/g, " ").trim());
  };

  const open_box = document.getElementById("Open_Link_Dialog");
  const open_text = document.getElementById("Open_Link_Text");
  document.getElementById("Open_Link_Dialog_Caption").textContent = page.model.open_link_caption;
  document.getElementById("Open_Link_Prompt").append(...Caption_Nodes(page.model.open_link_prompt));
  open_box.querySelector("form").addEventListener("submit", event => {
    event.preventDefault();
    dialogs.close(open_box);
    if (event.submitter && event.submitter.id === "Open_Link_Cancel") return;
    const failure = Open(open_text.value.trim(), true, true);
    Show_Message("");
    if (failure) dialogs.show_error(failure);
  });
  open_box.addEventListener("cancel", event => {
    event.preventDefault();
    dialogs.close(open_box);
  });

  const observer = new MutationObserver(Keep_Address);
  for (const panel of [details_panel, steps_panel, practice_panel]) observer.observe(panel, {attributes: true, attributeFilter: ["open"]});
  window.addEventListener("hashchange", () => {
    if (location.hash !== Current_Link("")) Open_Fragment(true);
  });

  return {
    open_start() {
      start_fragment = Current_Link("");
      opening = false;
      if (location.hash !== "") Open_Fragment(false);
    },
    keep_address: Keep_Address,
    copy_link: () => clipboard.copy_text(Current_Link(Page_Base())),
    show_open_link() {
      open_text.value = "";
      dialogs.show(open_box, open_text);
    },
  };
}
