// The module's wasm as the page carries it: deflated, in base64, in the
// Vantrel_Wasm element, so that the page stays one file that opens from disk
// and the browser has under half the text to read. The browser decodes and
// inflates it natively; the stream's steps are promise reactions, run before
// any frame, so the window is still built in one go.

function From_Base64(text) {
  if (typeof Uint8Array.fromBase64 === "function") return Uint8Array.fromBase64(text);
  return Uint8Array.from(atob(text), char => char.charCodeAt(0));
}

// -> the wasm's bytes, "\0asm..."
export async function Wasm_From_Page() {
  const deflated = From_Base64(document.getElementById("Vantrel_Wasm").textContent);
  const source = new ReadableStream({
    start(controller) {
      controller.enqueue(deflated);
      controller.close();
    },
  });
  const reader = source.pipeThrough(new DecompressionStream("deflate-raw")).getReader();
  const chunks = [];
  for (let read = await reader.read(); !read.done; read = await reader.read()) chunks.push(read.value);
  const bytes = new Uint8Array(chunks.reduce((size, chunk) => size + chunk.length, 0));
  chunks.reduce((at, chunk) => {
    bytes.set(chunk, at);
    return at + chunk.length;
  }, 0);
  return bytes;
}
