// Keys pressed while the window is shown but its module is still being
// compiled: held, each kept from the browser's own handling, and given in
// order to the page's key handler once it takes keys.

// Returns {replay(key_down)}: stops holding and hands every held key to `key_down(event)`.
export function Hold_Keys() {
  const held = [];
  const Hold = event => {
    event.preventDefault();
    event.stopImmediatePropagation();
    held.push(event);
  };
  window.addEventListener("keydown", Hold, true);
  return {
    replay(key_down) {
      window.removeEventListener("keydown", Hold, true);
      for (const event of held.splice(0)) key_down(event);
    },
  };
}
