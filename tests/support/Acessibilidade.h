#pragma once
// What assistive technology gets from a window, seen in process: the accessibility events
// it is sent (recorded instead of going to the platform) and the interfaces it reads.
#include <QAccessible>
#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <ostream>
#include <vector>

#include "common_qt/AccessibleBoard.h"

// Readable failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace testing_support {

struct EventoAcessivel {
  QAccessible::Event tipo;
  QObject* objeto;
  int filho;
  QString nome;  // of the element the event is about, as it was then
};

// Records every accessibility event the game's interfaces send while it lives; one at a
// time. (The widgets' own events reach no one here: Qt drops them while no assistive
// technology is active, as on the offscreen platform. The end-to-end test counts the real
// ones on the accessibility bus.)
class GravadorAcessivel {
 public:
  GravadorAcessivel() {
    common::watchAccessibilityEvents([this](QAccessibleEvent* e) { receber(e); });
  }
  ~GravadorAcessivel() { common::watchAccessibilityEvents(nullptr); }
  GravadorAcessivel(const GravadorAcessivel&) = delete;
  GravadorAcessivel& operator=(const GravadorAcessivel&) = delete;

  std::vector<EventoAcessivel> eventos;
  void limpar() { eventos.clear(); }
  // What took the focus, in order: what a screen reader read.
  QStringList focados() const {
    QStringList r;
    for (const auto& e : eventos)
      if (e.tipo == QAccessible::Focus) r << e.nome;
    return r;
  }

 private:
  void receber(QAccessibleEvent* e) {
    QAccessibleInterface* i = e->accessibleInterface();
    eventos.push_back({e->type(), e->object(), e->child(), i ? i->text(QAccessible::Name) : QString()});
  }
};

inline QAccessibleInterface* interfaceDe(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

// The element a screen reader has on w: its focused child, or w itself.
inline QAccessibleInterface* focado(QWidget* w) {
  QAccessibleInterface* i = interfaceDe(w);
  if (!i) return nullptr;
  QAccessibleInterface* f = i->focusChild();
  return f ? f : i;
}

// The window in front with the keyboard on `alvo`, as a player has it (again after a dialog:
// with no window manager nothing gives the activation back).
inline void darFoco(QWidget* janela, QWidget* alvo) {
  janela->show();
  [[maybe_unused]] const bool exposta = QTest::qWaitForWindowExposed(janela);
  janela->activateWindow();
  [[maybe_unused]] const bool ativa = QTest::qWaitForWindowActive(janela);
  alvo->setFocus(Qt::OtherFocusReason);
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

}  // namespace testing_support
