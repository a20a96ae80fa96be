#include "common_qt/PrimeiraPintura.h"

#include <QBackingStore>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <dlfcn.h>

#include "common/Folders.h"
#include "common/TextosArquivos.h"

namespace common {

namespace {

// Watches the window's expose events: the widgets paint and flush while the window handles
// the first one, so what is posted from here runs after the picture reached the screen.
class EsperaPintura final : public QObject {
 public:
  EsperaPintura(QWindow* janela, std::function<void()> depois) : QObject(janela), depois_(std::move(depois)) {
    janela->installEventFilter(this);
    QTimer::singleShot(kLimiteMs, this, [this] { disparar(); });
  }

  bool eventFilter(QObject* alvo, QEvent* e) override {
    if (e->type() == QEvent::Expose && static_cast<QWindow*>(alvo)->isExposed())
      QMetaObject::invokeMethod(this, [this] { disparar(); }, Qt::QueuedConnection);
    return false;
  }

 private:
  static constexpr int kLimiteMs = 3000;

  void disparar() {
    if (!depois_) return;
    parent()->removeEventFilter(this);
    const auto depois = std::move(depois_);
    depois_ = nullptr;
    deleteLater();
    depois();
  }

  std::function<void()> depois_;
};

}  // namespace

void depoisDaPrimeiraPintura(QWidget* janela, std::function<void()> depois) {
  QWindow* w = janela->window()->windowHandle();
  if (w && w->isExposed()) return depois();
  if (!w) {
    janela->window()->winId();
    w = janela->window()->windowHandle();
  }
  new EsperaPintura(w, std::move(depois));
}

void copiarDepoisDaPrimeiraPintura(QWidget* janela, std::shared_ptr<ShippedCopy> copia,
                                   std::function<void(const std::string& aviso)> avisar) {
  depoisDaPrimeiraPintura(janela, [janela, copia, avisar = std::move(avisar)] {
    copia->start([janela, avisar](const SyncResult& r, const ProgramFolders& pastas) {
      const auto aviso = textos::avisoPastaDados(r, pastas);
      if (!aviso) return;
      // From the copy's thread to the window's: the window lives until the program has
      // joined the copy.
      QMetaObject::invokeMethod(janela, [avisar, texto = *aviso] { avisar(texto); }, Qt::QueuedConnection);
    });
  });
}

FontesAntecipadas::FontesAntecipadas() {
  // fontconfig is already loaded with Qt; the lookup costs nothing when it is not there.
  using FcInit = int (*)();
  if (auto* iniciar = reinterpret_cast<FcInit>(dlsym(RTLD_DEFAULT, "FcInit")))
    t_ = std::thread([iniciar] { iniciar(); });
}

FontesAntecipadas::~FontesAntecipadas() { join(); }

void FontesAntecipadas::join() {
  if (t_.joinable()) t_.join();
}

// Ends the writing thread before Qt gets to the buffer: the first expose paints into it, a
// resize may replace it.
class BufferAntecipado::Vigia final : public QObject {
 public:
  Vigia(QWindow* janela, BufferAntecipado& dono) : janela_(janela), dono_(dono) { janela->installEventFilter(this); }
  ~Vigia() override {
    if (janela_) janela_->removeEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::Expose:
      case QEvent::Resize:
      case QEvent::UpdateRequest:
      case QEvent::PlatformSurface:
        dono_.join();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  QPointer<QWindow> janela_;
  BufferAntecipado& dono_;
};

BufferAntecipado::BufferAntecipado(QWidget* janela, const QRect& geometria) {
  // X11 keeps one image per window, made when it is resized; a Wayland window's buffers are
  // made as its frames are, and before the first one there is no image to ask for.
  const QString plataforma = QGuiApplication::platformName();
  if (plataforma != QLatin1String("xcb") && plataforma != QLatin1String("offscreen")) return;
  if (!janela->isWindow() || geometria.isEmpty()) return;
  janela->setGeometry(geometria);
  janela->winId();
  QBackingStore* loja = janela->backingStore();
  QWindow* w = janela->windowHandle();
  if (!loja || !w) return;
  loja->resize(janela->size());
  auto* imagem = dynamic_cast<QImage*>(loja->paintDevice());
  if (!imagem || imagem->isNull()) return;
  uchar* bits = imagem->bits();
  const auto bytes = static_cast<std::size_t>(imagem->sizeInBytes());
  vigia_ = std::make_unique<Vigia>(w, *this);
  // The first paint covers the whole window: what is written here is painted over.
  t_ = std::thread([bits, bytes] {
    for (std::size_t i = 0; i < bytes; i += 4096) bits[i] = 0;
  });
}

BufferAntecipado::~BufferAntecipado() {
  join();
  vigia_.reset();
}

void BufferAntecipado::join() {
  if (t_.joinable()) t_.join();
}

}  // namespace common
