/*
 * Picks a readable picture at random from a list of files and fits it onto a black canvas of the
 * screen's size. imagemAoAcaso tries files through ler, which caps the decoded size;
 * ajustadaNaTela then scales the result, keeping its aspect ratio.
 */
#include "screen_saver/draw/ImagemDeFundo.h"

#include <QImageReader>
#include <QPainter>
#include <algorithm>

namespace brelmo {

namespace {

// Larger pictures are decoded smaller: no screen needs more, and a huge file must not stall
// the start of the saver.
constexpr int kMaiorLado = 4096;

QImage ler(const std::filesystem::path& arquivo) {
  QImageReader leitor(QString::fromStdString(arquivo.string()));
  leitor.setAutoTransform(true);
  const QSize s = leitor.size();
  // The size comes from the header before decoding. When it is invalid, the image is decoded at
  // full size. For example, 8000×6000 is read as 4096×3072.
  if (s.isValid() && std::max(s.width(), s.height()) > kMaiorLado)
    leitor.setScaledSize(s.scaled(kMaiorLado, kMaiorLado, Qt::KeepAspectRatio));
  QImage img = leitor.read();
  if (img.isNull() || img.width() < 1 || img.height() < 1) return {};
  return img;
}

}  // namespace

QImage imagemAoAcaso(std::vector<std::filesystem::path> arquivos, common::IRandom& random, int tentativas) {
  for (int t = 0; t < tentativas && !arquivos.empty(); ++t) {
    const auto n = arquivos.size();
    auto i = static_cast<std::size_t>(random.next() * static_cast<float>(n));
    // This clamps the index to n - 1 should the product reach n.
    i = std::min(i, n - 1);
    QImage img = ler(arquivos[i]);
    if (!img.isNull()) return img;
    // Dropping the failed file means no later attempt draws it again. arquivos is a by-value copy,
    // so the caller's list is untouched.
    arquivos.erase(arquivos.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return {};
}

QImage ajustadaNaTela(const QImage& img, QSize tamanho) {
  QImage r(tamanho, QImage::Format_RGB32);
  r.fill(Qt::black);
  if (img.isNull() || tamanho.isEmpty()) return r;
  // For example, 1920×1080 into 1280×1024 gives 1280×720, drawn at y = (1024 - 720) / 2 = 152.
  const QSize s = img.size().scaled(tamanho, Qt::KeepAspectRatio);
  QPainter p(&r);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRect(QPoint((tamanho.width() - s.width()) / 2, (tamanho.height() - s.height()) / 2), s), img);
  return r;
}

}  // namespace brelmo
