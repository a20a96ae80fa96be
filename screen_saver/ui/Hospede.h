#pragma once
// A window embedded in a foreign host hears nothing from it: neither that the host was
// resized nor that it was destroyed. So the host is asked now and then.
#include <QSize>
#include <functional>
#include <optional>

class QWidget;

namespace brelmo {

// Every `intervaloMs`, asks for the host's size: `w` takes a new size, and the program ends
// (QCoreApplication::exit(0)) when the host is gone (no size).
void seguirHospede(QWidget* w, std::function<std::optional<QSize>()> tamanhoDoHospede, int intervaloMs = 250);

}  // namespace brelmo
