#pragma once
// The saver's pictures, drawn by our own code at start-up, and the two pixel operations
// of the animation: colouring the strip and stamping a cell with AND then OR.
#include <QImage>
#include <cstdint>
#include <vector>

#include "screen_saver/core/Animacao.h"

namespace brelmo {

inline constexpr int kCelula = 32;
inline constexpr int kLarguraFaixa = kCelula * kFormas;  // 224
inline constexpr int kBlob = 9;

// Picture1 of the animation: seven 32 x 32 shapes shaded in the red channel on black,
// with highlights where green and blue are equal and non-zero.
QImage faixaFormas();
// Picture2: black inside each shape, white outside.
QImage faixaMascaras();
// The preview's 18 x 9 image: the blob at x 0..8, its mask at x 9..17.
QImage imagemBlob();
// The 95 x 16 rainbow band of the disabled colour button.
QImage faixaArcoIris();

// Colours `colorida` (Picture3, same size as the strips, black outside the shapes) from
// the shading of `formas` inside the mask, for the base colour.
void AtribuirCor(QImage& colorida, const QImage& formas, const QImage& mascaras, const CorBase& cor);

// Stamps the w x h cell at (mx, 0) of the mask with a bitwise AND, then the cell at (cx, 0)
// of the colour image with a bitwise OR, at (x, y) of dst (RGB32), clipped to dst. Returns
// the rectangle of dst that changed (empty when the cell lies wholly outside).
QRect carimbar(QImage& dst, int x, int y, const QImage& mascara, int mx, const QImage& cor, int cx, int w, int h);

// `img` with each pixel an e × e square (itself when e is 1), for a dense screen.
QImage ampliada(const QImage& img, int e);

namespace detail {

// Distance of each inside pixel of an n x n cell (row by row, 1 inside) to the nearest
// outside pixel, the edge of the cell counting as outside; 0 for outside pixels.
using Distancias = std::vector<double> (*)(const std::vector<std::uint8_t>& dentro, int n);
// Exact Euclidean distances from a two-pass distance transform.
std::vector<double> distanciasExatas(const std::vector<std::uint8_t>& dentro, int n);

struct Faixas {
  QImage formas, mascaras, blob;
};
// Draws the shape and mask strips and the blob with the given distances; the public
// functions above return copies of one drawing made with distanciasExatas.
Faixas desenharFaixas(Distancias distancias);

}  // namespace detail

}  // namespace brelmo
