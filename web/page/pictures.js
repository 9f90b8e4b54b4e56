// The About box's two pictures, drawn once on their canvases: a byte of bits
// over the colours a word can stand for, and a lens over a row of bits.

function Draw_Bit_Cell(context, x, y, width, height, fill, bit, font_size) {
  context.fillStyle = fill;
  context.fillRect(x, y, width, height);
  context.strokeStyle = "#000000";
  context.lineWidth = 1;
  context.strokeRect(x + 0.5, y + 0.5, width - 1, height - 1);
  context.fillStyle = "#000000";
  context.font = `bold ${font_size}px "Liberation Sans", Arial, sans-serif`;
  context.textAlign = "center";
  context.textBaseline = "middle";
  context.fillText(bit, x + width / 2, y + height / 2 + 1);
}

function Draw_Word_Picture(canvas) {
  const context = canvas.getContext("2d");
  context.fillStyle = "rgb(204, 204, 204)";
  context.fillRect(0, 0, 70, 59);
  [..."10110101"].forEach((bit, i) => Draw_Bit_Cell(context, 3 + 8 * i, 3, 8, 14, "rgb(0, 255, 255)", bit, 9));
  for (let x = 0; x < 64; ++x) {
    const hue = (x * 359) / 63;
    const fade = context.createLinearGradient(0, 21, 0, 56);
    fade.addColorStop(0, "#ffffff");
    fade.addColorStop(0.45, `hsl(${hue}, 100%, 50%)`);
    fade.addColorStop(1, "#000000");
    context.fillStyle = fade;
    context.fillRect(3 + x, 21, 1, 35);
  }
  context.strokeStyle = "#000000";
  context.strokeRect(2.5, 20.5, 65, 36);
}

function Draw_Lens_Picture(canvas) {
  const context = canvas.getContext("2d");
  context.clearRect(0, 0, 70, 70);  // the dialog's background shows through
  [..."1001"].forEach((bit, i) => Draw_Bit_Cell(context, 3 + 13 * i, 6, 13, 18, "rgb(192, 192, 192)", bit, 14));
  context.beginPath();
  context.arc(28, 38, 18, 0, 2 * Math.PI);
  context.fillStyle = "#ffffff";
  context.fill();
  context.lineWidth = 4;
  context.strokeStyle = "rgb(0, 0, 128)";
  context.stroke();
  context.fillStyle = "rgb(0, 128, 128)";
  context.font = 'bold 26px "Liberation Sans", Arial, sans-serif';
  context.textAlign = "center";
  context.textBaseline = "middle";
  context.fillText("0", 28, 39);
  context.beginPath();
  context.lineCap = "round";
  context.lineWidth = 7;
  context.strokeStyle = "rgb(128, 0, 0)";
  context.moveTo(45, 55);
  context.lineTo(62, 66);
  context.stroke();
}

export function Draw_About_Pictures() {
  Draw_Word_Picture(document.getElementById("Image1"));
  Draw_Lens_Picture(document.getElementById("Image2"));
}
