// Inside the module's factory, before the module starts: the wasm is in the
// page, base64 in the Vantrel_Wasm element (the page is one file that opens
// from disk), and decoded by the browser itself where it can, which is far
// faster than decoding it in script.
if (!Module["wasmBinary"]) {
  var wasm_text = document.getElementById("Vantrel_Wasm").textContent;
  if (typeof Uint8Array.fromBase64 === "function") {
    Module["wasmBinary"] = Uint8Array.fromBase64(wasm_text);
  } else {
    var wasm_chars = atob(wasm_text);
    var wasm_bytes = new Uint8Array(wasm_chars.length);
    for (var i = 0; i < wasm_chars.length; ++i) wasm_bytes[i] = wasm_chars.charCodeAt(i);
    Module["wasmBinary"] = wasm_bytes;
  }
}
