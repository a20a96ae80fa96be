#pragma once
// The board letters, rasterised by our own rule instead of the font engine's monochrome
// renderer. At the 13-pixel size of the monospaced face that renderer gives T, I and W
// two-pixel stems beside the one-pixel stems of the other capitals, and it puts the
// accents of capitals above the text top, on the cell's frame line.
#include <QPolygon>
#include <cstdint>

namespace cacapalavras {

// The pixels of one board letter, relative to the top-left corner of the text (the letter
// position of the cell): inside 9 x 15 pixels, the baseline under row 10.
const QPolygon& pixelsLetra(std::uint8_t codigo, bool negrito);

}  // namespace cacapalavras
