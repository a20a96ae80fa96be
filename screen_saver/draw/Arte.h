#pragma once
// The saver's pictures, drawn by our own code at start-up, and the two pixel operations
// of the animation: colouring the strip and stamping a cell with AND then OR.
#include <QImage>
#include <QRegion>
#include <cstdint>
#include <vector>

#include "screen_saver/core/Animacao.h"

namespace brelmo {

inline constexpr int kCelula = 32;
inline constexpr int kLarguraFaixa = kCelula * kFormas;  // 224
inline constexpr int kBlob = 9;

// Picture1 of the animation: seven 32 x 32 shapes shaded in the red channel on black,
// with highlights where green and blue are equal and non-zero. With `escala` above 1 the same
// shapes are drawn anew at escala times the size (for a dense screen: smooth edges rather than
// blocks); the 1× pictures are the ones above.
QImage faixaFormas(int escala = 1);
// Starts drawing the strips at `escala` on a thread of their own, while Qt starts; the first
// call above for that scale takes them from it.
void anteciparFaixas(int escala);
// Picture2: black inside each shape, white outside.
QImage faixaMascaras(int escala = 1);
// The preview's 18 x 9 image: the blob at x 0..8, its mask at x 9..17.
QImage imagemBlob(int escala = 1);
// The 95 x 16 rainbow band of the disabled colour button.
QImage faixaArcoIris();

// Colours `colorida` (Picture3, same size as the strips, black outside the shapes) from
// the shading of `formas` inside the mask, for the base colour.
void AtribuirCor(QImage& colorida, const QImage& formas, const QImage& mascaras, const CorBase& cor);

// Stamps the w x h cell at (mx, 0) of the mask with a bitwise AND, then the cell at (cx, 0)
// of the colour image with a bitwise OR, at (x, y) of dst (RGB32), clipped to dst. Returns
// the rectangle of dst that changed (empty when the cell lies wholly outside).
QRect carimbar(QImage& dst, int x, int y, const QImage& mascara, int mx, const QImage& cor, int cx, int w, int h);

// The parts of a screen changed since they were last taken, kept as a grid of 32 x 32 tiles:
// hundreds of stamps between two frames cost no region arithmetic.
class RegiaoSuja {
 public:
  explicit RegiaoSuja(QSize tamanho = {});
  void redimensionar(QSize tamanho);
  void marcar(const QRect& r);
  bool vazia() const { return marcadas_ == 0; }
  // The marked tiles (clipped to the size), joined into one rectangle per run of a row, and
  // forgets them.
  QRegion tomar();

 private:
  static constexpr int kLado = 32;
  QSize tamanho_;
  int colunas_ = 0, linhas_ = 0, marcadas_ = 0;
  std::vector<std::uint8_t> tiles_;
};

namespace detail {

// Distance of each inside pixel of an n x n cell (row by row, 1 inside) to the nearest
// outside pixel, the edge of the cell counting as outside; 0 for outside pixels.
using Distancias = std::vector<double> (*)(const std::vector<std::uint8_t>& dentro, int n);
// Exact Euclidean distances from a two-pass distance transform.
std::vector<double> distanciasExatas(const std::vector<std::uint8_t>& dentro, int n);

struct Faixas {
  QImage formas, mascaras, blob;
};
// Draws the shape and mask strips and the blob with the given distances, each cell n x n
// pixels for n = 32 escala (9 escala for the blob); the public functions above return copies
// of one drawing per scale made with distanciasExatas.
Faixas desenharFaixas(Distancias distancias, int escala = 1);

}  // namespace detail

}  // namespace brelmo
