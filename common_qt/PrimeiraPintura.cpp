#include "common_qt/PrimeiraPintura.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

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

}  // namespace common
