#include "screen_saver/ui/Instantaneo.h"

#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <cstdlib>
#include <future>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "screen_saver/ui/ConexaoX11.h"

namespace brelmo::instantaneo {

QImage dasTelas(QScreen* tela, QRect area) {
  QImage img(area.size(), QImage::Format_RGB32);
  img.fill(Qt::black);
  if (!tela) return img;
  QPainter p(&img);
  for (QScreen* s : tela->virtualSiblings()) {
    const QRect g = s->geometry();
    if (!g.intersects(area)) continue;
    const QPixmap shot = s->grabWindow(0);
    if (!shot.isNull()) p.drawPixmap(g.topLeft() - area.topLeft(), shot);
  }
  return img;
}

namespace {

template <typename T>
using Resposta = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Resposta<T> resposta(T* r) {
  return Resposta<T>(r, &std::free);
}

std::optional<xcb_pixmap_t> capturaDoHospede(xcb_connection_t* c, xcb_window_t janela) {
  auto atomo = resposta(xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, 23, "_SCREENSAVER_SCREENSHOT"), nullptr));
  if (!atomo || atomo->atom == XCB_ATOM_NONE) return std::nullopt;
  auto prop = resposta(xcb_get_property_reply(
      c, xcb_get_property(c, 0, janela, atomo->atom, XCB_ATOM_PIXMAP, 0, 1), nullptr));
  if (!prop || prop->format != 32 || xcb_get_property_value_length(prop.get()) < 4) return std::nullopt;
  return *static_cast<const xcb_pixmap_t*>(xcb_get_property_value(prop.get()));
}

// The pixels of a rectangle of a drawable, for the 24- and 32-bit depths of true-colour
// screens (32 bits per pixel, least significant byte first, as RGB32 lays them out).
QImage lerPixels(xcb_connection_t* c, xcb_drawable_t d, QRect r) {
  const xcb_setup_t* setup = xcb_get_setup(c);
  if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST || r.isEmpty()) return {};
  auto img = resposta(xcb_get_image_reply(
      c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, d, static_cast<std::int16_t>(r.x()), static_cast<std::int16_t>(r.y()),
                       static_cast<std::uint16_t>(r.width()), static_cast<std::uint16_t>(r.height()), ~0u),
      nullptr));
  if (!img || (img->depth != 24 && img->depth != 32)) return {};
  const int bytes = xcb_get_image_data_length(img.get());
  if (bytes < r.width() * r.height() * 4) return {};
  // The image keeps the reply's buffer: a screen's worth of pixels is not copied again.
  auto* dados = xcb_get_image_data(img.get());
  return QImage(dados, r.width(), r.height(), r.width() * 4, QImage::Format_RGB32, &std::free, img.release());
}

// The X screens in the order Qt lists their desktops: the default screen first, then the
// others in their order.
std::future<std::vector<QImage>>& antecipadas() {
  static std::future<std::vector<QImage>> f;
  return f;
}

}  // namespace

void anteciparTelas() {
  antecipadas() = std::async(std::launch::async, [] {
    std::vector<QImage> telas;
    // A connection of its own: this runs beside Qt's start-up.
    int padrao = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &padrao);
    if (!xcb_connection_has_error(c)) {
      int n = 0;
      for (auto it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem; xcb_screen_next(&it), ++n) {
        QImage img = lerPixels(c, it.data->root, QRect(0, 0, it.data->width_in_pixels, it.data->height_in_pixels));
        telas.insert(n == padrao ? telas.begin() : telas.end(), std::move(img));
      }
    }
    xcb_disconnect(c);
    return telas;
  });
}

QImage telaAntecipada(int desktop, QRect area) {
  static std::vector<QImage> telas;
  if (auto& f = antecipadas(); f.valid()) telas = f.get();
  if (desktop < 0 || desktop >= static_cast<int>(telas.size())) return {};
  // Handed over once: the saver window then owns the only reference and draws on it in place.
  QImage tela = std::exchange(telas[static_cast<std::size_t>(desktop)], QImage());
  if (tela.isNull() || !tela.rect().contains(area)) return {};
  if (area == tela.rect()) return tela;
  return tela.copy(area);
}

Foto doHospede(std::uint32_t janela, QSize tamanho) {
  xcb_connection_t* c = plataforma::conexaoX11();
  if (!c || janela == 0 || tamanho.isEmpty()) return {};
  const xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  auto arvore = resposta(xcb_query_tree_reply(c, xcb_query_tree(c, janela), nullptr));
  auto pos = resposta(xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, janela, arvore ? arvore->root : raiz, 0, 0), nullptr));
  if (!arvore || !pos) return {};
  const QRect sobRaiz(pos->dst_x, pos->dst_y, tamanho.width(), tamanho.height());
  const bool naRaiz = janela == arvore->root || arvore->parent == arvore->root;

  xcb_drawable_t fonte = arvore->root;
  QRect inteira;
  if (const auto pixmap = capturaDoHospede(c, janela)) {
    auto g = resposta(xcb_get_geometry_reply(c, xcb_get_geometry(c, *pixmap), nullptr));
    if (g) {
      fonte = *pixmap;
      inteira = QRect(0, 0, g->width, g->height);
    }
  }
  if (inteira.isEmpty()) {
    auto g = resposta(xcb_get_geometry_reply(c, xcb_get_geometry(c, arvore->root), nullptr));
    if (!g) return {};
    inteira = QRect(0, 0, g->width, g->height);
    // The live screen shows the preview's own window: only a saver window can use it.
    if (!naRaiz) return {};
  }

  Foto f;
  if (naRaiz) {
    f.imagem = QImage(tamanho, QImage::Format_RGB32);
    f.imagem.fill(Qt::black);
    // A screenshot of the whole root window holds this monitor at the window's place; the
    // daemon's own screenshots are one per monitor, the size of its window.
    const QRect origem = inteira.contains(sobRaiz) ? sobRaiz : QRect(QPoint(0, 0), tamanho);
    const QRect parte = origem.intersected(inteira);
    const QImage px = lerPixels(c, fonte, parte);
    if (!px.isNull()) {
      QPainter p(&f.imagem);
      p.drawImage(parte.topLeft() - origem.topLeft(), px);
    }
  } else {
    const QImage px = lerPixels(c, fonte, inteira);
    if (px.isNull()) return {};
    f.imagem = px.scaled(tamanho, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    f.escalada = true;
  }
  return f;
}

}  // namespace brelmo::instantaneo
