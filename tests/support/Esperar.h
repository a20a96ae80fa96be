#pragma once
// Lets the event loop run until `pronto` holds, for at most `ms` milliseconds; what a
// test needs to see something that is reported from the event loop.
#include <QCoreApplication>
#include <QDeadlineTimer>

namespace testing_support {

template <typename F>
bool esperarEventos(F pronto, int ms = 5000) {
  QDeadlineTimer t(ms);
  while (!pronto() && !t.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return pronto();
}

}  // namespace testing_support
