// Where a panel beside the window (Details, Steps) goes: where it hides the
// least of the window. Below it when it fits in the view, else over the lower
// part of the report, never over the bits or the tool bar, its scrolling part
// shortened so that its buttons stay in view.

// The page's scale (zoom in the link): boxes are measured in the browser
// window's pixels, and placed in the page's own.
export function Page_Zoom() {
  return parseFloat(getComputedStyle(document.documentElement).zoom) || 1;
}

// `page`: the page's state (memo); `panel`: the open dialog element;
// `scroller`: the part of it that may be shortened.
export function Place_Panel(page, panel, scroller) {
  if (!panel.open) return;
  const window_box = document.getElementById("Form_Main_Vantrel").getBoundingClientRect();
  const zoom = Page_Zoom();
  // The root's client size is the browser window's, zoomed or not.
  const view_width = document.documentElement.clientWidth;
  const view_height = document.documentElement.clientHeight;
  const gap = 8 * zoom;
  scroller.style.maxHeight = "";
  const height = panel.getBoundingClientRect().height;
  let top = window_box.bottom + gap;
  if (top + height > view_height) {
    top = Math.max(0, page.memo.getBoundingClientRect().top, view_height - height);
    const over = top + height - view_height;
    if (over > 0) scroller.style.maxHeight = Math.max(2 * gap, scroller.getBoundingClientRect().height - over) / zoom + "px";
  }
  const width = panel.getBoundingClientRect().width;
  panel.style.top = top / zoom + "px";
  panel.style.left = Math.max(0, Math.min(window_box.left, view_width - width)) / zoom + "px";
}
