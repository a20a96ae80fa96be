#include "common_qt/PrimeiraPintura.h"

#include <QBackingStore>
#include <QDBusConnection>
#include <QEvent>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QImage>
#include <QImageReader>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "common/Folders.h"
#include "common/TextosArquivos.h"

namespace common {

namespace {

// Watches the window's expose events: the widgets paint and flush while the window handles
// the first one, so what is posted from here runs after the picture was handed over; on X11
// it then waits for the server to have drawn it. One per window holds all that waits, in the
// order it was asked for.
class EsperaPintura final : public QObject {
 public:
  explicit EsperaPintura(QWindow* janela) : QObject(janela) {
    janela->installEventFilter(this);
    QTimer::singleShot(kLimiteMs, this, [this] { disparar(); });
  }

  // The window's watcher that has not yet run what it holds, made when there is none.
  static EsperaPintura& da(QWindow* janela) {
    for (auto* e : janela->findChildren<EsperaPintura*>(Qt::FindDirectChildrenOnly))
      if (!e->disparou_) return *e;
    return *new EsperaPintura(janela);
  }

  void adicionar(std::function<void()> depois) { depois_.push_back(std::move(depois)); }

  bool eventFilter(QObject* alvo, QEvent* e) override {
    if (e->type() == QEvent::Expose && static_cast<QWindow*>(alvo)->isExposed() && !pintou_) {
      pintou_ = true;
      QMetaObject::invokeMethod(this, [this] { esperarServidor(); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  static constexpr int kLimiteMs = 3000;
  // How long the X server may take to answer before the work goes on all the same.
  static constexpr int kServidorMs = 250;

  // The picture is with the X server once the window has flushed it, but the server still
  // has to copy it to the screen: for a large window that is several milliseconds of its
  // time, and work started now would compete with it for the processor. A request sent
  // after the picture is answered once the server has drawn it.
  void esperarServidor() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c || xcb_connection_has_error(c)) return disparar();
    const unsigned int pedido = xcb_get_input_focus(c).sequence;
    xcb_flush(c);
    // Qt's reader thread takes the answer off the connection; it is looked for here.
    auto* vigia = new QTimer(this);
    vigia->setInterval(1);
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(kServidorMs);
    connect(vigia, &QTimer::timeout, this, [this, vigia, c, pedido, limite] {
      if (disparou_) return vigia->stop();
      void* resposta = nullptr;
      xcb_generic_error_t* erro = nullptr;
      const bool chegou = xcb_poll_for_reply(c, pedido, &resposta, &erro) != 0;
      std::free(resposta);
      std::free(erro);
      if (chegou || xcb_connection_has_error(c)) return disparar();
      if (std::chrono::steady_clock::now() < limite) return;
      // An answer that comes later is dropped when it comes.
      xcb_discard_reply(c, pedido);
      disparar();
    });
    vigia->start();
  }

  void disparar() {
    if (disparou_) return;
    disparou_ = true;
    parent()->removeEventFilter(this);
    const auto depois = std::move(depois_);
    deleteLater();
    for (const auto& f : depois) f();
  }

  std::vector<std::function<void()>> depois_;
  bool pintou_ = false;
  bool disparou_ = false;
};

}  // namespace

void depoisDaPrimeiraPintura(QWidget* janela, std::function<void()> depois) {
  QWindow* w = janela->window()->windowHandle();
  if (w && w->isExposed()) return depois();
  if (!w) {
    janela->window()->winId();
    w = janela->window()->windowHandle();
  }
  EsperaPintura::da(w).adicionar(std::move(depois));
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

void carregarConfiguracaoDeFontes() {
  // fontconfig is already loaded with Qt; the lookup costs nothing when it is not there.
  using FcInit = int (*)();
  if (auto* iniciar = reinterpret_cast<FcInit>(dlsym(RTLD_DEFAULT, "FcInit"))) iniciar();
}

namespace {

// Gives every page of [inicio, inicio + bytes) its memory now by writing to it. Each piece is
// first made present by the kernel in one call (Linux 5.14 and later), which costs less than a
// fault per page; the pieces are small so that the address space is not held for long.
void preencherPaginas(uchar* inicio, std::size_t bytes) {
  const auto pagina = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  constexpr std::uintptr_t kPedaco = 256 * 1024;
  const auto a = reinterpret_cast<std::uintptr_t>(inicio);
  const std::uintptr_t fim = a + bytes;
  for (std::uintptr_t p = a & ~(pagina - 1); p < fim; p += kPedaco) {
    const std::uintptr_t ate = std::min(fim, p + kPedaco);
    madvise(reinterpret_cast<void*>(p), ate - p, MADV_POPULATE_WRITE);
    for (std::uintptr_t q = std::max(p, a); q < ate; q += pagina) *reinterpret_cast<volatile uchar*>(q) = 0;
  }
}

}  // namespace

TrabalhoAntecipado::TrabalhoAntecipado(std::function<void()> trabalho) : t_(std::move(trabalho)) {}

TrabalhoAntecipado::~TrabalhoAntecipado() { join(); }

void TrabalhoAntecipado::join() {
  if (t_.joinable()) t_.join();
}

void carregarFormatosDeImagem() {
  // Listing the formats loads every plugin, as reading the style's first icon would.
  QImageReader::supportedImageFormats();
}

void abrirBarramentoDaSessao() { QDBusConnection::sessionBus(); }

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
  t_ = std::thread([bits, bytes] { preencherPaginas(bits, bytes); });
}

BufferAntecipado::~BufferAntecipado() {
  join();
  vigia_.reset();
}

void BufferAntecipado::join() {
  if (t_.joinable()) t_.join();
}

}  // namespace common
