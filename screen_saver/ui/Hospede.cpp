/*
 * Polls a host-size callback on a timer owned by w. Each tick resizes w or ends the program.
 */
#include "screen_saver/ui/Hospede.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

namespace brelmo {

void seguirHospede(QWidget* w, std::function<std::optional<QSize>()> tamanhoDoHospede, int intervaloMs) {
  // Parented to w, the timer dies with it.
  auto* t = new QTimer(w);
  QObject::connect(t, &QTimer::timeout, w, [w, consultar = std::move(tamanhoDoHospede)] {
    const std::optional<QSize> s = consultar();
    if (!s) {
      QCoreApplication::exit(0);
      return;
    }
    // An empty size is skipped, leaving w unchanged.
    if (!s->isEmpty() && *s != w->size()) w->resize(*s);
  });
  t->start(intervaloMs);
}

}  // namespace brelmo
